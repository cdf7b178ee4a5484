// The common steps of a browse.
#include "procedures/common/procedure_browse.h"

#include "procedures/common/procedure_library.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures {

ProcedureBrowse::ProcedureBrowse(ProcedureLibrary& library, ui::Window& window,
                                 std::string_view procedure, abc::RelationManager*& primary,
                                 UpdateProcedure form, abc::BrowseClass* list)
    : ProcedureWindow(library, window, procedure),
      ownList_(list ? nullptr : std::make_unique<abc::BrowseClass>()),
      browse(list ? *list : *ownList_), primary_(primary), form_(form) {}

int ProcedureBrowse::SetUp() {
    if (int level = openFile(primary_)) return level;
    FirstField = control(equates_.list);
    browse.Init(FirstField, rows(), *primary_, *this);
    SetUpBrowse();
    browse.AskProcedure = form_ ? 1 : 0;
    // The browse shows the select button for a select request only.
    browse.SelectControl = controlIfAny(equates_.select);
    if (Request != abc::ViewRecord) {
        browse.InsertControl = controlIfAny(equates_.insert);
        browse.ChangeControl = controlIfAny(equates_.change);
        browse.DeleteControl = controlIfAny(equates_.remove);
    } else {
        for (const auto* equate : {&equates_.insert, &equates_.change, &equates_.remove})
            if (int c = controlIfAny(*equate)) w_.DISABLE(c);
    }
    browse.Popup.SetTranslator(&library_.translator());
    if (int close = controlIfAny(equates_.close)) AddItem(close, abc::RequestCancelled);
    return abc::Benign;
}

int ProcedureBrowse::Run(int, int request) {
    if (Request == abc::ViewRecord) return abc::RequestCancelled;
    if (!form_) return abc::RequestCancelled;
    vxsmf::GLOBALREQUEST = static_cast<vxsmf::BYTE>(request);
    form_();
    return vxsmf::GLOBALRESPONSE;
}

} // namespace vx::procedures
