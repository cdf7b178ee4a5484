// UT:SelectFile: the file chooser of the source manager. It shows the open (or save)
// dialog for a kind of suite file, starting in the folder of the name given, creates the
// chosen file when asked to and opens it, or only tries that a new target could be made in
// its place; a failed create or open offers Retry. The
// dialog never changes the current folder, so bare names keep going to the working folder.
#include <algorithm>
#include <string>

#include "platform/data/file.h"
#include "platform/data/file_replacement.h"
#include "platform/rtl/error.h"
#include "platform/rtl/path.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"
#include "procedures/common/message.h"
#include "procedures/common/same_file.h"
#include "procedures/common/translate.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"
#include "utility/paths.h"

namespace vxsmu {

namespace {

namespace rtl = vx::rtl;
namespace ui = vx::ui;
using namespace vxsmf;
using vx::procedures::tr;

struct Kind {
    vx::data::File* file = nullptr;
    std::string firstName;
    std::string masks;
};

Kind kindOf(BYTE kind) {
    auto t = [](std::string_view text) { return VXTrn.TRANSLATESTRING(text); };
    switch (kind) {
    case 1: {
        const std::string typed = "*." + std::string(G_LTFEXT.clip());
        return {&LANGFILE(), typed,
                t("TYP File") + "|" + typed + "|" + t("LTF File") +
                    "|*.ltf|TopSpeed|*.tps|Clarion|*.dat|" + t("All") + "|*.*"};
    }
    case 2:
        return {&STRINGS(), "*.str",
                t("STR File") + "|*.str|TopSpeed|*.tps|Clarion|*.dat|" + t("All") + "|*.*"};
    case 3:
        return {&SOURCEFILE(), "*.trn", t("TRN File") + "|*.trn|" + t("All") + "|*.*"};
    case 4:
        return {&DICTFILE(), "*.ldf",
                t("DCT File") + "|*.ldf|TopSpeed File|*.tps|" + t("All") + "|*.*"};
    default:
        return {};
    }
}

void assign(std::span<char> field, std::string_view value) {
    std::fill(field.begin(), field.end(), ' ');
    std::copy_n(value.begin(), std::min(value.size(), field.size()), field.begin());
}

enum class Answer { Retry, Cancel };

// The create or open failure, with the error text and the path on two lines.
Answer reportFailure(std::string_view path) {
    const std::string text =
        VXTrn.MERGE("Error: %1", std::string(rtl::clipped(rtl::ERROR())) + "|" + std::string(path));
    const int answer = static_cast<int>(
        VXTrn.MESSAGE(text, tr("File Error"), rtl::ICON_ASTERISK,
                      std::to_string(rtl::BUTTON_RETRY + rtl::BUTTON_CANCEL), rtl::BUTTON_RETRY));
    return answer == rtl::BUTTON_RETRY ? Answer::Retry : Answer::Cancel;
}

} // namespace

BYTE UT_SelectFile(BYTE kind, std::span<char> name, BYTE create, BYTE* isOpen,
                   std::string_view notThisFile) {
    const std::string original(name.begin(), name.end());
    const std::string title = tr(create ? "Create File" : "Open File");
    const Kind k = kindOf(kind);
    BYTE result = 0;
    if (k.file) k.file->CLOSE();
    const std::string folder = vx::utility::EXTRACTPATH(rtl::clipped(original));
    std::string proposed = folder.empty() ? k.firstName : rtl::joinPath(folder, k.firstName);
    int flags = ui::FILE_LongName | ui::FILE_KeepDir | (create ? ui::FILE_Save : 0);
    while (true) {
        std::string chosen = proposed;
        if (!ui::FILEDIALOG(title, chosen, k.masks, flags)) break;
        proposed = chosen;
        if (chosen.size() > name.size()) {
            vx::procedures::message(
                VXTrn.MERGE("This path is longer than the %1 characters it must fit in; choose a "
                            "shorter one:",
                            std::to_string(name.size())) +
                    "|" + chosen,
                title, rtl::ICON_EXCLAMATION);
            continue;
        }
        // Creating the target empties it: the source itself must never be taken.
        if (vx::procedures::sameFile(chosen, notThisFile)) {
            vx::procedures::refuseSameFile(chosen);
            continue;
        }
        if (create && rtl::EXISTS(chosen) &&
            vx::procedures::message(chosen + "|" +
                                        tr("This file already exists. Do you want to replace it?"),
                                    title, rtl::ICON_EXCLAMATION, rtl::BUTTON_YES + rtl::BUTTON_NO,
                                    rtl::BUTTON_NO) != rtl::BUTTON_YES)
            continue;
        if (create == kSelectNewTarget) {
            // Made where it is written, under a temporary name: here it is only tried.
            vx::data::FileReplacement trial;
            if (trial.begin(rtl::nativePath(chosen)) == 0) {
                assign(name, chosen);
                result = 1;
                break;
            }
            if (reportFailure(chosen) == Answer::Cancel) break;
            continue;
        }
        if (!k.file) break;
        k.file->CLOSE();
        assign(name, chosen);
        if (create) {
            bool created = false;
            while (!created) {
                rtl::clearError();
                k.file->CREATE();
                created = rtl::ERRORCODE() == 0;
                if (!created && reportFailure(chosen) == Answer::Cancel) break;
            }
            if (!created) break;
        }
        rtl::clearError();
        k.file->OPEN(vx::data::mode::ReadWrite | vx::data::mode::DenyNone);
        if (rtl::ERRORCODE() == 0) {
            result = 1;
            break;
        }
        if (reportFailure(chosen) == Answer::Cancel) break;
    }
    if (!result) assign(name, original);
    if (isOpen) *isOpen = result;
    return result;
}

} // namespace vxsmu
