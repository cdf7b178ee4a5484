// VIEW: key order, filters by predicate and by run-time expression, both directions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/statements.h"
#include "platform/data/view.h"
#include "platform/rtl/error.h"
#include "platform/rtl/expression.h"
#include "suite_records.h"
#include "temp_folder.h"

namespace vx::data::test {
namespace {

using rtl::ERRORCODE;

// Each test starts from a fresh Lang.LTF with six rows: three whose ENTRYTYPE is "picture" in
// three different cases, two "Menu" and one "Text".
class ViewTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string name = folder.file("Lang.LTF");
    RecordFile<LangFileRecord> ltf{langFileLayout(), nameFrom(name)};

    void SetUp() override {
        CREATE(ltf);
        OPEN(ltf, 0x42);
        ASSERT_EQ(ERRORCODE(), 0);
        STREAM(ltf);
        const std::pair<const char*, const char*> rows[] = {{"@n10", "Picture"}, {"Open", "Menu"},
                                                            {"@d6", "picture"},  {"Close", "Menu"},
                                                            {"@s20", "PICTURE"}, {"Exit", "Text"}};
        for (auto [text, type] : rows) {
            // Each row starts from a cleared buffer before its two fields are set.
            CLEAR(ltf);
            ltf.rec.LOOKUP = text;
            ltf.rec.ENTRYTYPE = type;
            ADD(ltf);
        }
        FLUSH(ltf);
    }
    // Reads until the first error, which must be NoRecErr, meaning the view ran out rather than
    // failed; values come from ltf's record buffer, which the view fills.
    std::vector<std::string> readAll(View& v, bool forward) {
        std::vector<std::string> out;
        for (forward ? NEXT(v) : PREVIOUS(v); ERRORCODE() == 0; forward ? NEXT(v) : PREVIOUS(v))
            out.push_back(ltf.rec.LOOKUP.str());
        EXPECT_EQ(ERRORCODE(), rtl::NoRecErr);
        return out;
    }
};

TEST_F(ViewTest, ExpressionFilterInKeyOrder) {
    // BIND gives the filter expression the name LTF:EntryType for the record field; POPBIND at the
    // end removes it again.
    rtl::PUSHBIND();
    rtl::BIND("LTF:EntryType", ltf.rec.ENTRYTYPE);
    View view(ltf, &ltf.key(0));
    view.setFilter("UPPER(LTF:EntryType)='PICTURE'");
    OPEN(view);
    ASSERT_EQ(ERRORCODE(), 0);
    // UPPER lets all three spellings match, and they come back in key 0 order.
    EXPECT_EQ(readAll(view, true), (std::vector<std::string>{"@d6", "@n10", "@s20"}));
    SET(view);
    EXPECT_EQ(readAll(view, false), (std::vector<std::string>{"@s20", "@n10", "@d6"}));
    rtl::POPBIND();
}

TEST_F(ViewTest, PredicateFilterFromAPositionAndErrors) {
    View view(ltf, &ltf.key(0));
    view.setFilter([&] { return ltf.rec.ENTRYTYPE.str() == "Menu"; });
    // A view that was never opened refuses to read with NotOpenErr.
    NEXT(view);
    EXPECT_EQ(ERRORCODE(), rtl::NotOpenErr);
    OPEN(view);
    ltf.rec.LOOKUP = "D";
    ltf.rec.ENTRYTYPE = "";
    // Positions at LOOKUP "D": of the two Menu rows only "Open" follows it.
    view.SETFromBuffer();
    EXPECT_EQ(readAll(view, true), (std::vector<std::string>{"Open"}));
    SET(view);
    NEXT(view);
    // The first Menu row in key order is "Close"; RESET to its POSITION and one NEXT reads it
    // again.
    long long close = POSITION(view);
    RESET(view, close);
    NEXT(view);
    EXPECT_EQ(ltf.rec.LOOKUP.str(), "Close");
    CLOSE(view);

    View bad(ltf);
    bad.setFilter("UPPER(");
    OPEN(bad);
    // The unbalanced expression is refused when the view opens, not when setFilter takes it.
    EXPECT_EQ(ERRORCODE(), rtl::ExpressionSyntaxErr);
}

TEST_F(ViewTest, FileNameIsFoundWhateverItsCase) {
    CLOSE(ltf);
    // Changing `name` alone is what makes this OPEN use the lowercase spelling; it still finds the
    // file and all six rows.
    name = folder.file("lang.ltf");
    OPEN(ltf, 0x40);
    EXPECT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(RECORDS(ltf), 6);
}

} // namespace
} // namespace vx::data::test
