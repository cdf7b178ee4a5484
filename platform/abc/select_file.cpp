/*
 * Collects the settings of a file dialog, builds its filter string from description and pattern
 * pairs joined by pipes, and in Ask proposes a path from the default folder and name before
 * showing the dialog.
 */
#include "platform/abc/select_file.h"

#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"

namespace vx::abc {

void SelectFileClass::Init() {
    masks_.clear();
    WindowTitle.clear();
    DefaultDirectory.clear();
    DefaultFile.clear();
    Save = false;
    LongNames = true;
}

// A pipe separates each new pair from the ones before it: "All|*.*" plus ("Text", "*.txt") gives
// "All|*.*|Text|*.txt".
void SelectFileClass::AddMask(std::string_view description, std::string_view pattern) {
    if (!masks_.empty()) masks_ += "|";
    masks_ += std::string(rtl::clipped(description)) + "|" + std::string(rtl::clipped(pattern));
}

void SelectFileClass::SetMask(std::string_view masks) {
    masks_ = rtl::clipped(masks);
}

std::string SelectFileClass::Ask(bool keepDirectory) {
    std::string file(rtl::clipped(DefaultFile));
    std::string folder(rtl::clipped(DefaultDirectory));
    // The proposed name starts in the default folder.
    if (!folder.empty() && !file.empty() && file.find('/') == std::string::npos &&
        file.find('\\') == std::string::npos)
        file = folder + (folder.back() == '/' || folder.back() == '\\' ? "" : "/") + file;
    else if (!folder.empty() && file.empty())
        file = folder + (folder.back() == '/' || folder.back() == '\\' ? "" : "/");
    // Each option adds its own dialog flag; a cancelled dialog gives an empty string.
    int flags = (Save ? ui::FILE_Save : 0) | (keepDirectory ? ui::FILE_KeepDir : 0) |
                (LongNames ? ui::FILE_LongName : 0);
    if (!ui::FILEDIALOG(WindowTitle, file, masks_, flags)) return {};
    return file;
}

} // namespace vx::abc
