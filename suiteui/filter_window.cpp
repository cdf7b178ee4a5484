/*
 * Runs the filter prompt. SetUp binds the entry to a 255-character buffer and makes Cancel end the
 * window as cancelled. TakeAccepted catches OK, copies the entry into the caller's span and closes
 * the window with a completed response; any other control goes to ProgramWindow.
 */
#include "suiteui/filter_window.h"

#include <algorithm>

#include "platform/ui/runtime.h"
#include "platform/ui/usevariable.h"

namespace vx::suiteui {

FilterWindow::FilterWindow(ui::Window& w, const ProgramContext& context, std::string_view entry,
                           std::span<char> filter)
    : ProgramWindow(context, w, "UT:FilterWindow"), entryEquate_(entry), filter_(filter) {}

int FilterWindow::SetUp() {
    ok_ = requiredControl("?OK");
    entry_ = requiredControl(entryEquate_);
    FirstField = entry_;
    AddItem(requiredControl("?CANCEL"), abc::RequestCancelled);
    w_.USE(entry_, ui::USE(text_));
    return abc::Benign;
}

int FilterWindow::TakeAccepted() {
    if (ok_ && ui::FIELD() == ok_) {
        Update();
        const std::string_view text = text_.view();
        // The caller's field is blanked first so no old characters stay. For example, "abc" into a
        // 5-character field gives "abc" and two blanks, and "abcdefg" is cut to "abcde".
        std::fill(filter_.begin(), filter_.end(), ' ');
        std::copy_n(text.begin(), std::min(text.size(), filter_.size()), filter_.begin());
        Response = abc::RequestCompleted;
        ui::POST(ui::EVENT_CloseWindow);
        return abc::Benign;
    }
    return ProgramWindow::TakeAccepted();
}

} // namespace vx::suiteui
