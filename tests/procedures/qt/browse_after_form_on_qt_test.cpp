// The source manager's browses on the Qt display after their update form closes: the entry
// just edited or added is the highlighted one and stands in view, in lists long enough that a
// browse holds only a part of them, so that the next Edit changes the entry the user sees.
#include <ostream>
#include <string>
#include <vector>

#include "browses_on_qt.h"
#include "highlight_after_form.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/vxsmb.h"

namespace vx::qt {
namespace {

using namespace test;
using namespace vxsmf;

std::vector<std::string> numberedEntries() {
    std::vector<std::string> out;
    for (int n = 1; n <= 120; ++n) out.push_back(numberedKey(n));
    return out;
}

enum class BrowseKind { LanguageFile, Projects, FileList, Dictionary };

struct BrowseCase {
    const char* name;
    BrowseKind browse;
    BrowseWithForm equates;
};

// Listed by name (the default prints the bytes, pointers among them).
void PrintTo(const BrowseCase& c, std::ostream* out) {
    *out << c.name;
}

class BrowseAfterFormOnQtTest : public HighlightAfterForm<BrowsesOnQt>,
                                public ::testing::WithParamInterface<BrowseCase> {
protected:
    BrowseAfterFormOnQtTest() {
        languageFile = (root / "work" / "long.ltf").string();
        G_COD = (root / "work" / "Codes.tps").string();
        G_DCT = (root / "work" / "DictFile.ldf").string();
    }
    // The browse's file holding the numbered entries, and the browse opened on it as the
    // source manager opens it.
    void open() {
        const auto entries = numberedEntries();
        switch (GetParam().browse) {
        case BrowseKind::LanguageFile:
            writeLanguageFile(languageFile, entries);
            startLanguageFileBrowse("Long", languageFile);
            break;
        case BrowseKind::Projects: {
            std::vector<std::pair<std::string, std::string>> projects;
            for (const auto& name : entries) projects.emplace_back(name, languageFile);
            writeProjects(projects);
            start([] { vxsmb::ProB(); });
            break;
        }
        case BrowseKind::FileList:
            writeProjects({{"Long", languageFile}});
            writeFileList(1, entries);
            start([] {
                PROJECTS().rec.PROID = 1;
                PROJECTS().rec.PROJECT = "Long";
                vxsmb::FileListB();
            });
            break;
        case BrowseKind::Dictionary:
            writeDictionary("fra", entries);
            start([] { vxsmb::BrowseDictFile(); });
            break;
        }
    }
    void writeDictionary(const std::string& language, const std::vector<std::string>& texts) {
        auto& codes = CODES();
        data::CREATE(codes);
        data::OPEN(codes, data::mode::ReadWrite | data::mode::DenyNone);
        codes.CLEAR();
        codes.rec.CODID = 1;
        codes.rec.COD = language;
        codes.rec.DESCRIPTIONS = "French";
        data::ADD(codes);
        data::CLOSE(codes);
        auto& f = DICTFILE();
        data::CREATE(f);
        data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
        for (const auto& text : texts) {
            f.CLEAR();
            f.rec.LANGUAGE = language;
            f.rec.LOOKUP = text;
            data::ADD(f);
        }
        data::CLOSE(f);
    }

    // The list filter switched on with `text`, through its button and window.
    void filterOn(const BrowseWithForm& b, const QString& text) {
        systemClick(toolButton(window(b.window), "?FILTERBTN"));
        settle();
        WindowView* filter = window("UT:FilterWindow");
        ASSERT_NE(filter, nullptr);
        systemType(text);
        press(filter, "?OK");
        EXPECT_EQ(answerMessageBox(), QString()) << "no row matches";
    }

    std::string languageFile;
};

// The reported cases, and an entry edited while the list filter is on, which the completed
// form switches off.
TEST_P(BrowseAfterFormOnQtTest, TheEntryAFormWroteIsHighlightedAndInView) {
    const BrowseWithForm& b = GetParam().equates;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NE(browseList(b), nullptr);
    checkEditsAndAdd(b);
    ASSERT_NO_FATAL_FAILURE(filterOn(b, QStringLiteral("00")));
    editAndCheck(b, numberedKey(50), "z");
    systemClick(widget(window(b.window), "?CLOSE"));
    settle();
}

const BrowseCase kCases[] = {
    {"LanguageFile",
     BrowseKind::LanguageFile,
     {"BrowseLTF", "?BROWSE:1", 0, "?INSERT:2", "?CHANGE:2", "UpdateLTF", "?LTF:LOOKUP",
      "?LTF:REPLACEMENT"}},
    {"Projects",
     BrowseKind::Projects,
     {"ProB", "?LIST", 0, "?INSERT", "?CHANGE", "UT:ProF", "?PRO:PROJECT",
      "?PRO:RESOURCEFILENAME"}},
    {"FileList",
     BrowseKind::FileList,
     {"FileListB", "?LIST", 1, "?INSERT", "?CHANGE", "FileListF", "?FIL:FILENAME",
      "?FIL:DESCRIPTION"}},
    {"Dictionary",
     BrowseKind::Dictionary,
     {"BrowseDictFile", "?BROWSE:1", 1, "?INSERT:2", "?CHANGE:2", "UpdateDictFile", "?DCT:LOOKUP",
      "?DCT:REPLACEMENT"}},
};

INSTANTIATE_TEST_SUITE_P(Browses, BrowseAfterFormOnQtTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace vx::qt
