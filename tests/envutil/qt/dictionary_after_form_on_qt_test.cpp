// The Environment Utility's dictionary browse on the Qt display after its update form
// closes: the entry just edited or added is the highlighted one and stands in view, in a
// dictionary long enough that the browse holds only a part of it.
#include <cstdlib>
#include <filesystem>

#include "highlight_after_form.h"
#include "platform/data/dictionary_owner.h"
#include "platform/data/statements.h"
#include "suitedata/records.h"
#include "vxev_on_qt.h"

namespace vx::qt {
namespace {

class DictionaryAfterFormOnQt : public test::HighlightAfterForm<test::VxevOnQt> {
protected:
    void SetUp() override {
        const std::filesystem::path work = std::getenv("VX_WORK_DIR");
        std::filesystem::create_directories(work);
        data::RecordFile<suitedata::DictFileRecord> dict(
            suitedata::dictFileLayout(), data::fixedName((work / "DictFile.ldf").string()),
            [] { return data::dictionaryOwner(); });
        data::CREATE(dict);
        data::OPEN(dict, 0x42);
        for (int n = 1; n <= 120; ++n) {
            dict.CLEAR();
            dict.rec.LANGUAGE = "deu";
            dict.rec.LOOKUP = test::numberedKey(n);
            data::ADD(dict);
        }
        data::CLOSE(dict);
        // As large as the offscreen screen allows, so every click lands in the frame.
        ASSERT_NO_FATAL_FAILURE(startWithoutSplash(QSize(780, 760)));
    }
};

TEST_F(DictionaryAfterFormOnQt, TheEntryTheFormWroteIsHighlightedAndInView) {
    chooseMenu(QStringLiteral("&Dictionary"), QStringLiteral("&Edit Dictionary File"));
    const test::BrowseWithForm b{"BrowseDictionary", "?Browse:1",       1,
                                 "?INSERT",          "?CHANGE",         "UpdateDictFile",
                                 "?DCT:LOOKUP",      "?DCT:REPLACEMENT"};
    ASSERT_NE(browseList(b), nullptr);
    checkEditsAndAdd(b);
    clickButton(window(b.window), "?CLOSE");
}

} // namespace
} // namespace vx::qt
