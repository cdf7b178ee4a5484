// The data-path form on the control record.
#include "platform/data/statements.h"
#include "procedures/browse/vxsmb.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class CtlFTest : public SourceManagerTest {
protected:
    // The control record as the host reads it before a change.
    void storeRecord(std::string_view folder) {
        auto& ctl = CTL();
        data::CREATE(ctl);
        data::OPEN(ctl, 0x42);
        ctl.CLEAR();
        ctl.rec.PATHTOFILES = folder;
        data::ADD(ctl);
        data::CLOSE(ctl);
    }
    // Opens the control file and reads its first record into the buffer before CtlF runs as a
    // change (GLOBALREQUEST 2), then closes the file once the form returns.
    void openForChange() {
        start([] {
            auto& ctl = CTL();
            RELATE_CTL->Open();
            ctl.SET();
            ACCESS_CTL->Next();
            GLOBALREQUEST = 2;
            vxsmb::CtlF();
            RELATE_CTL->Close();
        });
        form = driver.window("CtlF");
        ASSERT_NE(form, 0u);
    }
    // Gives the PATHTOFILES of the first control record on disk.
    std::string stored() {
        auto& ctl = CTL();
        data::OPEN(ctl, 0x42);
        ctl.SET();
        data::NEXT(ctl);
        std::string folder(ctl.rec.PATHTOFILES.clip());
        data::CLOSE(ctl);
        return folder;
    }
    // LibSrc as held in the ini file in the program folder.
    std::string libSrc() { return ini("Paths", "LibSrc", (programFolder / "VXSM.ini").string()); }
    ui::WindowId form = 0;
};

// Request 3 is refused with a message before any window opens, and GLOBALRESPONSE comes back as 2.
TEST_F(CtlFTest, ADeleteRequestIsRefusedWithoutAWindow) {
    driver.expectMessage(rtl::BUTTON_OK);
    GLOBALREQUEST = 3;
    start(vxsmb::CtlF);
    driver.join();
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].caption, "Invalid Request");
    EXPECT_EQ(driver.messages()[0].text, "This form cannot be used to delete a record");
    EXPECT_TRUE(driver.windows().empty());
    EXPECT_EQ(GLOBALRESPONSE, 2);
}

TEST_F(CtlFTest, AnInsertProposesTheDataFolderAndStoresAnEmptyLibSrc) {
    // LibSrc is preset so that the test shows an insert empties it.
    rtl::PUTINI("Paths", "LibSrc", "/sources", (programFolder / "VXSM.ini").string());
    GLOBALREQUEST = 1;
    start(vxsmb::CtlF);
    form = driver.window("CtlF");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(text(form, "?CTL:PATHTOFILES"), rtl::PATH() + "/data/");
    EXPECT_EQ(text(form, "?ACTION"), "Record Will Be Added");
    press(form, "?OK");
    driver.join();
    EXPECT_EQ(stored(), rtl::PATH() + "/data/");
    EXPECT_EQ(libSrc(), "");
    EXPECT_EQ(GLOBALRESPONSE, 1);
}

TEST_F(CtlFTest, WithAProgramFolderNoOneMayWriteLibSrcIsKeptInTheIniFolder) {
    G_PROGRAMPATH = "/proc";
    GLOBALREQUEST = 1;
    start(vxsmb::CtlF);
    form = driver.window("CtlF");
    ASSERT_NE(form, 0u);
    press(form, "?OK");
    driver.join();
    // Read from the ini folder with the bare file name: with "/proc" as the program folder, LibSrc
    // goes there, and it is empty for an insert.
    EXPECT_EQ(ini("Paths", "LibSrc", "VXSM.INI"), "") << "written there, empty for an insert";
}

TEST_F(CtlFTest, ABlankFolderIsRefusedAndNothingWritten) {
    storeRecord("/data/vx");
    rtl::PUTINI("Paths", "LibSrc", "/sources", (programFolder / "VXSM.ini").string());
    openForChange();
    EXPECT_EQ(text(form, "?ACTION"), "Record Will Be Changed");
    driver.type(form, driver.control(form, "?CTL:PATHTOFILES"), "");
    // Focus is moved to OK first so the check below proves the refusal moved it back to the folder
    // entry.
    driver.focus(form, driver.control(form, "?OK"));
    press(form, "?OK");
    EXPECT_EQ(driver.focus(form), driver.control(form, "?CTL:PATHTOFILES")) << "focus back";
    ASSERT_NE(driver.findWindow("CtlF"), nullptr);
    press(form, "?CANCEL");
    driver.join();
    EXPECT_EQ(stored(), "/data/vx");
    // A cancelled change writes neither the record nor LibSrc.
    EXPECT_EQ(libSrc(), "/sources") << "kept for a change";
}

TEST_F(CtlFTest, AFolderLongerThanTheRecordHoldsIsRefused) {
    storeRecord("/data/vx");
    openForChange();
    // The path is 61 characters, 1 plus 60, which exceeds the 52 the message names.
    const std::string longFolder = "/" + std::string(60, 'f');
    driver.expectFileDialog(longFolder);
    driver.expectMessage(rtl::BUTTON_OK);
    press(form, "?LOOKUPPATH");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(driver.messages()[0].text.find("longer than the 52 characters"), std::string::npos)
        << driver.messages()[0].text;
    // The refused path never reaches the entry, so pressing OK stores the old folder again.
    EXPECT_EQ(text(form, "?CTL:PATHTOFILES"), "/data/vx");
    press(form, "?OK");
    driver.join();
    EXPECT_EQ(stored(), "/data/vx");

    // A folder that fits is taken.
    openForChange();
    driver.expectFileDialog("/srv/vx");
    press(form, "?LOOKUPPATH");
    EXPECT_EQ(driver.fileDialogs().back().title, "Select Data Path");
    press(form, "?OK");
    driver.join();
    EXPECT_EQ(stored(), "/srv/vx");
}

} // namespace
} // namespace vx::procedures::test
