// The browse pattern of the program's procedures, written once: a ProgramWindow with one
// list over a file, its insert/change/delete/select buttons found by their equates, a Close
// button, and the update form it runs for a request (a view request answers cancelled
// without opening it).
#pragma once

#include <functional>

#include "envutil/program_window.h"
#include "platform/abc/browse_class.h"
#include "platform/rtl/queue.h"

namespace vxev {

template <class Row, class Browse = vx::abc::BrowseClass>
class ProgramBrowse : public ProgramWindow {
public:
    ProgramBrowse(vx::ui::Window& w, std::string procedure, vx::abc::RelationManager& file,
                  std::function<void()> form)
        : ProgramWindow(w, std::move(procedure), {&file}), file_(file), form_(std::move(form)) {}
    using ProgramWindow::Run;

    int Run(int, int request) override {
        if (request == vx::abc::ViewRecord) return vx::abc::RequestCancelled;
        GLOBALREQUEST = static_cast<BYTE>(request);
        form_();
        return GLOBALRESPONSE;
    }

protected:
    // Call from Setup: the list and its buttons.
    void setUpList(std::string_view list) {
        browse.Init(feq(list), rows_, file_, *this);
        FirstField = feq(list);
        browse.AskProcedure = 1;
        browse.InsertControl = feq("?INSERT");
        browse.ChangeControl = feq("?CHANGE");
        browse.DeleteControl = feq("?DELETE");
        browse.SelectControl = feq("?SELECT");
        if (int close = feq("?CLOSE")) AddItem(close, vx::abc::RequestCancelled);
        browse.Popup.SetTranslator(&translator());
    }

    Browse browse;
    vx::rtl::Queue<Row> queue;

private:
    vx::abc::RelationManager& file_;
    std::function<void()> form_;
    vx::abc::BrowseQueueOf<Row> rows_{queue};
};

} // namespace vxev
