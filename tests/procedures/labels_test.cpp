// The label map's browse and form.
#include "platform/abc/window_manager.h"
#include "platform/data/statements.h"
#include "procedures/browse/vxsmb.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class LabelsTest : public SourceManagerTest {
protected:
    // Starts the label browse on the driver and keeps its window id in `browse`; openForm and the
    // column checks use that id, so each test calls this first.
    void openBrowse() {
        start(vxsmb::BrowseLabels);
        browse = driver.window("BrowseLabels");
        ASSERT_NE(browse, 0u);
    }
    // Presses a browse button and returns the id of the update form it opens, or 0 if
    // `UpdateLabels` never appeared (the tests assert on that where it matters).
    ui::WindowId openForm(std::string_view button) {
        press(browse, button);
        return driver.window("UpdateLabels");
    }
    // The type counts as shown only when neither the type list nor its prompt has PROP_Hide set to
    // "1"; either one hidden makes this false.
    bool typeShown(ui::WindowId form) {
        return property(form, "?LAB:TYPE", ui::PROP_Hide) != "1" &&
               property(form, "?TYPEPROMPT", ui::PROP_Hide) != "1";
    }
    // Zero until openBrowse runs.
    ui::WindowId browse = 0;
};

TEST_F(LabelsTest, TheTypeListOffersTheTenTypesAndANewLabelStartsAsString) {
    openBrowse();
    ui::WindowId form = openForm("?INSERT");
    ASSERT_NE(form, 0u);
    // The form's own title tells insert from change mode; the change test expects "Record Will Be
    // Changed".
    EXPECT_EQ(property(form, "", ui::PROP_Text), "Record Will Be Added");
    EXPECT_EQ(property(form, "?LAB:TYPE", ui::PROP_From),
              "WinTitle|HelpItem|Message|ToolTip|Text|LBoxFmt|MenuItem|Menu|String|Picture");
    EXPECT_EQ(property(form, "?LAB:TYPE", ui::PROP_ScreenText), "String");
    // Selected is 1-based, so "9" is String, the ninth of the ten entries in the From list above.
    EXPECT_EQ(property(form, "?LAB:TYPE", ui::PROP_Selected), "9");
    driver.type(form, driver.control(form, "?LAB:LABEL"), "MyMsg");
    // Row 3 of the same list is Message, which the browse's second column then shows.
    driver.selectRow(form, driver.control(form, "?LAB:TYPE"), 3);
    press(form, "?OK");
    EXPECT_EQ(column(browse, 0), (std::vector<std::string>{"MyMsg"}));
    EXPECT_EQ(column(browse, 1), (std::vector<std::string>{"Message"}));
    press(browse, "?CLOSE");
    // join waits for the procedure thread to finish, so nothing is left running into the next
    // test.
    driver.join();
}

TEST_F(LabelsTest, ExcludingAllTypesHidesTheTypeAndStoresTheFlag) {
    openBrowse();
    ui::WindowId form = openForm("?INSERT");
    driver.type(form, driver.control(form, "?LAB:LABEL"), "TIP");
    EXPECT_TRUE(typeShown(form));
    // Each press toggles the exclude flag; after three presses it ends up set, which is why the
    // record is stored with FLAGS 1.
    press(form, "?LAB:FLAGS");
    EXPECT_FALSE(typeShown(form)) << "hidden as soon as the label is excluded";
    press(form, "?LAB:FLAGS");
    EXPECT_TRUE(typeShown(form)) << "back when it is included again";
    press(form, "?LAB:FLAGS");
    press(form, "?OK");

    // Stored with the flag, it opens with the type hidden.
    form = openForm("?CHANGE");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(property(form, "", ui::PROP_Text), "Record Will Be Changed");
    EXPECT_FALSE(typeShown(form));
    press(form, "?CANCEL");
    press(browse, "?CLOSE");
    driver.join();
    // The file is read directly after the browse has closed and joined, so the stored record
    // matches what the form saved.
    auto& f = LABELS();
    data::OPEN(f, 0x42);
    f.SET();
    data::NEXT(f);
    EXPECT_EQ(f.rec.LABEL.clip(), "TIP");
    EXPECT_EQ(f.rec.FLAGS, 1u);
    data::CLOSE(f);
}

TEST_F(LabelsTest, ADuplicateLabelKeepsTheFormOpenWithTheMessage) {
    openBrowse();
    ui::WindowId form = openForm("?INSERT");
    driver.type(form, driver.control(form, "?LAB:LABEL"), "MESSAGE");
    press(form, "?OK");
    form = openForm("?INSERT");
    // Only the case differs from the first label, and the insert is still refused as a duplicate
    // key.
    driver.type(form, driver.control(form, "?LAB:LABEL"), "message");
    // Queued before the press so the duplicate-key box is answered with OK rather than left
    // waiting.
    driver.expectMessage(rtl::BUTTON_OK);
    press(form, "?OK");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(driver.messages()[0].text.find("would duplicate the key"), std::string::npos)
        << driver.messages()[0].text;
    // The form must still exist after the refusal; the Cancel below then closes it, and the browse
    // still holds only the first label.
    ASSERT_NE(driver.findWindow("UpdateLabels"), nullptr) << "the form stays open";
    press(form, "?CANCEL");
    EXPECT_EQ(column(browse, 0), (std::vector<std::string>{"MESSAGE"}));
    press(browse, "?CLOSE");
    driver.join();
}

// Each form keeps its own history from call to call: a code saved in between does not take
// the place of the label the label form saved last.
TEST_F(LabelsTest, TheFormRecallsTheLabelItSavedLastAfterAnotherFormSavedItsOwn) {
    openBrowse();
    ui::WindowId form = openForm("?INSERT");
    driver.type(form, driver.control(form, "?LAB:LABEL"), "RecallMe");
    press(form, "?OK");
    press(browse, "?CLOSE");
    driver.join();

    // A different form saves a code in between, so the recall later has to skip that save.
    start(vxsmb::BrowseCODES);
    ui::WindowId codes = driver.window("BrowseCODES");
    ASSERT_NE(codes, 0u);
    press(codes, "?INSERT");
    form = driver.window("UpdateCodes");
    ASSERT_NE(form, 0u);
    driver.type(form, driver.control(form, "?COD:COD"), "xyz");
    driver.type(form, driver.control(form, "?COD:DESCRIPTIONS"), "Code in between");
    press(form, "?OK");
    press(codes, "?CLOSE");
    driver.join();

    openBrowse();
    form = openForm("?INSERT");
    ASSERT_NE(form, 0u);
    // A new label form opens empty; nothing is filled in until the recall key is pressed.
    EXPECT_EQ(text(form, "?LAB:LABEL"), "");
    // The recall key fills in "RecallMe", the label this form saved last, not "xyz" from the codes
    // form.
    driver.key(form, driver.control(form, "?LAB:LABEL"), abc::kRecallKey);
    EXPECT_EQ(text(form, "?LAB:LABEL"), "RecallMe");
    press(form, "?CANCEL");
    press(browse, "?CLOSE");
    driver.join();
}

} // namespace
} // namespace vx::procedures::test
