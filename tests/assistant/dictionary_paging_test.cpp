// The dictionary editor over more rows than it holds at once: the first and last rows of the
// language code are reached from any page, and the codes beside it in the key stay out.
#include "tests/assistant/assistant_fixture.h"

#include <cstdio>

#include "platform/ui/events.h"

namespace vxta::test {
namespace {

DctRecord dct(std::string language, std::string lookup) {
    DctRecord r;
    r.LANGUAGE = language;
    r.LOOKUP = lookup;
    r.REPLACEMENT = lookup;
    return r;
}

const std::string kLast = "\xFC"
                          "ber";

std::string word(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "Word%03d", n);
    return text;
}

class DictionaryPagingTest : public AssistantTest {
protected:
    void SetUp() override {
        // "fra" in both cases, with codes on either side of it in the key's order whose rows
        // sort after the range's last lookup ("zz...") and before its first.
        std::vector<DctRecord> rows;
        for (int i = 0; i < 200; ++i) rows.push_back(dct(i % 2 ? "FRA" : "fra", word(i)));
        // The key ignores case: a u-umlaut (FCh) sorts as its upper case (DCh), after every
        // plain letter, so the range's end is not found by filling the key with FFh.
        rows.push_back(dct("fra", "zzz"));
        rows.push_back(dct("Fra", kLast));
        for (const char* other : {"fr", "frb", "deu", "ger"})
            for (const char* lookup : {"Aaa", "zzz",
                                       "\xDC"
                                       "ber"})
                rows.push_back(dct(other, lookup));
        const std::string dict = (workDir.parent_path() / "paging.ldf").string();
        writeDictionary(dict, rows);
        putSetting("Dict File", dict);
        putSetting("sLanguage", "fra");
    }
    std::string highlighted(ui::WindowId e, int list) {
        const auto row =
            static_cast<std::size_t>(std::stoi("0" + driver.property(e, list, ui::PROP_Selected)));
        const auto rows = driver.rows(e, list);
        return row >= 1 && row <= rows.size() ? rows[row - 1].at(0) : std::string();
    }
};

TEST_F(DictionaryPagingTest, TheFirstAndLastRowsOfTheLanguageAreReachedFromAnyPage) {
    start();
    pressMenu("&Edit Dictionary File");
    const ui::WindowId e = driver.window("EditDictFile");
    ASSERT_NE(e, 0u);
    const int list = driver.control(e, "?Browse:1");
    EXPECT_EQ(highlighted(e, list), word(0));
    EXPECT_EQ(driver.property(e, list, ui::PROP_VScrollPos), "0") << "more rows lie beyond";

    driver.scroll(e, list, ui::EVENT_ScrollBottom);
    EXPECT_EQ(highlighted(e, list), kLast);
    EXPECT_EQ(driver.property(e, list, ui::PROP_VScrollPos), "100");
    driver.scroll(e, list, ui::EVENT_ScrollTop);
    EXPECT_EQ(highlighted(e, list), word(0));
    EXPECT_EQ(driver.property(e, list, ui::PROP_VScrollPos), "0");
    driver.close(e);
    EXPECT_EQ(exitProgram(), 0);
}

} // namespace
} // namespace vxta::test
