// The common dialogs: file open / save / folder choice, printer set-up, pop-up menus. Each
// is answered by the display while the calling platform thread waits without the run lock.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/text.h"
#include "platform/ui/change.h"

namespace vx::ui {

enum FileDialogFlags : int {
    FILE_Save = 0x01,      // a save dialog (else open)
    FILE_KeepDir = 0x02,   // the current directory stays as it was
    FILE_NoError = 0x04,   // no error message for a file that does not exist
    FILE_Multi = 0x08,     // several files may be chosen
    FILE_LongName = 0x10,  // long file names
    FILE_Directory = 0x20, // a folder is chosen
};

// Masks as the run-time writes them: description and pattern alternating, "|" between
// ("Dictionary files|*.ldf|All files|*.*"). A trailing description without a pattern is
// dropped.
std::vector<change::FileMask> parseFileMasks(std::string_view masks);

// FILEDIALOG: shows the dialog with `file` as the proposed name; on a choice `file` holds
// the path and the result is true. Without FILE_KeepDir the folder of the chosen file
// becomes the current directory. Cancel: false, `file` unchanged.
bool FILEDIALOG(std::string_view title, std::string& file, std::string_view masks = {},
                int flags = 0);
// The same into a fixed-length field: a path longer than the field is refused (false,
// ERRORCODE 45), never cut.
template <std::size_t N>
bool FILEDIALOG(std::string_view title, rtl::String<N>& file, std::string_view masks = {},
                int flags = 0);

// PRINTERDIALOG: the printer set-up; true when the user confirmed it.
bool PRINTERDIALOG(std::string_view title = {});

// POPUP: a pop-up menu of choices separated by "|"; "-" is a separator, a leading "~"
// disables a choice. Returns the number of the choice (separators not counted), 0 none.
int POPUP(std::string_view choices);

// HELP: names the program's help file (HELP(file, {}) at start), or shows a context of it.
// There is no help viewer on this platform: the display is told (change::HelpRequested) and
// may ignore it.
void HELPFILE(std::string_view file);
void HELP(std::string_view context = {});

// OPENLINK: asks the desktop to open `target` (a web address, "mailto:..." or a file) with
// its own handler, as the Windows shell's open verb does. Nothing waits for it.
void OPENLINK(std::string_view target);

bool fileDialogInto(std::string_view title, std::string& file, std::size_t limit,
                    std::string_view masks, int flags);

template <std::size_t N>
bool FILEDIALOG(std::string_view title, rtl::String<N>& file, std::string_view masks, int flags) {
    std::string path(file.clip());
    if (!fileDialogInto(title, path, N, masks, flags)) return false;
    file.assign(path);
    return true;
}

} // namespace vx::ui
