// NLS files over arbitrary bytes: the locale object reads a file that another program wrote
// and builds pictures, dates, times and names from it. Never a crash, and a file refused as
// bad data changes nothing of the locale in use.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/locale/picture_locale.h"

using namespace vx::engine;

namespace {

const std::string& nlsFile() {
    static const std::string path = [] {
        std::string folder =
            (std::filesystem::temp_directory_path() / ("vx_fuzz_nls_" + std::to_string(::getpid())))
                .string();
        std::filesystem::create_directories(folder);
        ::setenv("VX_INI_DIR", folder.c_str(), 1);
        return folder + "/fuzz.nls";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(nlsFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    static VXPICCT german = [] {
        VXPICCT p;
        p.INIT(0x0407, 0, 0);
        return p;
    }();
    VXPICCT p = german;
    p.SETLOCALE(nlsFile());
    if (p.LASTERRORCODE != 0 && !(p.IG == german.IG)) std::abort();

    VXPICCT fromFile;
    if (fromFile.INIT(nlsFile()) != 1) return 0;
    for (const char* token : {"@D1", "@D6", "@D17", "@D18", "@T1", "@T4", "@N12.2", "@N-12`2"})
        fromFile.TRANSLATEPICTURE(token);
    fromFile.GETLONGDATE(80000);
    fromFile.GETSHORTDATEPIC();
    fromFile.GETLONGDATEPIC();
    fromFile.GETNUMBERPIC();
    fromFile.GETDAYNAME(80000, 0);
    fromFile.GETMONTHNAME(80000, 0);
    fromFile.GETTIME(4500000, 0);
    return 0;
}
