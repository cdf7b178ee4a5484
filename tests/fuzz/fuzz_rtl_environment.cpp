// LOCALE(file) over arbitrary bytes: an environment file that another program wrote, then
// what the entries change (upper and lower case, sorting, month names and AM/PM in pictures,
// button texts). Never a crash; case mapping and sorting stay consistent with themselves.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/rtl/environment.h"
#include "platform/rtl/picture.h"
#include "platform/rtl/text.h"

using namespace vx::rtl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/vx-fuzz-env-" + std::to_string(getpid()) + ".env";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    resetEnvironment();
    LOCALE(path);

    std::string all(256, '\0');
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<char>(i);
    if (UPPER(all).size() != 256 || LOWER(all).size() != 256) std::abort();
    // The collating sequence is an order: every byte compares equal to itself and the
    // comparison is antisymmetric.
    for (int i = 0; i < 256; i += 7) {
        std::string a(1, static_cast<char>(i)), b(1, static_cast<char>(255 - i));
        if (collate(a, a) != 0) std::abort();
        int ab = collate(a, b), ba = collate(b, a);
        if ((ab < 0) != (ba > 0)) std::abort();
    }
    for (const char* picture : {"@D4", "@D18", "@T3", "@T6", "@N12.2"})
        FORMAT(Value(80000), picture);
    for (int m = 0; m < 12; ++m) environment().months[static_cast<std::size_t>(m)].size();
    resetEnvironment();
    return 0;
}
