// BrowseDictFile and UpdateDictFile: the codes gathered from the dictionary, the list kept to
// one language code, the code look-ups of the browse and the form, the filter inside the
// code's range, and a second row of one code and text refused.
#include "platform/data/statements.h"
#include "procedures/browse/vxsmb.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class DictFileTest : public SourceManagerTest {
protected:
    // Only "enu" is a stored code. "deu" and "fra" exist only in the dictionary rows, so opening
    // the browse has to gather them.
    DictFileTest() {
        addCode("enu", "US English");
        addDictionary("fra", "Open", "Ouvrir");
        addDictionary("fra", "Save", "Enregistrer");
        addDictionary("deu", "Open", "Öffnen");
        addDictionary("deu", "Close", "Schließen");
    }
    ui::WindowId open() {
        start(vxsmb::BrowseDictFile);
        return driver.window("BrowseDictFile");
    }
    // The browse with the rows of `language` typed into its code entry.
    ui::WindowId openOn(std::string_view language) {
        ui::WindowId w = open();
        if (w) driver.type(w, driver.control(w, "?L:LANGUAGE"), language);
        return w;
    }
    // The texts the list shows, or those of another column (0: the code).
    std::vector<std::string> shown(ui::WindowId w, std::size_t field = 1) {
        std::vector<std::string> out;
        for (const auto& row : driver.rows(w, driver.control(w, "?BROWSE:1")))
            out.emplace_back(rtl::clipped(row.at(field)));
        return out;
    }
    std::vector<std::string> codes() {
        std::vector<std::string> out;
        auto& f = CODES();
        data::OPEN(f, 0x40);
        f.SET(f.key(suitedata::COD_KCODE));
        // Loops until NEXT sets ERRORCODE, collecting codes in COD_KCODE order.
        for (data::NEXT(f); rtl::ERRORCODE() == 0; data::NEXT(f))
            out.emplace_back(f.rec.COD.clip());
        data::CLOSE(f);
        return out;
    }
    // language, text, replacement, added of every row, in key order.
    std::vector<std::tuple<std::string, std::string, std::string, long>> dictionary() {
        std::vector<std::tuple<std::string, std::string, std::string, long>> out;
        auto& f = DICTFILE();
        data::OPEN(f, 0x40);
        f.SET(f.key(suitedata::DCT_LOOKUPKEY));
        // DCT_LOOKUPKEY order is the code, then the text, which is the order the expected tuples
        // in the tests follow.
        for (data::NEXT(f); rtl::ERRORCODE() == 0; data::NEXT(f))
            out.emplace_back(f.rec.LANGUAGE.clip(), f.rec.LOOKUP.clip(), f.rec.REPLACEMENT.clip(),
                             f.rec.ADDED);
        data::CLOSE(f);
        return out;
    }
    void close(ui::WindowId w) {
        press(w, "?CLOSE");
        driver.join();
    }
};

TEST_F(DictFileTest, OpensOnTheFirstCodeWithTheDictionarysCodesGathered) {
    ui::WindowId w = open();
    ASSERT_NE(w, 0u);
    EXPECT_EQ(codes(), (std::vector<std::string>{"deu", "enu", "fra"}));
    // The browse opens on the first code in key order, "deu", and lists only that code's rows,
    // sorted by text.
    EXPECT_EQ(text(w, "?L:LANGUAGE"), "deu");
    EXPECT_EQ(shown(w), (std::vector<std::string>{"Close", "Open"}));
    EXPECT_EQ(shown(w, 0), (std::vector<std::string>{"deu", "deu"}));
    EXPECT_EQ(property(w, "?FILTERBTN", ui::PROP_Icon), "~FilterOff.ico");
    close(w);
}

TEST_F(DictFileTest, TheListFollowsTheCodeTypedOrLookedUp) {
    ui::WindowId w = open();
    ASSERT_NE(w, 0u);
    const int entry = driver.control(w, "?L:LANGUAGE");
    driver.type(w, entry, "fra");
    EXPECT_EQ(shown(w), (std::vector<std::string>{"Open", "Save"}));
    // A code no row has: an empty list and no message.
    driver.type(w, entry, "xyz");
    EXPECT_EQ(text(w, "?L:LANGUAGE"), "xyz") << "the browse takes any code";
    EXPECT_TRUE(shown(w).empty());
    EXPECT_TRUE(driver.messages().empty());

    press(w, "?LOOKUP");
    ui::WindowId select = driver.window("PRO:SelectCodes");
    ASSERT_NE(select, 0u);
    EXPECT_EQ(property(select, "?SELECT", ui::PROP_Hide), "0") << "opened to select";
    // The select window lists codes in order, so row 3 is "fra".
    driver.selectRow(select, driver.control(select, "?LIST"), 3);
    press(select, "?SELECT");
    EXPECT_EQ(text(w, "?L:LANGUAGE"), "fra");
    EXPECT_EQ(shown(w), (std::vector<std::string>{"Open", "Save"}));
    close(w);
}

