// Keyed files damaged inside their pages: OPEN and every read end with an error, never in a
// loop over the same records.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "damaged_file.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "written_strings_file.h"

namespace vx::data::test {
namespace {

using rtl::ERRORCODE;

constexpr int kRecords = 180;

std::string sourceText(int i) {
    return "Text number " + std::to_string(1000 + i) + std::string(60, '.');
}

class DamagedFileTest : public WrittenStringsFileTest {
protected:
    DamagedFileTest()
        : WrittenStringsFileTest("damaged.str", kRecords, [](StringsRecord& rec, int i) {
              rec.SOURCE = sourceText(i);
              rec.REPLACEMENT = "Translation " + std::to_string(i);
          }) {}

    // Reads in one order until an error; the number of records read, at most `limit`.
    int readUntilError(const std::function<void()>& start, bool forward, int limit, int& error) {
        start();
        int read = 0;
        for (;;) {
            if (forward)
                NEXT(file);
            else
                PREVIOUS(file);
            error = ERRORCODE();
            if (error != 0 || read == limit) return read;
            ++read;
        }
    }
};

TEST_F(DamagedFileTest, EveryReadOfADamagedFileEndsWithAnError) {
    struct Case {
        const char* damage;
        std::function<bool(Bytes&)> apply;
    };
    const Case cases[] = {
        {"record numbers lowered in a page", [](Bytes& b) { return lowerRecordNumbers(b) > 0; }},
        {"a page cut short",
         [](Bytes& b) {
             cutShort(b);
             return true;
         }},
        {"a foreign header",
         [](Bytes& b) {
             foreignHeader(b);
             return true;
         }},
    };
    const Bytes whole = readBytes(name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Bytes damaged = whole;
        ASSERT_TRUE(c.apply(damaged));
        writeBytes(name, damaged);

        OPEN(file, mode::ReadOnly | mode::DenyNone);
        if (ERRORCODE() != 0) {
            EXPECT_EQ(ERRORCODE(), rtl::BadFileErr) << rtl::ERROR();
            continue;
        }
        // A sequence may read each stored record once at most, then must end: at the end of
        // the file (33) or on the damage (36).
        const int limit = kRecords + 1;
        struct Order {
            const char* name;
            std::function<void()> start;
            bool forward;
        };
        const Order orders[] = {
            {"physical order", [&] { SET(file); }, true},
            {"physical order backwards", [&] { SET(file); }, false},
            {"key order", [&] { SET(file.key(0)); }, true},
            {"key order backwards", [&] { SET(file.key(0)); }, false},
        };
        bool damageSeen = false;
        for (const Order& o : orders) {
            int error = 0;
            int read = readUntilError(o.start, o.forward, limit, error);
            EXPECT_LT(read, limit) << o.name << " went round in circles";
            EXPECT_TRUE(error == rtl::NoRecErr || error == rtl::BadFileErr)
                << o.name << ": " << error;
            damageSeen = damageSeen || error == rtl::BadFileErr;
        }
        EXPECT_TRUE(damageSeen) << "some read reports the damage";
        CLOSE(file);
    }
}

} // namespace
} // namespace vx::data::test
