// The entries of a dictionary row's update form, as vxta and vxev both lay it out: one entry a
// field, named after it, in the field order of the row (the order a form's history keeps).
#pragma once

#include <array>
#include <string_view>

#include "platform/ui/usevariable.h"
#include "platform/ui/window.h"

namespace vx::suiteui {

inline constexpr std::array<std::string_view, 6> kDictionaryEntries = {
    "?DCT:LANGUAGE",    "?DCT:LOOKUP",    "?DCT:LUHOTKEY",
    "?DCT:REPLACEMENT", "?DCT:REPHOTKEY", "?DCT:ADDED"};

// Binds each entry of `w` to its field of `row` (a dictionary record of either program);
// `control` finds an entry's control as the program looks controls up.
template <class Row, class Control>
void useDictionaryEntries(ui::Window& w, Row& row, Control control) {
    w.USE(control(kDictionaryEntries[0]), ui::USE(row.LANGUAGE));
    w.USE(control(kDictionaryEntries[1]), ui::USE(row.LOOKUP));
    w.USE(control(kDictionaryEntries[2]), ui::USE(row.LUHOTKEY));
    w.USE(control(kDictionaryEntries[3]), ui::USE(row.REPLACEMENT));
    w.USE(control(kDictionaryEntries[4]), ui::USE(row.REPHOTKEY));
    w.USE(control(kDictionaryEntries[5]), ui::USE(row.ADDED));
}

} // namespace vx::suiteui
