/*
 * Shows a modal list of languages that the caller has put into STRQ, lets the user choose one,
 * then loads that entry's translation file into the string engine and gives its locale id to the
 * picture object. INIT must come first: it binds the engine and picture object and creates the
 * empty queue the caller fills. RUN binds the list to the queue and loops on events.
 * TAKEFIELDEVENT records a valid choice in SELECTIONMADE and posts a close, and TAKEEVENT then
 * runs TAKECOMPLETED only if SELECTIONMADE is set.
 */
#include "engine/controls/locale_chooser.h"

#include "engine/locale/picture_locale.h"
#include "platform/rtl/error.h"
#include "platform/ui/events.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

namespace vx::engine {

void registerLocaleChooserWindow() {
    // Registration happens once; a later call finds the resource and returns. The list alerts a
    // double click and Enter so that both arrive as AlertKey events.
    if (ui::findResource(kLocaleChooserModule, kLocaleChooserWindow)) return;
    using namespace ui;
    registerResources(kLocaleChooserModule,
                      {window(std::string(kLocaleChooserWindow), "")
                           .at(0, 0, 149, 96)
                           .center()
                           .modal()
                           .controls({list("20L(2)MI@s120@")
                                          .equate("?List")
                                          .at(4, 4, 141, 70)
                                          .alrt(MouseLeft2)
                                          .alrt(EnterKey),
                                      button("OK").equate("?Select").at(95, 78, 50, 14)})});
}

void VXINITPICCT::INIT(VXSTRCT& engine, VXPICCT& pic) {
    VXTRN = &engine;
    VXPIC = &pic;
    // Each INIT replaces the queue with a new empty one, dropping any earlier entries.
    STRQ = std::make_unique<rtl::Queue<Language>>();
    SELECTIONMADE = 0;
}

BYTE VXINITPICCT::TAKEFIELDEVENT() {
    const int field = ui::FIELD();
    const int event = ui::EVENT();
    const bool fromList = field == LISTFEQ && event == ui::EVENT_AlertKey;
    const bool fromButton = field == SELECTFEQ && event == ui::EVENT_Accepted;
    if (!STRQ || !(fromList || fromButton)) return 0;
    // Only a row that is there is chosen.
    const auto row = static_cast<std::size_t>(
        std::max<long long>(0, ui::getProperty(LISTFEQ, ui::PROP_Selected).integer()));
    if (row < 1 || row > STRQ->RECORDS()) return 0;
    // GET loads the row into STRQ->buffer, which TAKECOMPLETED reads later.
    STRQ->GET(row);
    if (rtl::ERRORCODE() != 0) return 0;
    SELECTIONMADE = 1;
    // The window is closed through a posted event so that TAKEEVENT handles every close in one
    // place.
    ui::POST(ui::EVENT_CloseWindow);
    return 0;
}

BYTE VXINITPICCT::TAKEEVENT() {
    if (ui::EVENT() != ui::EVENT_CloseWindow) return 0;
    // A close without a choice, for example from the window's own close control, gives 2.
    return SELECTIONMADE == 1 ? TAKECOMPLETED() : 2;
}

BYTE VXINITPICCT::TAKECOMPLETED() {
    if (!STRQ) return 0;
    const Language& chosen = STRQ->buffer;
    if (VXTRN) {
        // The new file name is set, the loaded strings are freed, and only then is the new file
        // loaded.
        VXTRN->SETFILE(chosen.FILE.clip());
        VXTRN->FREE();
        VXTRN->LOAD();
    }
    // The locale only: a picture object the application never set up stays so (its owner
    // sets it up, with the flags it wants).
    if (VXPIC) VXPIC->SETLOCALE(chosen.LOCALEID, 0);
    return 0;
}

BYTE VXINITPICCT::RUN() {
    registerLocaleChooserWindow();
    ui::Window w = ui::loadWindow(kLocaleChooserModule, kLocaleChooserWindow);
    LISTFEQ = w.feq("?List");
    SELECTFEQ = w.feq("?Select");
    w.FROM(LISTFEQ, STRQ.get());
    SELECTIONMADE = 0;
    w.OPEN("VXINITPICCT");
    // The result stays 2 if the loop ends without a close event.
    BYTE result = 2;
    while (ui::ACCEPT()) {
        // On opening, the first row is highlighted and the list gets focus, so Enter chooses it at
        // once. An empty list gets neither.
        if (ui::EVENT() == ui::EVENT_OpenWindow && STRQ && STRQ->RECORDS() > 0) {
            w.setProperty(LISTFEQ, ui::PROP_Selected, 1);
            w.SELECT(LISTFEQ);
        }
        if (ui::isFieldEvent(ui::EVENT())) TAKEFIELDEVENT();
        if (ui::EVENT() == ui::EVENT_CloseWindow) result = TAKEEVENT();
    }
    w.CLOSE();
    return result;
}

} // namespace vx::engine
