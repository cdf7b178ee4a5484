// The Translation Assistant's language-file editor on the Qt display after its entry form
// closes: the entry just changed is the highlighted one and stands in view, in a file long
// enough that the list scrolls.
#include "assistant_on_qt.h"
#include "highlight_after_form.h"
#include "tests/assistant/assistant_fixture.h"

namespace vx::qt::test {
namespace {

class EditorAfterFormOnQt : public HighlightAfterForm<AssistantOnQt> {};

TEST_F(EditorAfterFormOnQt, TheEntryTheFormChangedStaysHighlightedAndInView) {
    std::vector<vxta::test::Entry> entries;
    for (int n = 1; n <= 120; ++n) entries.emplace_back(numberedKey(n), "");
    const std::string path = (root / "long.ltf").string();
    vxta::test::writeTypeFile(path, entries);
    loadAtStart(path);
    ASSERT_NE(startToFrame(), nullptr);

    BrowseWithForm b{"EditLangFile", "?LIST",           0, "", "?CHANGEBUTTON", "ChangeLangEntry",
                     "?LFQ:LOOKUP",  "?LFQ:REPLACEMENT"};
    b.ok = "?OKBUTTON";
    b.cancel = "?CANCELBUTTON";
    ASSERT_NE(browseList(b), nullptr);
    editAndCheck(b, numberedKey(1), "x");
    editAndCheck(b, numberedKey(40), "y");
    editAndCheck(b, numberedKey(65), "");
    systemClick(widget(window(b.window), "?CANCELBUTTON"));
    settle();
}

} // namespace
} // namespace vx::qt::test
