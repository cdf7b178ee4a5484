// The common steps of a browse.
#include "suiteui/program_browse.h"

namespace vx::suiteui {

ProgramBrowse::ProgramBrowse(const ProgramContext& context, ui::Window& window,
                             std::string procedure, abc::RelationManager* primary,
                             std::function<void()> form, abc::BrowseClass* list)
    : ProgramWindow(context, window, std::move(procedure)),
      ownList_(list ? nullptr : std::make_unique<abc::BrowseClass>()),
      browse(list ? *list : *ownList_), primary_(primary), form_(std::move(form)) {}

int ProgramBrowse::SetUp() {
    // A nonzero level from opening the primary file ends setup with that level before any control
    // is looked up.
    if (int level = openFile(primary_)) return level;
    FirstField = requiredControl(equates_.list);
    browse.Init(FirstField, rows(), *primary_, *this);
    SetUpBrowse();
    // AskProcedure is 1 only when a form was given.
    browse.AskProcedure = form_ ? 1 : 0;
    // The browse shows the select button for a select request only.
    browse.SelectControl = feq(equates_.select);
    if (Request != abc::ViewRecord) {
        browse.InsertControl = feq(equates_.insert);
        browse.ChangeControl = feq(equates_.change);
        browse.DeleteControl = feq(equates_.remove);
    } else {
        // For a view request, the update buttons are disabled and never handed to the browse.
        // Buttons the window lacks are skipped.
        for (const auto* equate : {&equates_.insert, &equates_.change, &equates_.remove})
            if (int c = feq(*equate)) w_.DISABLE(c);
    }
    browse.Popup.SetTranslator(context_.translator);
    if (int close = feq(equates_.close)) AddItem(close, abc::RequestCancelled);
    return abc::Benign;
}

int ProgramBrowse::Run(int, int request) {
    // View requests and browses without a form answer cancelled without writing the request
    // variable.
    if (Request == abc::ViewRecord || !form_) return abc::RequestCancelled;
    // The request is stored before form_ runs because the form reads it from the program's
    // variable. Its answer comes back through the response pointer, and a missing pointer counts
    // as cancelled.
    if (context_.request) *context_.request = static_cast<rtl::BYTE>(request);
    form_();
    return context_.response ? int{*context_.response} : int{abc::RequestCancelled};
}

} // namespace vx::suiteui
