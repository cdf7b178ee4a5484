/*
 * Tests the expression engine. Names bound with BIND to variables or callables are resolved each
 * time an expression is evaluated, whether through Expression::compile and then evaluate, or
 * through EVALUATE, which compiles and evaluates in one call. Every outcome is reported through
 * ERRORCODE, which success resets to 0, and a failure yields empty text. Bindings live in sets
 * stacked by PUSHBIND and POPBIND, belong to the thread that made them, and are looked up without
 * regard to case or surrounding blanks.
 */
#include "platform/rtl/expression.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/environment.h"
#include "platform/rtl/error.h"

using namespace vx::rtl;

namespace {

// Each test starts from an empty set of bindings of its own.
class ExpressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEnvironment();
        // PUSHBIND gives each test an empty set of its own. TearDown's POPBIND discards it
        // together with whatever the test bound, and resetEnvironment also undoes changes such as
        // LOCALE.
        PUSHBIND();
    }
    void TearDown() override {
        POPBIND();
        resetEnvironment();
    }
};

// The search filter of the project browse over a few projects.
TEST_F(ExpressionTest, ProjectSearchFilter) {
    // A String<N> is fixed-width and blank-padded, so the filter applies CLIP to drop trailing
    // blanks before joining the fields.
    String<20> filter;
    std::int32_t proId = 0;
    String<20> project;
    String<64> resourceFile, environmentFile, collatingFile;
    String<40> taggedLanguages;
    std::uint8_t taggedFiles = 0, clearFile = 0;
    std::uint32_t flags = 0;
    BIND("Loc:Filter", filter);
    BIND("PRO:PROID", proId);
    BIND("PRO:PROJECT", project);
    BIND("PRO:RESOURCEFILENAME", resourceFile);
    BIND("PRO:ENVIRNMENTFILE", environmentFile);
    BIND("PRO:TAGGEDFILES", taggedFiles);
    BIND("PRO:CLEARFILE", clearFile);
    BIND("PRO:TAGGEDLANGUAGES", taggedLanguages);
    BIND("PRO:COLLATINGFILE", collatingFile);
    BIND("PRO:FLAGS", flags);
    Expression e = Expression::compile(
        "INSTRING(UPPER(CLIP(LOC:Filter)),UPPER(ClIP(Pro:ProID)&ClIP(Pro:Project)&ClIP(Pro:"
        "ResourceFileName)&ClIP(Pro:EnvirnmentFile)&ClIP(Pro:TaggedFiles)&ClIP(Pro:ClearFile)&"
        "ClIP(Pro:TaggedLanguages)&ClIP(Pro:CollatingFile)&ClIP(Pro:Flags)),1,1)");
    // The expression compiles even though LOC and ClIP are spelled differently from the bound
    // names, because lookups ignore case.
    ASSERT_TRUE(e.valid());

    struct Project {
        int id;
        const char* name;
        const char* file;
        int flagBits;
    };
    const Project projects[] = {
        {12, "Accounts", "/data/acc.tps", 32},
        {3, "Payroll", "/data/PAY.tps", 0},
        {40, "accounts old", "", 0},
    };
    // Sets the bound variables for each record and re-evaluates the same compiled expression.
    // Fields are read by reference, so nothing is rebound. INSTRING returns a position, which is
    // true when it is not zero.
    auto passing = [&](std::string_view text) {
        filter = text;
        std::vector<int> ids;
        for (const auto& p : projects) {
            proId = p.id;
            project = p.name;
            resourceFile = p.file;
            flags = static_cast<std::uint32_t>(p.flagBits);
            if (e.evaluate().truth()) ids.push_back(p.id);
            EXPECT_EQ(ERRORCODE(), 0);
        }
        return ids;
    };
    EXPECT_EQ(passing("ACCOUNTS"), (std::vector<int>{12, 40}));
    EXPECT_EQ(passing("pay"), (std::vector<int>{3}));
    // For "2acc", id 12 and the name Accounts join to "12ACCOUNTS", which holds "2ACC" at position
    // 2.
    EXPECT_EQ(passing("2acc"), (std::vector<int>{12}));    // across the id and the name
    EXPECT_EQ(passing("s old"), (std::vector<int>{40}));   // a blank inside a field counts
    // For "tps0032", project 12 joins "/data/acc.tps", a blank environment file, "0", "0", two
    // blank fields and flags "32" into "...acc.tps0032". Project 3 ends in "tps000", so it does
    // not match.
    EXPECT_EQ(passing("tps0032"), (std::vector<int>{12})); // numbers as their digits
    EXPECT_EQ(passing("zzz"), (std::vector<int>{}));
    EXPECT_EQ(passing(""), (std::vector<int>{})); // INSTRING of nothing is 0
}

