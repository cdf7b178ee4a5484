// The binary-file driver over arbitrary bytes: a file of fixed records of every field type,
// read forward, by position and counted, then written in place and at its end. Errors are
// answers, never a crash; the count and the records read agree.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/text.h"

namespace {

using namespace vx::data;

struct Rec {
    vx::rtl::String<5> name;
    std::uint8_t byte = 0;
    std::int16_t shortValue = 0;
    std::uint16_t ushortValue = 0;
    std::int32_t longValue = 0;
    std::uint32_t ulongValue = 0;
    vx::rtl::CString<6> code;
};

const Layout& layout() {
    static const Layout l = Layout("FUZZDOS", DriverKind::Dos)
                                .field("D:NAME", &Rec::name)
                                .field("D:BYTE", &Rec::byte)
                                .field("D:SHORT", &Rec::shortValue)
                                .field("D:USHORT", &Rec::ushortValue)
                                .field("D:LONG", &Rec::longValue)
                                .field("D:ULONG", &Rec::ulongValue)
                                .field("D:CODE", &Rec::code);
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/vx-fuzz-dos-" + std::to_string(getpid());
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    std::string name = path;
    Rec rec;
    File f(layout(), &rec, nameFrom(name));
    OPEN(f, 0x42);
    if (!f.isOpen()) return 0;
    const long long count = RECORDS(f);
    long long read = 0;
    SET(f);
    for (NEXT(f); vx::rtl::ERRORCODE() == 0 && read <= count; NEXT(f)) {
        ++read;
        for (std::size_t i = 0; i < layout().fields().size(); ++i) f.field(i).text();
    }
    if (read != count) std::abort();
    // Positions inside records, past the end and before the start.
    for (long long position :
         {1LL, 2LL, static_cast<long long>(size), static_cast<long long>(size) + 1, 0LL, -5LL}) {
        GET(f, position);
        if (vx::rtl::ERRORCODE() == 0) PUT(f);
    }
    const long long before = RECORDS(f); // a PUT on a short last record makes it whole
    rec.name = "added";
    rec.longValue = -1;
    ADD(f);
    if (vx::rtl::ERRORCODE() != 0 || RECORDS(f) != before + 1) std::abort();
    STREAM(f);
    ADD(f);
    FLUSH(f);
    CLOSE(f);
    return 0;
}
