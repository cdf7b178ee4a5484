// CREATETEXT: an entry that edits a string becomes a text control over the same variable,
// keeping its place, size, look and texts.
#include "engine/translation/builtin_tables.h"
#include "engine/translation/stringengine.h"
#include "platform/rtl/text.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "platform/ui/window.h"

namespace vx::engine {

void VXSTRCT::CREATETEXT(LONG control, std::shared_ptr<ui::UseVariable> variable) {
    if (CREATETEXTOFF) return;
    if (!TEXTPROPQ) {
        TEXTPROPQ = std::make_unique<std::vector<LONG>>();
        LOADTEXTPROPQ(kTextPropertyTable);
    }
    ui::Window window = ui::TARGET();
    if (!window) return;
    // The picture as the window model holds it starts with "@": the kind is the letter after.
    const std::string text = window.property(control, ui::PROP_Text).text();
    std::string_view picture = rtl::clipped(text);
    if (!picture.empty() && picture[0] == '@') picture.remove_prefix(1);
    if (window.property(control, ui::PROP_Type).integer() == ui::CREATE_Entry && !picture.empty() &&
        rtl::upperChar(static_cast<unsigned char>(picture[0])) == 'S') {
        struct Saved {
            LONG property;
            rtl::Value value;
        };
        std::vector<Saved> saved;
        saved.reserve(TEXTPROPQ->size());
        for (LONG property : *TEXTPROPQ)
            saved.push_back({property, window.property(control, property)});
        const bool hidden = window.property(control, ui::PROP_Hide).integer() == 1;
        const auto parent = static_cast<int>(window.property(control, ui::PROP_Parent).integer());
        // The control keeps its number, and so its name, which code finds it by.
        const std::string equate = window.property(control, ui::PROP_Equate).text();
        window.DESTROY(control);
        window.CREATE(control, ui::CREATE_Text, parent);
        if (!equate.empty()) window.setEquate(control, equate);
        for (const Saved& s : saved)
            if (s.property != ui::PROP_Hide && s.property != ui::PROP_Parent)
                window.setProperty(control, s.property, s.value);
        window.USE(control, std::move(variable));
        window.setProperty(control, ui::PROP_Touched, 1);
        // A created control is shown; the run-time's starts hidden and is shown unless the
        // entry was hidden, so hide it here in that case.
        if (hidden)
            window.HIDE(control);
        else
            window.UNHIDE(control);
    }
    window.DISPLAY();
}

} // namespace vx::engine