// The other three search filters, one record set each.
TEST_F(ExpressionTest, FileListLanguageAndDictionaryFilters) {
    String<20> filter;
    std::int32_t id = 7, added = 80000;
    std::uint8_t tag = 1;
    String<80> fileName("main.clw"), description("Main module"), sourceFile("src/main.clw");
    String<255> lookup("&Open File"), replacement("&Datei öffnen");
    String<1> luHotKey("O"), repHotKey("D");
    String<8> entryType("MenuItem");
    String<3> language("deu");
    BIND("Loc:Filter", filter);
    BIND("FIL:ProID", id);
    BIND("FIL:FileName", fileName);
    BIND("FIL:Description", description);
    BIND("FIL:Tag", tag);
    BIND("FIL:SourceFile", sourceFile);
    BIND("LTF:Lookup", lookup);
    BIND("LTF:LuHotKey", luHotKey);
    BIND("LTF:Replacement", replacement);
    BIND("LTF:RepHotKey", repHotKey);
    BIND("LTF:EntryType", entryType);
    BIND("Dct:Language", language);
    // One variable may be bound under several names; the dictionary names reuse the language-file
    // variables.
    BIND("Dct:Lookup", lookup);
    BIND("Dct:LuHotKey", luHotKey);
    BIND("Dct:Replacement", replacement);
    BIND("Dct:RepHotKey", repHotKey);
    BIND("Dct:Added", added);
    const char* fileList = "INSTRING(UPPER(CLIP(LOC:Filter)),UPPER(ClIP(FIL:ProID)&ClIP(FIL:"
                           "FileName)&ClIP(FIL:Description)&ClIP(FIL:Tag)&ClIP(FIL:SourceFile)),"
                           "1,1)";
    const char* languageFile =
        "INSTRING(UPPER(CLIP(LOC:Filter)),UPPER(ClIP(Ltf:Lookup)&ClIP(Ltf:LuHotKey)&ClIP(Ltf:"
        "Replacement)&ClIP(Ltf:RepHotKey)&ClIP(Ltf:EntryType)),1,1)";
    const char* dictionary =
        "INSTRING(UPPER(CLIP(LOC:Filter)),UPPER(ClIP(Dct:Language)&ClIP(Dct:Lookup)&ClIP(Dct:"
        "LuHotKey)&ClIP(Dct:Replacement)&ClIP(Dct:RepHotKey)&ClIP(Dct:Added)),1,1)";
    struct Case {
        const char* expression;
        const char* filterText;
        bool passes;
    };
    // The description "Main module", tag 1 and "src/main.clw" join with no blank between them, so
    // "module1src" passes and "module 1" fails. "DMENUITEM" spans the replacement hot key and the
    // entry type, and "D80000" spans the hot key and the Added number.
    const Case cases[] = {
        {fileList, "7MAIN.CLW", true},     {fileList, "module1src", true},
        {fileList, "module 1", false},     {languageFile, "fileO&dat", true},
        {languageFile, "DMENUITEM", true}, {languageFile, "string", false},
        {dictionary, "DEU&OPEN", true},    {dictionary, "D80000", true},
        {dictionary, "fra", false},
    };
    for (const auto& c : cases) {
        filter = c.filterText;
        Value v = EVALUATE(c.expression);
        EXPECT_EQ(ERRORCODE(), 0) << c.expression;
        EXPECT_EQ(v.truth(), c.passes) << c.filterText;
    }
}

