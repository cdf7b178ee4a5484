// Automatic editing from the language-file editor: the walk over the untranslated entries,
// what Next, Previous and Stop store, and an empty list.
#include "tests/assistant/assistant_fixture.h"

namespace vxta::test {
namespace {

// Translated, translated, blank, translated, blank; each of another type.
const std::vector<Entry> kWalkEntries = {
    {"Alpha", "Alpha-fr", "String"}, {"Bravo", "Bravo-fr", "Menu", "B", "B"},
    {"Charlie", "", "MenuItem"},     {"Delta", "Delta-fr", "ToolTip"},
    {"Echo", "", "Message"},
};

// Each test opens the five kWalkEntries in the language-file editor before it runs; the helpers
// below read the AutoEdit form and the editor's list through the driver.
class AutoEditTest : public AssistantTest {
protected:
    void SetUp() override {
        path = startEditing(kWalkEntries);
        e = editor();
    }
    // Presses the editor's Auto Edit button and answers the form it opens; driver.window expects
    // that window to exist, so this fits only a list that has entries.
    ui::WindowId autoEdit() {
        driver.press(e, driver.control(e, "Au&to Edit"));
        return driver.window("AutoEdit");
    }
    // What the form shows: the text, its position, the icon, and whether Previous and Next
    // can be pressed.
    struct Shown {
        std::string text;
        std::string position;
        std::string icon;
        bool previous;
        bool next;
        friend bool operator==(const Shown&, const Shown&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
            return out << s.text << " " << s.position << " " << s.icon << " " << s.previous
                       << s.next;
        }
    };
    // A button counts as pressable unless its PROP_Disable reads "1"; the text and position are
    // clipped, so trailing blanks do not spoil the comparison.
    Shown shown(ui::WindowId f) {
        auto enabled = [&](const char* button) {
            return driver.property(f, driver.control(f, button), ui::PROP_Disable) != "1";
        };
        return {std::string(rtl::clipped(driver.text(f, driver.control(f, "?LFQ:LOOKUP")))),
                std::string(rtl::clipped(driver.text(f, driver.control(f, "?QUEUEPOINTER")))),
                driver.property(f, driver.control(f, "?ICON"), ui::PROP_Icon), enabled("&Previous"),
                enabled("&Next")};
    }
    // Column 3 of each row is the replacement, read in the order the editor lists the rows.
    std::vector<std::string> replacements() {
        std::vector<std::string> out;
        for (const auto& row : driver.rows(e, driver.control(e, "?LIST"))) out.push_back(row.at(3));
        return out;
    }
    bool applyEnabled() {
        return driver.property(e, driver.control(e, "&Apply"), ui::PROP_Disable) != "1";
    }

    std::string path;
    ui::WindowId e = 0;
};

// The walk opens at Charlie, the first blank of the five, and Next goes on to Echo, the last
// blank, where Next is disabled; Next from Alpha skips the translated Bravo, Charlie and Delta.
TEST_F(AutoEditTest, TheWalkStopsAtBlankEntriesAndAtBothEndsAndNextStoresTheTyping) {
    ui::WindowId f = autoEdit();
    EXPECT_EQ(driver.text(f, driver.control(f, "?RECORDSINQUEUE")), "000005");
    EXPECT_EQ(shown(f), (Shown{"Charlie", "000003", "~MENUITEM.ICO", true, true}));
    driver.type(f, driver.control(f, "?LFQ:REPLACEMENT"), "Charlie-fr");
    driver.press(f, driver.control(f, "&Next"));
    EXPECT_EQ(shown(f), (Shown{"Echo", "000005", "~MESSAGE.ICO", true, false}));
    driver.press(f, driver.control(f, "&Previous")); // every entry before is translated now
    EXPECT_EQ(shown(f), (Shown{"Alpha", "000001", "~STR.ICO", false, true}));
    driver.press(f, driver.control(f, "&Next"));
    EXPECT_EQ(shown(f), (Shown{"Echo", "000005", "~MESSAGE.ICO", true, false}));
    // Stop: what was typed into the entry shown is not stored.
    driver.type(f, driver.control(f, "?LFQ:REPLACEMENT"), "Echo-fr");
    // Charlie-fr stays only in the editor's list until Apply, which is why Apply is enabled and
    // the file is read only after it.
    driver.press(f, driver.control(f, "&Stop"));
    EXPECT_EQ(driver.findWindow("AutoEdit"), nullptr);
    EXPECT_EQ(replacements(),
              (std::vector<std::string>{"Alpha-fr", "Bravo-fr", "Charlie-fr", "Delta-fr", ""}));
    EXPECT_TRUE(applyEnabled());
    driver.press(e, driver.control(e, "&Apply"));
    // readTypeFile answers the entries in key order, so Alpha to Echo sit at indexes 0 to 4.
    EXPECT_EQ(readTypeFile(path).at(2), (Entry{"Charlie", "Charlie-fr", "MenuItem"}));
    EXPECT_EQ(readTypeFile(path).at(4), (Entry{"Echo", "", "Message"}));
}

TEST_F(AutoEditTest, StopAfterTypingLeavesTheFileUnchanged) {
    ui::WindowId f = autoEdit();
    driver.type(f, driver.control(f, "?LFQ:REPLACEMENT"), "Charlie-fr");
    driver.press(f, driver.control(f, "&Stop"));
    // Nothing was stored by Next, so the typing is lost and the list leaves nothing for Apply to
    // write.
    EXPECT_EQ(replacements()[2], "");
    EXPECT_FALSE(applyEnabled());
}

TEST_F(AutoEditTest, AnEmptyListClosesTheFormAtOnce) {
    int option = driver.control(e, "?ITEMTOSHOW");
    // The type radios follow ?ITEMTOSHOW in control numbers; the eleventh, at offset 10, is
    // pictures.
    driver.press(e, option + 1 + 10); // pictures: the file has none
    ASSERT_TRUE(replacements().empty());
    driver.press(e, driver.control(e, "Au&to Edit"));
    EXPECT_EQ(driver.findWindow("AutoEdit"), nullptr);
    // An empty list opens no form, and the driver records no failure from the press.
    EXPECT_TRUE(driver.failures().empty());
}

} // namespace
} // namespace vxta::test
