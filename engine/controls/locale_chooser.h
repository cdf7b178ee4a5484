// VXINITPICCT: the locale chooser. A translated application fills a list of languages
// (the text shown, an icon, the translation file, the locale id) and runs the chooser's
// window when it starts: the chosen entry's file is loaded into the string engine and its
// locale given to the picture object.
//
// OK, Enter and a double click choose only a row that is actually there: with an empty list
// or no row highlighted nothing is chosen and the window stays open.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/translation/stringengine.h"
#include "platform/rtl/queue.h"

namespace vx::engine {

class VXPICCT;

class VXINITPICCT {
public:
    struct Language {
        rtl::String<120> LANGUAGE; // the text shown
        std::int32_t ICONNO = 0;   // the entry's icon in the list (PROP_IconList number)
        rtl::String<255> FILE;     // the translation file
        rtl::String<255> ICON;     // an icon file
        rtl::String<3> SOURCELANG;
        rtl::String<3> TARGETLANG;
        std::uint32_t LOCALEID = 0; // the Windows locale id
        static constexpr auto fields() {
            return std::tuple(&Language::LANGUAGE, &Language::ICONNO);
        }
    };

    virtual ~VXINITPICCT() = default;

    // Virtual operations, in slot order. TAKEEVENT: for the close-window event the result of
    // TAKECOMPLETED once a row was chosen, else 2; 0 for every other event.
    virtual BYTE TAKEEVENT();
    // A double click or Enter that the list alerts, or OK: chooses the highlighted row and
    // closes the window. 0.
    virtual BYTE TAKEFIELDEVENT();
    // Loads the chosen entry's file into the engine and sets the picture object's locale. 0.
    virtual BYTE TAKECOMPLETED();

    void INIT(VXSTRCT& engine, VXPICCT& pic);
    // The chooser's window (module "vxinit"): opened, run until it closes; the result of
    // TAKEEVENT for the close (0 chosen and loaded, 2 closed without a choice).
    BYTE RUN();

    VXSTRCT* VXTRN = nullptr;
    std::unique_ptr<rtl::Queue<Language>> STRQ;
    rtl::LONG LISTFEQ = 0;
    rtl::LONG SELECTFEQ = 0;
    BYTE SELECTIONMADE = 0;
    VXPICCT* VXPIC = nullptr;
};

// The chooser's resource module and window, for callers that build their own loop.
inline constexpr std::string_view kLocaleChooserModule = "vxinit";
inline constexpr std::string_view kLocaleChooserWindow = "VXINITWINDOW";
void registerLocaleChooserWindow();

} // namespace vx::engine