// The language browse's base filter, a pictures-only process filter and the engine's
// "has a translation" filter.
TEST_F(ExpressionTest, BaseFiltersOfTheSuite) {
    String<8> chosenType("All"), entryType;
    std::uint8_t empty = 0;
    String<255> replacement;
    BIND("L:EntryType", chosenType);
    BIND("L:Empty", empty);
    BIND("LTF:EntryType", entryType);
    BIND("LTF:Replacement", replacement);
    // A bound name may contain a dot.
    BIND("SELF.Replacement", replacement);
    Expression base = Expression::compile(
        "((L:EntryType='All' OR LTF:Entrytype=L:EntryType) AND (NOT L:Empty OR NOT "
        "LTF:Replacement))");
    Expression pictures = Expression::compile("UPPER(LTF:EntryType)='PICTURE'");
    Expression translated = Expression::compile("SELF.Replacement");
    struct Case {
        const char* chosen;
        int onlyEmpty;
        const char* type;
        const char* repl;
        bool base, picture, translated;
    };
    // A replacement of blanks counts as false, so NOT LTF:Replacement lets the third row through
    // when only empty entries are wanted. The text "0" is also false, which is why the pictures
    // row counts as untranslated.
    const Case cases[] = {
        {"All", 0, "Text", "Datei", true, false, true},
        {"All", 1, "Text", "Datei", false, false, true},
        {"All", 1, "Text", "   ", true, false, false},
        {"Text", 0, "Text", "", true, false, false},
        {"Text", 0, "TEXT", "x", false, false, true}, // the type compares with case
        {"Menu", 0, "MenuItem", "x", false, false, true},
        {"All", 0, "Picture", "0", true, true, false}, // "0" is false
        {"Picture", 0, "picture", "@n9", false, true, true},
    };
    for (const auto& c : cases) {
        chosenType = c.chosen;
        empty = static_cast<std::uint8_t>(c.onlyEmpty);
        entryType = c.type;
        replacement = c.repl;
        EXPECT_EQ(base.evaluate().truth(), c.base) << c.chosen << "/" << c.type;
        EXPECT_EQ(pictures.evaluate().truth(), c.picture) << c.type;
        EXPECT_EQ(translated.evaluate().truth(), c.translated) << c.repl;
        EXPECT_EQ(ERRORCODE(), 0);
    }
}