TEST_F(DictFileTest, TheFilterWorksInsideTheCode) {
    ui::WindowId w = openOn("fra");
    ASSERT_NE(w, 0u);
    press(w, "?FILTERBTN");
    ui::WindowId filter = driver.window("UT:FilterWindow");
    ASSERT_NE(filter, 0u);
    driver.type(filter, driver.control(filter, "?L:FILTER"), "OPEN");
    press(filter, "?OK");
    // "OPEN" matches "Open" in both languages, but only the "fra" row shows, because the filter
    // works inside the code's range.
    EXPECT_EQ(shown(w, 3), (std::vector<std::string>{"Ouvrir"})) << "not the deu row";
    EXPECT_EQ(property(w, "?FILTERBTN", ui::PROP_Text), "&Filter On");
    press(w, "?FILTERBTN");
    EXPECT_EQ(shown(w), (std::vector<std::string>{"Open", "Save"}));
    close(w);
}

TEST_F(DictFileTest, AnAddedRowTakesTheCodeShownAndADuplicateTextIsRefused) {
    ui::WindowId w = openOn("fra");
    ASSERT_NE(w, 0u);
    press(w, "?INSERT:2");
    ui::WindowId form = driver.window("UpdateDictFile");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(property(form, "", ui::PROP_Text), "Adding a DictFile Record");
    // The lookup, replacement and code entries all carry the same fill value.
    EXPECT_EQ(text(form, "?DCT:LANGUAGE"), "fra") << "primed with the code shown";
    for (const char* entry : {"?DCT:LANGUAGE", "?DCT:LOOKUP", "?DCT:REPLACEMENT"})
        EXPECT_EQ(property(form, entry, ui::PROP_Fill), std::to_string(0x8080FF)) << entry;

    // "OPEN" is "Open" to the key, which ignores case: refused, the form stays.
    driver.type(form, driver.control(form, "?DCT:LOOKUP"), "OPEN");
    driver.type(form, driver.control(form, "?DCT:REPLACEMENT"), "Autre");
    driver.expectMessage(rtl::BUTTON_OK);
    press(form, "?OK");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(driver.findWindow("UpdateDictFile"), nullptr);
    driver.type(form, driver.control(form, "?DCT:LOOKUP"), "Print");
    press(form, "?OK");
    EXPECT_EQ(driver.findWindow("UpdateDictFile"), nullptr);
    // "Print" was saved with "fra" and appears between "Open" and "Save".
    EXPECT_EQ(shown(w), (std::vector<std::string>{"Open", "Print", "Save"}));
    EXPECT_EQ(dictionary(), (std::vector<std::tuple<std::string, std::string, std::string, long>>{
                                {"deu", "Close", "Schließen", 0},
                                {"deu", "Open", "Öffnen", 0},
                                {"fra", "Open", "Ouvrir", 0},
                                {"fra", "Print", "Autre", 0},
                                {"fra", "Save", "Enregistrer", 0}}))
        << "saved without a date, the date stays 0";
    close(w);
}

TEST_F(DictFileTest, TheFormsCodeMustBeALanguageCode) {
    ui::WindowId w = open();
    ASSERT_NE(w, 0u);
    press(w, "?CHANGE:2");
    ui::WindowId form = driver.window("UpdateDictFile");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(property(form, "", ui::PROP_Text), "Changing a DictFile Record");
    const int entry = driver.control(form, "?DCT:LANGUAGE");
    driver.type(form, entry, "x");
    // The entry accepts only a prefix of a stored code and completes it: "x" begins none and
    // leaves the entry blank, while "e" becomes "enu".
    EXPECT_EQ(text(form, "?DCT:LANGUAGE"), "") << "no code begins with x";
    driver.type(form, entry, "e");
    EXPECT_EQ(text(form, "?DCT:LANGUAGE"), "enu") << "completed from the codes";

    // The look-up button lists the codes in BrowseCODES.
    press(form, "?LOOKUP");
    ui::WindowId codes = driver.window("BrowseCODES");
    ASSERT_NE(codes, 0u);
    driver.selectRow(codes, driver.control(codes, "?LIST"), 3);
    press(codes, "?SELECT");
    EXPECT_EQ(text(form, "?DCT:LANGUAGE"), "fra");
    press(form, "?OK");
    // The form opened on the first row, "deu Close". Moved to "fra", it sorts after "deu Open", so
    // key order becomes "deu Open", "fra Close", "fra Open", "fra Save".
    EXPECT_EQ(std::get<0>(dictionary().at(0)), "deu");
    EXPECT_EQ(std::get<0>(dictionary().at(1)), "fra") << "deu Close moved to fra";
    EXPECT_EQ(std::get<1>(dictionary().at(1)), "Close");
    close(w);
}

} // namespace
} // namespace vx::procedures::test
