// The list filter's window, UT:FilterWindow in each program: asks for the text the filter looks
// for. The entry starts blank and has the focus; OK gives the caller the text, cut or
// blank-padded to the caller's field, and answers completed; Cancel leaves the caller's field
// as it was.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/rtl/text.h"
#include "suiteui/program_window.h"

namespace vx::suiteui {

class FilterWindow : public ProgramWindow {
public:
    // The window first, as runWindow builds a manager; `entry`: the equate of the window's
    // entry; `filter`: the caller's field.
    FilterWindow(ui::Window& w, const ProgramContext& context, std::string_view entry,
                 std::span<char> filter);
    int TakeAccepted() override;

protected:
    int SetUp() override;
    int entry() const { return entry_; }

private:
    std::string entryEquate_;
    std::span<char> filter_;
    rtl::String<255> text_;
    int entry_ = 0, ok_ = 0;
};

} // namespace vx::suiteui