TEST_F(ExpressionTest, Operators) {
    double x = 7;
    String<10> name("abc");
    BIND("x", x);
    BIND("Name", name);
    struct Case {
        const char* expression;
        const char* expected;
    };
    const Case cases[] = {
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"10 - 4 - 3", "3"},
        {"7 / 2", "3.5"},
        {"7 % 3", "1"},
        {"5 / 0", "0"},
        {"5 % 0", "0"},
        {"-x + 10", "3"},
        {"- -x", "7"},
        {"2 * -x", "-14"},
        {"1 + 2 & 3", "33"}, // & below + -
        {"'a' & 1.5 & 'b'", "a1.5b"},
        {"'it''s'", "it's"},
        {"'abc' = 'abc   '", "1"}, // trailing blanks do not count
        {"Name = 'abc'", "1"},
        {"Name = 'ABC'", "0"},
        {"'a' < 'b'", "1"},
        {"'b' <= 'a'", "0"},
        {"'b' =< 'b'", "1"},
        {"'b' => 'a'", "1"},
        {"'a' <> 'b'", "1"},
        {"'a' ~= 'a'", "0"},
        {"10 > 9", "1"},
        {"'10' > '9'", "0"}, // two texts compare as texts
        {"'10' > 9", "1"},   // a numeric text and a number as numbers
        {"' 7 ' = x", "1"},
        {"'' = 0", "1"},    // blank reads as 0
        {"'abc' > 5", "1"}, // not numeric: as texts, '5' < 'abc'
        {"1 = 1 = 1", "1"},
        {"NOT 1 = 2", "1"}, // NOT below comparisons
        {"~x", "0"},
        {"~''", "1"},
        {"not '0'", "1"},
        {"1 AND 0 OR 1", "1"},
        {"0 OR 1 AND 0", "0"}, // AND before OR
        {"'a' & NOT 0", "a1"},
        {"x > 5 AND Name", "1"},
        {"LEN(Name)", "10"}, // a STRING field is its whole width
        {"LEN(CLIP(Name))", "3"},
        {"UPPER(Name) & '|'", "ABC       |"},
        {"lower('\xC4"
         "BC')",
         "\xE4"
         "bc"}, // code page letters
        {"SUB('abcdef', 2, 3)", "bcd"},
        {"SUB('abcdef', -2, 5)", "ef"},
        {"LEFT('  ab')", "ab  "},
        {"LEFT('  ab', 3)", "ab "},
        {"NUMERIC(' 12.5 ')", "1"},
        {"NUMERIC('1a')", "0"},
        {"NUMERIC(x)", "1"},
        {"INSTRING('c', 'abcabc')", "3"},
        {"INSTRING('c', 'abcabc', 1, 4)", "6"},
        {"INSTRING('MENU', 'TEXT    MENU    ', 8, 1)", "2"},
        {"CLIP(x / 4)", "1.75"},
        {"1.", "1"},
        {".5 * 4", "2"},
    };
    for (const auto& c : cases) {
        // The result is compared as text, so numbers show without trailing zeros ("1." gives "1",
        // 7 / 2 gives "3.5"). Dividing by zero gives 0 with ERRORCODE still 0. SUB with start -2
        // counts from the end of "abcdef", starting at "e". INSTRING with step 8 finds "MENU" at
        // character 9, which is step 2.
        Value v = EVALUATE(c.expression);
        EXPECT_EQ(ERRORCODE(), 0) << c.expression;
        EXPECT_EQ(v.text(), c.expected) << c.expression;
    }
}

TEST_F(ExpressionTest, CollatingSequenceOrdersTexts) {
    EXPECT_EQ(EVALUATE("'C' < 'B'").text(), "0");
    // LOCALE returns true when the setting is taken. The sequence "CBA" orders C before B, which
    // reverses the comparison. TearDown's resetEnvironment removes the setting again.
    ASSERT_TRUE(LOCALE("CLACOLSEQ", "CBA"));
    EXPECT_EQ(EVALUATE("'C' < 'B'").text(), "1");
}

TEST_F(ExpressionTest, Errors) {
    struct Case {
        const char* expression;
        int code;
    };
    const Case cases[] = {
        {"", ExpressionSyntaxErr},
        {"   ", ExpressionSyntaxErr},
        {"1 +", ExpressionSyntaxErr},
        {"(1 + 2", ExpressionSyntaxErr},
        {"1 + 2)", ExpressionSyntaxErr},
        {"'open", ExpressionSyntaxErr},
        {"1 2", ExpressionSyntaxErr},
        {"12abc", ExpressionSyntaxErr},
        {"1.2.3", ExpressionSyntaxErr},
        {"a AND", ExpressionSyntaxErr},
        {"AND 1", ExpressionSyntaxErr},
        {"1 # 2", ExpressionSyntaxErr},
        {"CLIP()", ExpressionSyntaxErr},
        {"CLIP('a', 'b')", ExpressionSyntaxErr},
        {"SUB('abc', 1)", ExpressionSyntaxErr},
        {"INSTRING('a')", ExpressionSyntaxErr},
        {"UPPER('a',)", ExpressionSyntaxErr},
        {"Nobody", UnknownNameErr},
        {"1 = 0 AND Nobody", UnknownNameErr}, // reported even where AND would skip it
        {"FORMAT(1, 'n3')", UnknownNameErr},
    };
    // Every failing evaluation gives empty text. Names are resolved only at evaluation, so an
    // expression with an unknown name may still compile; the compile-time errorCode is therefore
    // checked only when compiling fails.
    for (const auto& c : cases) {
        setError(NoError);
        Value v = EVALUATE(c.expression);
        EXPECT_EQ(ERRORCODE(), c.code) << c.expression;
        EXPECT_TRUE(v.isText() && v.text().empty()) << c.expression;
        Expression e = Expression::compile(c.expression);
        if (!e.valid()) {
            EXPECT_EQ(e.errorCode(), c.code) << c.expression;
        }
    }
    // Success clears an earlier error.
    setError(NoEntryErr);
    EXPECT_EQ(EVALUATE("1").text(), "1");
    EXPECT_EQ(ERRORCODE(), 0);
    // A default Expression is invalid, not a crash.
    Expression none;
    EXPECT_FALSE(none.valid());
    // A default Expression evaluates to empty text and sets ExpressionSyntaxErr.
    EXPECT_EQ(none.evaluate().text(), "");
    EXPECT_EQ(ERRORCODE(), ExpressionSyntaxErr);
}

