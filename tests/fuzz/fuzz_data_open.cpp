// Opens damaged files of every driver and reads and writes them: an error code, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_keyed_record.h"
#include "platform/data/statements.h"
#include "platform/rtl/text.h"

namespace {

using namespace vx::data;

using Rec = fuzz::KeyedRecord;

const Layout& keyedLayout() {
    static const Layout l = fuzz::keyedRecordLayout("FUZZ");
    return l;
}
const Layout& textLayout() {
    static const Layout l = Layout("FUZZTEXT", DriverKind::Ascii).field("T:LINE", &Rec::name);
    return l;
}

void exercise(File& f, const std::string& path, std::string& name) {
    name = path;
    OPEN(f, 0x42);
    if (!f.isOpen()) return;
    RECORDS(f);
    if (!f.layout().keys().empty()) {
        for (std::size_t k = 0; k < f.layout().keys().size(); ++k) {
            SET(f.key(k));
            for (int i = 0; i < 20; ++i) NEXT(f);
            PREVIOUS(f);
        }
        GET(f, f.key(0));
        f.CLEAR();
        f.setField(0, vx::rtl::Value("fuzz"));
        ADD(f);
        PUT(f);
        DELETE(f);
        BUILD(f);
    } else {
        SET(f);
        for (int i = 0; i < 50; ++i) NEXT(f);
        ADD(f);
    }
    CLOSE(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/vx-fuzz-data-" + std::to_string(getpid());
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    std::string name;
    Rec rec;
    File keyed(keyedLayout(), &rec, nameFrom(name));
    exercise(keyed, path, name);
    File text(textLayout(), &rec, nameFrom(name));
    exercise(text, path, name);
    std::remove((path + "-journal").c_str());
    return 0;
}
