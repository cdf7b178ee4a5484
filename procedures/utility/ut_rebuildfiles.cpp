// UT:RebuildFiles: rebuilds the keys of VXTrn's translation file and of the database files.
// Each file is opened for this program alone, since keys are rebuilt only with exclusive
// access. A file that cannot be opened, or whose rebuild fails, is reported; the other files
// are still rebuilt.
#include <array>
#include <string>

#include "platform/abc/error_class.h"
#include "platform/abc/relation_manager.h"
#include "platform/rtl/error.h"
#include "platform/ui/feedback.h"
#include "procedures/utility/library.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"

namespace vxsmu {

using namespace vxsmf;

namespace {

void reportFailure(const vx::data::File& file, std::string_view what) {
    vx::abc::ErrorClass& errors = library().errorsInUse();
    errors.SetFile(file.NAME());
    errors.ThrowMessage(vx::abc::Msg_ShowMessage,
                        std::string(what) + " " + file.NAME() + " failed: " + vx::rtl::ERROR());
}

} // namespace

void UT_RebuildFiles() {
    vx::ui::WaitCursor wait;
    struct Entry {
        vx::abc::RelationManager* relation;
        vx::data::File& (*file)();
    };
    const std::array<Entry, 4> files{{
        {RELATE_CODES, []() -> vx::data::File& { return CODES(); }},
        {RELATE_FILELIST, []() -> vx::data::File& { return FILELIST(); }},
        {RELATE_LABELS, []() -> vx::data::File& { return LABELS(); }},
        {RELATE_PROJECTS, []() -> vx::data::File& { return PROJECTS(); }},
    }};
    std::array<bool, 4> opened{};
    // Opened in the order codes, labels, projects, file list, each for this program alone:
    // keys are rebuilt only where nobody else reads. A failed open (another program has the
    // file) is reported by the file manager, and the other files are still rebuilt.
    for (std::size_t i : {0u, 2u, 3u, 1u}) {
        vx::abc::FileManager& manager = files[i].relation->Me();
        const int shared = manager.OpenMode;
        manager.OpenMode = vx::data::mode::ReadWrite | vx::data::mode::DenyAll;
        opened[i] = files[i].relation->Open() == 0;
        manager.OpenMode = shared;
    }
    VXTrn.BUILD();
    for (std::size_t i = 0; i < files.size(); ++i) {
        vx::data::File& file = files[i].file();
        if (!opened[i] || !file.isOpen()) continue;
        vx::rtl::clearError();
        file.SEND("FULLBUILD=on");
        if (vx::rtl::ERRORCODE()) reportFailure(file, "Preparing the rebuild of");
        vx::rtl::clearError();
        file.BUILD();
        if (vx::rtl::ERRORCODE()) reportFailure(file, "Rebuilding the keys of");
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (opened[i]) files[i].relation->Close();
}

} // namespace vxsmu
