// UT:SetFilePaths: the control record's data folder, and the database file names built from
// it.
#include <string>

#include "platform/abc/error_class.h"
#include "platform/rtl/path.h"
#include "platform/rtl/text.h"
#include "procedures/utility/library.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"

namespace vxsmu {

namespace rtl = vx::rtl;
using namespace vxsmf;

namespace {

std::string withoutTrailingSeparator(std::string_view folder) {
    folder = rtl::clipped(folder);
    if (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/'))
        folder.remove_suffix(1);
    return std::string(folder);
}

} // namespace

void UT_SetFilePaths() {
    RELATE_CTL->Open();
    auto& ctl = CTL();
    std::string folder;
    if (ctl.isOpen()) {
        ctl.SET();
        if (ACCESS_CTL->Next() == vx::abc::Benign) {
            folder = std::string(ctl.rec.PATHTOFILES.clip());
        } else {
            ctl.CLEAR();
            folder = withoutTrailingSeparator(rtl::SHORTPATH(rtl::PATH()));
            if (folder.size() > ctl.rec.PATHTOFILES.size) {
                // Never cut: the files stay in this folder for this run, and the user can
                // choose a shorter one in the data-path form.
                library().errorsInUse().ThrowMessage(
                    vx::abc::Msg_ShowMessage,
                    "The folder " + folder + " is longer than the " +
                        std::to_string(ctl.rec.PATHTOFILES.size) +
                        " characters the control record holds; it is not stored.");
            } else {
                ctl.rec.PATHTOFILES = folder;
                ACCESS_CTL->Insert();
            }
        }
    }
    if (rtl::clipped(folder).empty()) folder = ".";
    folder = withoutTrailingSeparator(folder);
    G_PROJECTS = rtl::joinPath(folder, "Projects.tps");
    G_FILELIST = rtl::joinPath(folder, "Filelist.tps");
    G_COD = rtl::joinPath(folder, "Codes.tps");
    G_LABELS = rtl::joinPath(folder, "Labels.tps");
    RELATE_CTL->Close();
}

} // namespace vxsmu
