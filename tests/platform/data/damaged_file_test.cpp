// Keyed files damaged inside their pages: OPEN and every read end with an error, never in a
// loop over the same records.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "damaged_file.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "temp_folder.h"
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

// Damage a failing disk or a broken index leaves in a language file, each refused at OPEN as
// an invalid data file that says what is damaged: nothing of it is read in part or written.
TEST(DamagedLanguageFileTest, OpenRefusesEveryKindOfDamage) {
    TempFolder folder;
    const std::string name = folder.file("app.ltf");
    RecordFile<LangFileRecord> ltf(langFileLayout(), nameFrom(name));
    CREATE(ltf);
    OPEN(ltf, mode::ReadWrite | mode::DenyNone);
    STREAM(ltf);
    for (int i = 0; i < 3000; ++i) {
        ltf.rec.LOOKUP = "Text number " + std::to_string(100000 + i * 7919 % 3000) + " ...";
        ltf.rec.REPLACEMENT = "Texte " + std::to_string(i);
        ltf.rec.ENTRYTYPE = i % 2 ? "String" : "Text";
        ADD(ltf);
    }
    FLUSH(ltf);
    CLOSE(ltf);
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    const Bytes whole = readBytes(name);
    struct Case {
        const char* damage;
        std::function<bool()> apply;
        const char* detail;
    };
    const Case cases[] = {
        {"a byte lost at the end",
         [&] {
             Bytes b = whole;
             cutOneByte(b);
             writeBytes(name, b);
             return true;
         },
         "cut short"},
        {"20 pages zeroed",
         [&] {
             Bytes b = whole;
             const bool zeroed = zeroPages(b, 20) == 20;
             writeBytes(name, b);
             return zeroed;
         },
         "pages are damaged"},
        {"an index out of its key's order, every record readable",
         [&] {
             writeBytes(name, whole);
             return reverseIndexOrder(name);
         },
         "out of order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        ASSERT_TRUE(c.apply());
        for (int accessMode : {mode::ReadOnly | mode::DenyNone, mode::ReadWrite | mode::DenyNone}) {
            OPEN(ltf, accessMode);
            EXPECT_EQ(ERRORCODE(), rtl::BadFileErr) << rtl::ERROR();
            EXPECT_NE(rtl::ERROR().find(c.detail), std::string::npos) << rtl::ERROR();
            EXPECT_FALSE(ltf.isOpen());
            CLOSE(ltf);
        }
    }
    // The file whole again opens, and so does a copy of it that lost nothing.
    writeBytes(name, whole);
    OPEN(ltf, mode::ReadOnly | mode::DenyNone);
    EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    EXPECT_EQ(RECORDS(ltf), 3000);
}

} // namespace
} // namespace vx::data::test
