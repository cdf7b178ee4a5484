// PRO:TranslatePictures: every picture entry of the chosen language file gets the picture the
// locale picture engine builds for the chosen settings; nothing else changes.
#include "language_file_fixture.h"
#include "procedures/process/vxsmp.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class TranslatePicturesTest : public LanguageFileTest {
protected:
    TranslatePicturesTest() {
        target = file("pictures.ltf");
        writeLanguageFile(target, {
                                      {"@d17", "", "", "", "Picture"},
                                      {"@d6", "", "old", "", "Picture"},
                                      {"@n-12.2", "", "", "", "PICTURE"},
                                      {"@n10.2", "", "", "", "Picture"},
                                      {"@n_9", "", "", "", "picture"},
                                      {"@t4", "", "", "", "Picture"},
                                      {"Hello", "", "", "", "Picture"},
                                      {"Total", "", "Summe", "", "String"},
                                      {"@n10.2", "", "", "", "String"},
                                  });
        G_LANGFILE = target;
        G_LANGFILEISOPEN = 1;
    }
    // Runs the process, confirming the settings window on the German locale.
    void run(rtl::ULONG flags) {
        start(vxsmp::PRO_TranslatePictures);
        ui::WindowId w = driver.window("UT:OpenPicFile");
        ASSERT_NE(w, 0u);
        for (const char* list : {"?LOCALEQUEUEENTRY", "?CURRENCY"}) {
            const int control = driver.control(w, list);
            const auto rows = driver.rows(w, control);
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rtl::clipped(rows[i].at(2)) == "0407")
                    driver.selectRow(w, control, static_cast<int>(i) + 1);
        }
        if (flags & 0x2) press(w, "?DIGITS4");
        driver.expectMessage(rtl::BUTTON_OK);
        press(w, "?OKBUTTON");
        // The progress window works on its timer.
        for (int i = 0; i < 1000 && driver.findWindow("PRO:TranslatePictures"); ++i)
            driver.advanceClock(1);
        driver.join();
    }

    std::string target;
};

TEST_F(TranslatePicturesTest, PictureEntriesGetTheEnginesPicturesAndASecondRunChangesNothing) {
    const rtl::ULONG flags = 0x2;
    run(flags);
    EXPECT_EQ(GLOBALRESPONSE, 1);
    const auto picture = [&](std::string_view p) { return enginePicture(p, 0x407, 0x407, flags); };
    const std::vector<LtfEntry> expected{
        {"@d17", "", picture("@d17"), "", "Picture"},
        {"@d6", "", picture("@d6"), "", "Picture"},
        {"@n-12.2", "", picture("@n-12.2"), "", "PICTURE"},
        {"@n10.2", "", picture("@n10.2"), "", "Picture"},
        {"@n10.2", "", "", "", "String"},
        {"@n_9", "", picture("@n_9"), "", "picture"},
        {"@t4", "", picture("@t4"), "", "Picture"},
        {"Hello", "", "", "", "Picture"}, // no picture: not "@Hello"
        {"Total", "", "Summe", "", "String"},
    };
    EXPECT_EQ(readLanguageFile(target), expected);
    EXPECT_NE(picture("@n10.2"), "@n10.2") << "the German pictures differ from the source";
    EXPECT_NE(picture("@d6"), "@d6");
    run(flags);
    EXPECT_EQ(readLanguageFile(target), expected);
}

TEST_F(TranslatePicturesTest, ASettingsWindowClosedWithoutConfirmingChangesNothing) {
    const auto before = readLanguageFile(target);
    start(vxsmp::PRO_TranslatePictures);
    ui::WindowId w = driver.window("UT:OpenPicFile");
    ASSERT_NE(w, 0u);
    driver.expectMessage(rtl::BUTTON_CANCEL);
    press(w, "?OKBUTTON");
    driver.join();
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_EQ(driver.findWindow("PRO:TranslatePictures"), nullptr);
    EXPECT_EQ(readLanguageFile(target), before);
}

} // namespace
} // namespace vx::procedures::test
