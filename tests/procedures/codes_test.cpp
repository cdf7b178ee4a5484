// The language codes: the browse and form, the select request, and the codes taken from
// the dictionary.
#include "platform/data/statements.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/process/vxsmp.h"
#include "procedures/utility/vxsmu.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class CodesTest : public SourceManagerTest {
protected:
    // Reads every code in COD_KCODE order until NEXT sets ERRORCODE, giving pairs of code and
    // description.
    std::vector<std::pair<std::string, std::string>> codes() {
        std::vector<std::pair<std::string, std::string>> out;
        auto& f = CODES();
        data::OPEN(f, 0x42);
        f.SET(f.key(suitedata::COD_KCODE));
        while (true) {
            data::NEXT(f);
            if (rtl::ERRORCODE()) break;
            out.emplace_back(f.rec.COD.clip(), f.rec.DESCRIPTIONS.clip());
        }
        data::CLOSE(f);
        return out;
    }
    void addDictionaryEntry(std::string_view language, std::string_view text) {
        // Stores a dictionary row whose replacement is the same as its text.
        addDictionary(language, text, text);
    }
};

TEST_F(CodesTest, TypedCodesAreStoredInLowerCase) {
    start(vxsmb::BrowseCODES);
    ui::WindowId browse = driver.window("BrowseCODES");
    ASSERT_NE(browse, 0u);
    EXPECT_EQ(property(browse, "?SELECT", ui::PROP_Hide), "1") << "no select request";
    press(browse, "?INSERT");
    ui::WindowId form = driver.window("UpdateCodes");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(property(form, "", ui::PROP_Text), "Adding a Codes Record");
    EXPECT_EQ(property(form, "?COD:COD", ui::PROP_Fill), std::to_string(0x8080FF));
    driver.type(form, driver.control(form, "?COD:COD"), "ENU");
    // The entry lowers the case as keys are typed, and the stored code is lower case too.
    EXPECT_EQ(text(form, "?COD:COD"), "enu") << "shown in lower case as it is typed";
    driver.type(form, driver.control(form, "?COD:DESCRIPTIONS"), "US English");
    press(form, "?OK");
    EXPECT_EQ(driver.findWindow("UpdateCodes"), nullptr);
    EXPECT_EQ(column(browse, 0), (std::vector<std::string>{"enu"}));
    press(browse, "?CLOSE");
    driver.join();
    EXPECT_EQ(codes(), (std::vector<std::pair<std::string, std::string>>{{"enu", "US English"}}));
}

TEST_F(CodesTest, SelectRequestsReturnThePickedCode) {
    addCode("deu", "German");
    addCode("enu", "US English");
    addCode("fra", "French");
    using Procedure = void (*)();
    // The same select request is checked both on the browse and on PRO:SelectCodes.
    for (auto [name, procedure] :
         {std::pair<const char*, Procedure>{"BrowseCODES", vxsmb::BrowseCODES},
          {"PRO:SelectCodes", vxsmp::PRO_SelectCodes}}) {
        SCOPED_TRACE(name);
        std::string picked;
        int response = 0;
        // procedure is captured by value because the loop variable changes on the next pass.
        start([&, procedure] {
            // GLOBALREQUEST 4 shows the ?SELECT button. On ?SELECT, GLOBALRESPONSE is 1 and the
            // CODES record buffer holds the picked row.
            GLOBALREQUEST = 4;
            procedure();
            response = GLOBALRESPONSE;
            picked = CODES().rec.COD.clip();
        });
        ui::WindowId w = driver.window(name);
        ASSERT_NE(w, 0u);
        EXPECT_EQ(property(w, "?SELECT", ui::PROP_Hide), "0");
        EXPECT_EQ(column(w, 0), (std::vector<std::string>{"deu", "enu", "fra"}));
        // Rows come in code order, so row 2 is "enu".
        driver.selectRow(w, driver.control(w, "?LIST"), 2);
        press(w, "?SELECT");
        driver.join();
        EXPECT_EQ(response, 1);
        EXPECT_EQ(picked, "enu");
    }
}

TEST_F(CodesTest, DictionaryLanguagesAreAddedOnce) {
    addCode("enu", "US English");
    for (auto [language, text] : {std::pair{"deu", "Datei"},
                                  {"deu", "Hilfe"},
                                  {"enu", "File"},
                                  {"fra", "Fichier"},
                                  {"fra", "Aide"}})
        addDictionaryEntry(language, text);
    start(vxsmu::UT_GetDictCodes);
    driver.join();
    const std::vector<std::pair<std::string, std::string>> expected{
        {"deu", "(From Dictionary)"}, {"enu", "US English"}, {"fra", "(From Dictionary)"}};
    EXPECT_EQ(codes(), expected);
    start(vxsmu::UT_GetDictCodes);
    driver.join();
    EXPECT_EQ(codes(), expected) << "a second run adds nothing";
}

TEST_F(CodesTest, AMissingDictionaryAddsNothingAndCreatesNoFile) {
    G_DCT = file("none.ldf");
    start(vxsmu::UT_GetDictCodes);
    driver.join();
    // With no dictionary file, neither it nor the codes file is created.
    EXPECT_FALSE(fs::exists(file("none.ldf")));
    EXPECT_FALSE(fs::exists(G_COD.clip()));
}

} // namespace
} // namespace vx::procedures::test
