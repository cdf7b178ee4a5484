#include "envutil/dictionary_file.h"
#include "envutil/hooks.h"

#include "envutil/data_module.h"
#include "envutil/program.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/path.h"
#include "platform/rtl/system.h"
#include "platform/ui/dialogs.h"
#include "utility/paths.h"

namespace vxev {

namespace data = vx::data;
namespace ui = vx::ui;

namespace {

enum class Outcome { Opened, Cancelled, Retry };

// After a failed create or open: Retry shows the dialog again, Cancel gives up.
Outcome askRetry(const std::string& text, std::string_view caption) {
    int answer = message(text, caption, vx::rtl::ICON_EXCLAMATION,
                         vx::rtl::BUTTON_RETRY + vx::rtl::BUTTON_CANCEL, vx::rtl::BUTTON_RETRY);
    return answer == vx::rtl::BUTTON_RETRY ? Outcome::Retry : Outcome::Cancelled;
}

// Runs the dialog until the dictionary is open or the user gives up.
bool chooseAndOpen(std::string_view title, std::string_view masks, int flags, bool create,
                   bool setupMessages) {
    auto& dict = DictFile();
    for (;;) {
        String<255> chosen(create || G_DICTFILE.blank()
                               ? std::string("*.ldf")
                               : vx::utility::EXTRACTNAME(G_DICTFILE.clip()));
        if (!ui::FILEDIALOG(title, chosen, masks, flags)) {
            if (vx::rtl::ERRORCODE() == 0) return false; // cancelled
            if (askRetry(translated("The path is too long for the dictionary's name."),
                         translated("File Error")) == Outcome::Retry)
                continue;
            return false;
        }
        data::CLOSE(dict);
        G_DICTFILE = chosen;
        if (create) {
            // Creating empties the file: an existing dictionary is emptied only when the user
            // says so; otherwise the dialog comes again.
            if (vx::rtl::EXISTS(G_DICTFILE.clip()) &&
                message(engine().MERGE("The file %1 already exists.  Replace it with an empty "
                                       "dictionary?",
                                       G_DICTFILE.str()),
                        translated("Create File"), vx::rtl::ICON_QUESTION,
                        vx::rtl::BUTTON_YES + vx::rtl::BUTTON_NO,
                        vx::rtl::BUTTON_NO) != vx::rtl::BUTTON_YES)
                continue;
            data::CREATE(dict);
            if (vx::rtl::ERRORCODE() != 0) {
                std::string text =
                    engine().MERGE("Error: %1", vx::rtl::ERROR()) + "|" + G_DICTFILE.str();
                if (askRetry(text, translated("File Error")) == Outcome::Retry) continue;
                return false;
            }
        }
        data::OPEN(dict, data::mode::ReadWrite | data::mode::DenyNone);
        if (vx::rtl::ERRORCODE() == 0) return true;
        std::string text =
            setupMessages ? engine().MERGE("Error: %1", vx::rtl::ERROR()) + "|" + G_DICTFILE.str()
                          : translated("An error occured opening this file") + "|| " +
                                std::to_string(vx::rtl::ERRORCODE()) + " " + vx::rtl::ERROR();
        if (askRetry(text, translated(setupMessages ? "File Error" : "File Open Error")) ==
            Outcome::Retry)
            continue;
        return false;
    }
}

// The dictionary's own entry only: the start-up default ("Setup", "DictFile") is the setup
// window's to change.
void rememberDictionary() {
    iniObject().Update("DictFile", "Path", G_DICTFILE.clip());
}

} // namespace

void OpenDictionaryFile() {
    G_DICTASSIGNED = 0;
    data::CLOSE(DictFile());
    std::string folder = vx::rtl::PATH();
    if (!G_DICTFILE.blank()) vx::rtl::SETPATH(vx::utility::EXTRACTPATH(G_DICTFILE.clip()));
    std::string masks = translated("Dictionary File") + "|*.ldf|" + translated("TopSpeed") +
                        "|*.tps|" + translated("All") + "|*.*";
    bool opened = chooseAndOpen(translated("Open Dictionary File"), masks,
                                ui::FILE_KeepDir | ui::FILE_LongName, false, false);
    vx::rtl::SETPATH(folder);
    if (!opened) return;
    G_DICTASSIGNED = 1;
    rememberDictionary();
}

vx::rtl::BYTE SelectDictionaryFile(vx::rtl::BYTE kind, vx::rtl::BYTE create,
                                   vx::rtl::BYTE* opened) {
    if (kind != 1) return 0;
    std::string folder = vx::rtl::PATH();
    data::CLOSE(DictFile());
    if (!G_DICTFILE.blank()) vx::rtl::SETPATH(vx::utility::EXTRACTPATH(G_DICTFILE.clip()));
    std::string masks = translated("DCT File") + "|*.ldf|" + translated("TopSpeed File") +
                        "|*.tps|" + translated("All") + "|*.*";
    int flags = ui::FILE_LongName | ui::FILE_KeepDir | (create ? ui::FILE_Save : 0);
    bool ok = chooseAndOpen(translated(create ? "Create File" : "Open File"), masks, flags,
                            create != 0, true);
    vx::rtl::SETPATH(folder);
    if (opened) *opened = ok ? 1 : 0;
    return ok ? 1 : 0;
}

} // namespace vxev