TEST_F(ExpressionTest, DeepNestingIsRefusedWithoutCrashing) {
    // 100000 nested parentheses, 100000 unary minuses and a left-deep sum of 100000 terms each go
    // past the nesting limit. Each gives ExpressionSyntaxErr rather than exhausting the stack.
    // Chains of 10000 & or OR are accepted, giving 10001 characters and true.
    std::string deep(100000, '(');
    deep += "1";
    deep += std::string(100000, ')');
    EXPECT_EQ(EVALUATE(deep).text(), "");
    EXPECT_EQ(ERRORCODE(), ExpressionSyntaxErr);

    std::string negations(100000, '-');
    EVALUATE(negations + "1");
    EXPECT_EQ(ERRORCODE(), ExpressionSyntaxErr);

    std::string sum = "1";
    for (int i = 0; i < 100000; ++i) sum += "+1";
    EVALUATE(sum); // a left-deep tree this tall is refused too
    EXPECT_EQ(ERRORCODE(), ExpressionSyntaxErr);

    // Long runs of one operator stay flat and work.
    std::string joined = "'a'";
    std::string ors = "0";
    for (int i = 0; i < 10000; ++i) joined += " & 'a'", ors += " OR 0";
    EXPECT_EQ(EVALUATE(joined).text().size(), 10001u);
    EXPECT_EQ(EVALUATE(ors + " OR 1").text(), "1");

    // Moderate nesting is fine.
    EXPECT_EQ(EVALUATE(std::string(50, '(') + "2" + std::string(50, ')')).text(), "2");
}

TEST_F(ExpressionTest, TextsStopAtTheirLimitSoNoExpressionExhaustsMemory) {
    // LEFT and & both stop at kExpressionTextLimit. Two 800000-character texts plus 'c' reach the
    // limit, while an 800002-character text fits, since SUB still reaches "bc" at its end.
    const auto limit = std::to_string(kExpressionTextLimit);
    EXPECT_EQ(EVALUATE("LEN(LEFT('a', 2000000000))").text(), limit);
    EXPECT_EQ(EVALUATE("LEN(LEFT('a', 800000) & LEFT('b', 800000) & 'c')").text(), limit);
    EXPECT_EQ(EVALUATE("SUB(LEFT('a', 800000) & 'bc', 800001, 2)").text(), "bc");
    EXPECT_EQ(ERRORCODE(), 0);
}

