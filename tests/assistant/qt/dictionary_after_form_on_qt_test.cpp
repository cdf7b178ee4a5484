// The Translation Assistant's dictionary editor on the Qt display after its entry form
// closes: the entry just edited or added is the highlighted one and stands in view, in a
// dictionary long enough that the editor holds only a part of it.
#include <QAction>

#include "assistant_on_qt.h"
#include "highlight_after_form.h"
#include "tests/assistant/assistant_fixture.h"

namespace vx::qt::test {
namespace {

class DictionaryAfterFormOnQt : public HighlightAfterForm<AssistantOnQt> {};

TEST_F(DictionaryAfterFormOnQt, TheEntryTheFormWroteIsHighlightedAndInView) {
    std::vector<vxta::DctRecord> entries;
    for (int n = 1; n <= 120; ++n) {
        vxta::DctRecord r;
        r.LANGUAGE = "fra";
        r.LOOKUP = numberedKey(n);
        entries.push_back(r);
    }
    const std::string dict = (root / "french.ldf").string();
    vxta::test::writeDictionary(dict, entries);
    rtl::PUTINI("Setup", "Dict File", dict, "vxta.INI");
    rtl::PUTINI("Setup", "sLanguage", "fra", "vxta.INI");
    WindowView* frame = startToFrame();
    ASSERT_NE(frame, nullptr);
    QAction* editDictionary = menuItem(frame, QStringLiteral("&Edit Dictionary File"));
    ASSERT_NE(editDictionary, nullptr);
    editDictionary->trigger();
    settle();

    const BrowseWithForm b{"EditDictFile", "?Browse:1",    0,
                           "?INSERT",      "?CHANGE",      "UpdateDictFile",
                           "?DCT:LOOKUP",  "?DCT:LUHOTKEY"};
    ASSERT_NE(browseList(b), nullptr);
    checkEditsAndAdd(b);
    systemClick(widget(window(b.window), "?CLOSE"));
    settle();
}

} // namespace
} // namespace vx::qt::test
