/*
 * Opens the window with the translator detached and then restored, and translates the window in
 * Ask just before the class library's event loop.
 */
#include "engine/translation/strwindowmanager.h"

namespace vx::engine {

void QZSTRWINDOWMANAGER::Open() {
    SAVTRANSLATOR = Translator();
    SetTranslator(nullptr);
    abc::WindowManager::Open();
    SetTranslator(SAVTRANSLATOR);
}

int QZSTRWINDOWMANAGER::Ask() {
    if (Translator() && hasWindow() && Opened) Translator()->TranslateWindow(window());
    return abc::WindowManager::Ask();
}

} // namespace vx::engine
