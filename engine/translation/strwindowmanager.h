// The window manager of the programs' windows: the window is translated once, after the
// procedure's set-up (controls created, formats set, lists filled) and before its first
// event, rather than when it opens.
#pragma once

#include "platform/abc/translator.h"
#include "platform/abc/window_manager.h"

namespace vx::engine {

class QZSTRWINDOWMANAGER : public abc::WindowManager {
public:
    // Opens without translating: the translator is taken off for the class library's Open.
    using abc::WindowManager::Open;
    void Open() override;
    // Translates the window, then runs the event loop.
    int Ask() override;

    abc::TranslatorClass* SAVTRANSLATOR = nullptr;
};

} // namespace vx::engine
