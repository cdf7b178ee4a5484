/*
 * Builds the four packed tip tables and lays a table onto the target window's toolbar buttons.
 * packTipTable writes the layout that SETTIPS reads back. SETTIPS checks each entry against the
 * table's size, sets the tip property on each button the window has, and passes the control to
 * TRANSLATETIP. The QZTipT specializations override TRANSLATETIP to use their own engine when one
 * is bound.
 */
#include "engine/translation/tooltips.h"

#include "platform/abc/toolbar.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "platform/ui/window.h"

namespace vx::engine {

// One bad entry empties the whole table, and SETTIPS then sets nothing. Example: {{5, "Go"}} packs
// to the bytes 1, 5, 0, 2, 'G', 'o'.
std::string packTipTable(const std::vector<std::pair<int, std::string_view>>& entries) {
    if (entries.size() > 255) return {};
    std::string table(1, static_cast<char>(entries.size()));
    for (const auto& [control, tip] : entries) {
        if (tip.size() > 255 || control < 0 || control > 0xFFFF) return {};
        table += static_cast<char>(control & 0xFF);
        table += static_cast<char>((control >> 8) & 0xFF);
        table += static_cast<char>(tip.size());
        table += tip;
    }
    return table;
}

const std::string& updateInsertTips() {
    // Packed on the first call and kept for the rest of the program, so the returned reference
    // stays valid; each of the four getters works this way.
    static const std::string table = packTipTable({
        {abc::Toolbar_Insert, "Save record and add another"},
        {abc::Toolbar_Down, "Save record and add another"},
    });
    return table;
}

const std::string& updateChangeTips() {
    static const std::string table = packTipTable({
        {abc::Toolbar_Bottom, "Save changes and go to last record"},
        {abc::Toolbar_Top, "Save changes and go to first record"},
        {abc::Toolbar_PageDown, "Save changes and page down to record"},
        {abc::Toolbar_PageUp, "Save changes and page up to record"},
        {abc::Toolbar_Down, "Save changes and go to next record"},
        {abc::Toolbar_Up, "Save changes and go to previous record"},
        {abc::Toolbar_Insert, "Save this record and add a new one"},
    });
    return table;
}

const std::string& relTreeTips() {
    static const std::string table = packTipTable({
        {abc::Toolbar_Bottom, "Go to next parent record"},
        {abc::Toolbar_Top, "Go to parent record"},
        {abc::Toolbar_PageDown, "Go to next similar record"},
        {abc::Toolbar_PageUp, "Go to previous similar record"},
        {abc::Toolbar_Down, "Go to next record"},
        {abc::Toolbar_Up, "Go to previous record"},
    });
    return table;
}

const std::string& listBoxTips() {
    static const std::string table = packTipTable({
        {abc::Toolbar_Down, "Go to the Next Record"},
        {abc::Toolbar_Bottom, "Go to the Last Page"},
        {abc::Toolbar_Top, "Go to the First Page"},
        {abc::Toolbar_PageDown, "Go to the Next Page"},
        {abc::Toolbar_PageUp, "Go to the Prior Page"},
        {abc::Toolbar_Up, "Go to the Prior Record"},
        {abc::Toolbar_Insert, "Insert a new Record"},
    });
    return table;
}

// Does nothing when there is no target window or the window lacks the control, so an engine is
// never asked about a button that is not there.
void translateControlOnTarget(VXSTRCT& engine, int control) {
    ui::Window window = ui::TARGET();
    if (!window || !window.exists(control)) return;
    engine.TRANSLATECONTROL(window, control);
}

void QZTIPCT::TRANSLATETIP(int control) {
    if (VXSTR) translateControlOnTarget(*VXSTR, control);
}

void QZTIPCT::SETTIPS(std::string_view table) {
    if (!bound() || table.empty()) return;
    ui::Window window = ui::TARGET();
    if (!window) return;
    // The first byte is read as unsigned, so a count of up to 255 is taken as written.
    const std::size_t count = static_cast<unsigned char>(table[0]);
    std::size_t at = 1;
    for (std::size_t n = 0; n < count; ++n) {
        if (at + 3 > table.size()) return;
        // The low byte comes first: the bytes 0x34, 0x12 give control 0x1234.
        const int control = static_cast<unsigned char>(table[at]) |
                            (static_cast<unsigned char>(table[at + 1]) << 8);
        const std::size_t length = static_cast<unsigned char>(table[at + 2]);
        at += 3;
        // A length that runs past the end stops the walk. The tips set before it are kept.
        if (at + length > table.size()) return;
        const std::string tip(table.substr(at, length));
        at += length;
        // A button the window does not have gets no tip.
        if (!window.exists(control)) continue;
        window.setProperty(control, ui::PROP_Tip, tip);
        // Virtual, so in a QZTipT object the call goes to that object's own engine when one is
        // bound.
        TRANSLATETIP(control);
    }
}

// These definitions match the extern declarations in the header, so other units reuse them.
template class QZTipT<VXSTRPICCT, QZTIPCT>;
template class QZTipT<VXTYPCT, QZTIPCT>;
template class QZTipT<VXTYPPICCT, QZTYPTIPCT>;

} // namespace vx::engine