TEST_F(ExpressionTest, BindUnbindPushPop) {
    String<10> first("one"), second("two");
    BIND("Loc:Value", first);
    // "loc:value" finds the binding made as "Loc:Value", and the variable is read on each
    // evaluation, so assigning "uno" shows at once.
    Expression e = Expression::compile("loc:value & '!'");
    EXPECT_EQ(e.evaluate().text(), "one       !");
    first = "uno";
    EXPECT_EQ(e.evaluate().text(), "uno       !"); // read by reference, each time

    // A later BIND of the same name hides the earlier binding rather than dropping it. The UNBIND
    // below removes only the newer one and brings back the variable that now holds "uno".
    BIND("LOC:VALUE", second); // binding again replaces
    EXPECT_EQ(e.evaluate().text(), "two       !");

    // The new empty set hides every name in the sets below it, so evaluation fails until the name
    // is bound again. A callable's Value carries no padding, hence "inner!".
    PUSHBIND(); // an empty set
    setError(NoError);
    EXPECT_EQ(e.evaluate().text(), "");
    EXPECT_EQ(ERRORCODE(), UnknownNameErr);
    BIND("Loc:Value", [] { return Value("inner"); });
    EXPECT_EQ(e.evaluate().text(), "inner!");
    POPBIND();
    EXPECT_EQ(e.evaluate().text(), "two       !");

    UNBIND(" loc:value "); // the binding it hid is back
    EXPECT_EQ(e.evaluate().text(), "uno       !");
    UNBIND("Loc:Value");
    setError(NoError);
    e.evaluate();
    EXPECT_EQ(ERRORCODE(), UnknownNameErr);
    UNBIND("never bound"); // no effect, no error

    // Compiled before the name was ever bound; numbers bound by reference.
    Expression later = Expression::compile("Late:Count * 2");
    long count = 21;
    BIND("Late:Count", count);
    EXPECT_EQ(later.evaluate().text(), "42");
    std::string text = "7";
    BIND("Late:Count", text);
    EXPECT_EQ(later.evaluate().text(), "14");
}

// A window called on its caller's thread binds the names its caller bound for itself; when it
// closes, the caller's own bindings are in force again.
TEST_F(ExpressionTest, AWindowsBindingsGiveBackTheCallersWhenUnbound) {
    String<20> callerFilter("beta");
    BIND("Loc:Filter", callerFilter);
    Expression e = Expression::compile("INSTRING(UPPER(CLIP(Loc:Filter)),'ALPHABETA',1,1)");
    EXPECT_EQ(e.evaluate().text(), "6");
    {
        String<20> calledFilter("alp");
        // The inner binding must be removed with UNBIND before calledFilter leaves scope, because
        // the binding refers to that variable. Removing it restores the caller's binding.
        BIND("LOC:FILTER", calledFilter);
        EXPECT_EQ(e.evaluate().text(), "1");
        UNBIND("Loc:Filter");
    }
    setError(NoError);
    EXPECT_EQ(e.evaluate().text(), "6");
    EXPECT_EQ(ERRORCODE(), NoError);
    // This second UNBIND removes the caller's own binding too, leaving the name unbound.
    UNBIND("Loc:Filter");
    e.evaluate();
    EXPECT_EQ(ERRORCODE(), UnknownNameErr);
}

TEST_F(ExpressionTest, BindingsBelongToTheirThread) {
    int mine = 5;
    BIND("Shared:Name", mine);
    Expression e = Expression::compile("Shared:Name + 1");
    int code = -1;
    std::string otherResult;
    // The compiled expression is shared, but bindings are not. The new thread sees no binding
    // until it binds "theirs" and gets 11, while this thread still reads its own 5 and gets 6.
    std::thread([&] {
        Value v = e.evaluate();
        code = ERRORCODE();
        int theirs = 10;
        BIND("Shared:Name", theirs);
        otherResult = e.evaluate().text();
    }).join();
    EXPECT_EQ(code, UnknownNameErr);
    EXPECT_EQ(otherResult, "11");
    EXPECT_EQ(e.evaluate().text(), "6");
}

TEST_F(ExpressionTest, PopbindWithoutPushbindKeepsTheBaseSet) {
    // The base set cannot be popped, so a binding made in it outlives the second POPBIND. The test
    // therefore unbinds the name and pushes a fresh set, so TearDown's POPBIND has a set to
    // remove.
    POPBIND(); // pops the fixture's set
    int v = 3;
    BIND("Base:Value", v);
    POPBIND(); // nothing left to pop: the base set stays
    EXPECT_EQ(EVALUATE("Base:Value").text(), "3");
    UNBIND("Base:Value");
    PUSHBIND(); // for the fixture's POPBIND
}

} // namespace
