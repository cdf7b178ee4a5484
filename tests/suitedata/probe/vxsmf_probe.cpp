// A program that links libvxsmf.so: prints the library's load steps and its state after
// loading, collects a text in VXTrn with the export flag set (argument 1: the language
// file), and lets the library unload at exit, printing the unload steps as they run.
#include <unistd.h>

#include <iostream>
#include <string>
#include <thread>

#include "engine/translation/stringengine.h"
#include "platform/rtl/text.h"
#include "suitedata/vxsmf.h"

namespace {

void printStep(std::string_view step) {
    std::string line(step);
    line += '\n';
    // Plain write: the streams may be gone when the library unloads.
    [[maybe_unused]] ssize_t n = ::write(1, line.data(), line.size());
}

bool allBlank() {
    using namespace vxsmf;
    for (const auto* s : {&G_DCT, &G_VXSMLF, &G_STRINGS, &G_LANGFILE, &G_SOU, &G_PROJECTS,
                          &G_FILELIST, &G_COD, &G_LABELS})
        if (!vx::rtl::clipped(s->view()).empty()) return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    for (const auto& s : vxsmf::lifecycleSteps()) std::cout << s << '\n';
    std::cout << "names blank " << allBlank() << '\n';
    std::cout << "restart " << int(vxsmf::G_RESTART) << '\n';
    std::cout << "requests " << int(vxsmf::GLOBALREQUEST) << int(vxsmf::GLOBALRESPONSE)
              << vxsmf::VCRREQUEST << '\n';
    std::cout << "VXTrn [" << vxsmf::VXTrn.TRANSLATESTRING("Cancel  ") << "] pictures "
              << (vxsmf::VXTrn.PC == &vxsmf::VXPic) << '\n';
    std::cout << "managers " << (vxsmf::ACCESS_PROJECTS != nullptr)
              << (vxsmf::RELATE_LABELS != nullptr) << '\n';
    if (argc > 1) {
        // The language file is the engine's own type file, per thread: collect on a thread
        // of its own so the main thread's files are untouched until the library unloads.
        const std::string path = argv[1];
        std::thread([&] {
            vxsmf::VXTrn.INIT(vx::engine::ENGINE_Load | vx::engine::ENGINE_Export, path);
            vxsmf::VXTrn.TRANSLATESTRING("Text nobody translated");
        }).join();
    }
    std::cout.flush();
    vxsmf::setLifecycleObserver(printStep);
    return 0;
}
