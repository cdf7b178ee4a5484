// Damages a valid keyed file (bytes of its pages changed, the file cut short, a foreign header,
// record numbers lowered in a page), then opens it and reads it in every order: each read
// must end with an error code before it visits a record twice, never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/text.h"
#include "tests/platform/data/damaged_file.h"

namespace {

using namespace vx::data;
using vx::data::test::Bytes;

struct Rec {
    vx::rtl::String<40> name;
    std::int32_t number = 0;
    vx::rtl::CString<8> code;
};

const Layout& layout() {
    static const Layout l = Layout("DAMAGED")
                                .field("D:NAME", &Rec::name)
                                .field("D:NUMBER", &Rec::number)
                                .field("D:CODE", &Rec::code)
                                .key("D:KNAME", {"D:NAME"}, {.caseInsensitive = true})
                                .key("D:KNUMBER", {"D:CODE", "D:NUMBER"},
                                     {.duplicates = true, .optional = true, .autoNumber = true});
    return l;
}

const std::string& path() {
    static const std::string p = "/tmp/vx-fuzz-damaged-" + std::to_string(getpid());
    return p;
}

// The sound file every input damages: a few pages of each kind.
const Bytes& soundFile() {
    static const Bytes bytes = [] {
        std::string name = path();
        Rec rec;
        File f(layout(), &rec, nameFrom(name));
        CREATE(f);
        OPEN(f, mode::ReadWrite | mode::DenyNone);
        STREAM(f);
        for (int i = 0; i < 400; ++i) {
            f.CLEAR();
            rec.name = "Record " + std::to_string(i * 7919 % 1000) + std::string(20 + i % 12, '.');
            rec.code = i % 3 ? "AB" : "";
            ADD(f);
        }
        FLUSH(f);
        CLOSE(f);
        return vx::data::test::readBytes(name);
    }();
    return bytes;
}

// Reads in one order until an error; aborts when the read goes round in circles: in physical
// order a record visited twice, in key order a record visited twice with the same key values
// (a damaged index may hold two entries for one record), or more steps than `bound`.
void readToTheEnd(File& f, const Rec& rec, bool physical, bool forward, std::size_t bound) {
    std::set<std::string> visited;
    for (std::size_t steps = 0;; ++steps) {
        if (forward)
            NEXT(f);
        else
            PREVIOUS(f);
        if (vx::rtl::ERRORCODE() != 0) return;
        std::string visit = std::to_string(POSITION(f));
        if (!physical) visit.append(reinterpret_cast<const char*>(&rec), sizeof rec);
        if (!visited.insert(visit).second) {
            std::fprintf(stderr, "a read of a damaged file visited record %lld twice\n",
                         POSITION(f));
            std::abort();
        }
        if (steps > bound) {
            std::fprintf(stderr, "a read of a damaged file went on past %zu steps\n", bound);
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes = soundFile();
    if (size == 0 || bytes.empty()) return 0;
    // The first byte chooses the damage; the rest give where and what.
    const std::uint8_t kind = data[0];
    std::size_t at = 1;
    auto next24 = [&]() -> std::size_t {
        std::size_t v = 0;
        for (int i = 0; i < 3; ++i) v = v << 8 | (at < size ? data[at++] : 0);
        return v;
    };
    if (kind & 1) vx::data::test::lowerRecordNumbers(bytes, 8, 3 + (kind >> 4));
    if (kind & 2) vx::data::test::foreignHeader(bytes);
    if (kind & 4) bytes.resize(next24() % (bytes.size() + 1));
    while (at + 3 < size && !bytes.empty()) { // bytes changed: offset (3 bytes) and value
        std::size_t offset = next24() % bytes.size();
        bytes[offset] = data[at++];
    }
    vx::data::test::writeBytes(path(), bytes);

    std::string name = path();
    Rec rec;
    File f(layout(), &rec, nameFrom(name));
    OPEN(f, mode::ReadOnly | mode::DenyNone);
    if (f.isOpen()) {
        RECORDS(f);
        // No read may visit more records than the file has bytes.
        const std::size_t bound = bytes.size();
        for (bool forward : {true, false}) {
            SET(f);
            readToTheEnd(f, rec, true, forward, bound);
            for (std::size_t k = 0; k < layout().keys().size(); ++k) {
                SET(f.key(k));
                readToTheEnd(f, rec, false, forward, bound);
            }
        }
        rec.name = "Record 7";
        GET(f, f.key(0));
        CLOSE(f);
    }
    std::remove((name + "-journal").c_str());
    return 0;
}
