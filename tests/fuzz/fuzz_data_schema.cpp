// Keyed files with a crafted schema, which byte fuzzing of a whole file hardly reaches: a file
// made by CREATE is changed by the input as SQL (views in place of tables, triggers, further
// tables and indexes, rows of any type), then opened and read through the layer. The input's
// own SQL is bounded; the layer's reading must be too (libFuzzer reports a hang), and errors
// are answers, never a crash.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_keyed_record.h"
#include "platform/data/key_collation.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/text.h"

namespace {

using namespace vx::data;

using Rec = fuzz::KeyedRecord;

const Layout& layout() {
    static const Layout l = fuzz::keyedRecordLayout("FUZZSCHEMA");
    return l;
}

// The input's SQL may change only this file: no other databases, no files of its own.
int authorize(void*, int action, const char*, const char*, const char*, const char*) {
    return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

bool mentionsVacuum(std::string sql) {
    std::transform(sql.begin(), sql.end(), sql.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return sql.find("vacuum") != std::string::npos;
}

void craft(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        registerKeyCollations(db) == SQLITE_OK) {
        sqlite3_set_authorizer(db, authorize, nullptr);
        // The input's own endless queries stop here; only the layer's reading is on trial.
        sqlite3_progress_handler(
            db, 100000, [](void*) { return 1; }, nullptr);
        sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

std::string readAll(const std::string& path) {
    std::string bytes;
    if (FILE* in = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            bytes.append(buffer, n);
        std::fclose(in);
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory where the system offers it: the layer syncs every write.
    static const std::string path =
        std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/vx-fuzz-schema-" +
        std::to_string(getpid());
    std::string name = path;
    Rec rec;
    File f(layout(), &rec, nameFrom(name));
    // The file as CREATE makes it, made once: CREATE syncs, which would slow every input.
    static const std::string created = [&] {
        CREATE(f);
        return readAll(path);
    }();
    std::string sql(reinterpret_cast<const char*>(data), size);
    if (created.empty() || sql.find('\0') != std::string::npos || mentionsVacuum(sql)) return 0;
    std::remove((path + "-journal").c_str());
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(created.data(), 1, created.size(), out);
        std::fclose(out);
    }
    craft(path, sql);

    OPEN(f, 0x42);
    if (!f.isOpen()) return 0;
    RECORDS(f);
    for (std::size_t k = 0; k < layout().keys().size(); ++k) {
        SET(f.key(k));
        for (int i = 0; i < 50; ++i) NEXT(f);
        PREVIOUS(f);
    }
    SET(f);
    for (int i = 0; i < 50; ++i) NEXT(f);
    GET(f, f.key(0));
    f.CLEAR();
    f.setField(0, vx::rtl::Value("fuzz"));
    ADD(f);
    PUT(f);
    DELETE(f);
    BUILD(f);
    CLOSE(f);
    return 0;
}
