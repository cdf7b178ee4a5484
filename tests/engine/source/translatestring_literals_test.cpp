#include "engine/source/translatestring_literals.h"

#include <gtest/gtest.h>

namespace vx::engine {
namespace {

TEST(TranslateStringLiterals, OnlySingleLiteralArgumentsOfCallsOnTheLineCount) {
    using Texts = std::vector<std::string>;
    struct Case {
        const char* line;
        Texts texts;
    };
    const Case cases[] = {
        {"  x = TRANSLATESTRING('Save')", {"Save"}},
        {"  x = translateString('Save')", {"Save"}}, // any letter case
        {"TRANSLATESTRING('It''s')", {"It's"}},
        {"TRANSLATESTRING('100%%')", {"100%"}},
        {"TRANSLATESTRING(' padded  ')", {" padded"}},
        {"TRANSLATESTRING('a' & 'b')", {}},  // a concatenation
        {"TRANSLATESTRING(CLIP('a'))", {}},  // an expression
        {"TRANSLATESTRING(Loc:Text)", {}},   // a variable adds nothing
        {"TRANSLATESTRING('')", {}},         // nor does a blank literal
        {"TRANSLATESTRING('split' & |", {}}, // continued: not recognised
        {"TRANSLATESTRING('one') & TRANSLATESTRING('two')", {"one", "two"}},
        {"! TRANSLATESTRING('comment')", {}},
        {"x = 'a!b' ; TRANSLATESTRING('after a bang')", {}},
        {"TRANSLATESTRING('x (y)')", {"x (y)"}},
        {"TRANSLATESTRING('''quoted''')", {"'quoted'"}},
        {"TRANSLATESTRING('It''')", {"It'"}}, // a doubled quote before the closing one
        {"TRANSLATESTRING(", {}},
        {"TRANSLATESTRING('open", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(translateStringLiterals(c.line), c.texts) << c.line;
}

} // namespace
} // namespace vx::engine
