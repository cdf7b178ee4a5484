// Parts of a window: the resizer's rules and minimum size, the select-file dialog, the
// pop-up menu through a translator, the file manager's open count, the INI class's window
// positions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/abc/ini_class.h"
#include "platform/abc/popup.h"
#include "platform/abc/select_file.h"
#include "platform/abc/translator.h"
#include "platform/abc/window_manager.h"
#include "platform/abc/window_resizer.h"
#include "platform/data/statements.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "platform/ui/testdriver.h"
#include "sample/sample_program.h"

namespace vx::abc {
namespace {

// mkdtemp replaces the XXXXXX in place and creates the folder. Writing through data() needs the
// string's own buffer, and a failure throws so no test runs without its folder.
std::filesystem::path uniqueFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vxabc-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

class WindowPartsTest : public ::testing::Test {
protected:
    // Failures the driver reports become test failures. The resource is a resizable 200 by 100
    // window with a list and two buttons.
    WindowPartsTest() {
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
        ui::registerResources(
            "abcparts", {ui::window("Parts", "Parts")
                             .at(0, 0, 200, 100)
                             .resize()
                             .controls({ui::list().equate("?LIST").at(4, 4, 100, 50),
                                        ui::button("&Close").equate("?CLOSE").at(150, 80, 40, 14),
                                        ui::button("&Near").equate("?NEAR").at(10, 80, 40, 14)})});
    }
    ui::TestDriver driver;
};

// A window with a resizer, closed by its button.
class PartsWindow : public WindowManager {
public:
    // The manager keeps only a reference, so the window must outlive it; in the tests it is
    // declared first.
    explicit PartsWindow(ui::Window& w) : w_(w) {}
    using WindowManager::Run;
    int Init() override {
        // A nonzero level from the base Init is returned as it is, and the window is never opened.
        if (int level = WindowManager::Init()) return level;
        // The translator is added before Open, so the Close button already shows its German text
        // when the window appears.
        AddItem(translator);
        translator.AddTranslation("&Close", "&Schliessen");
        Open(w_);
        resizer.Init(w_, AppStrategy_Resize, true);
        resizer.SetStrategy(w_.feq("?LIST"), Resize_FixLeft | Resize_FixTop);
        resizer.SetStrategy(w_.feq("?CLOSE"), Resize_FixRight | Resize_FixBottom | Resize_LockSize);
        resizer.SetStrategy(w_.feq("?NEAR"),
                            Resize_FixNearestX | Resize_FixBottom | Resize_LockSize);
        AddItem(resizer);
        // Pressing Close ends Run with RequestCompleted.
        AddItem(w_.feq("?CLOSE"), RequestCompleted);
        return Benign;
    }
    TranslatorClass translator;
    WindowResizeClass resizer;

private:
    ui::Window& w_;
};

TEST_F(WindowPartsTest, ResizerRulesMinimumSizeAndTranslationWhenTheWindowOpens) {
    int response = 0;
    driver.start([&] {
        ui::Window w = ui::loadWindow("abcparts", "Parts");
        PartsWindow m(w);
        response = m.Run();
    });
    ui::WindowId w = driver.window("Parts");
    int list = driver.control(w, "?LIST");
    // The button is looked up by its translated text; a 0 would mean no translation took place.
    int close = driver.control(w, "&Schliessen");
    ASSERT_NE(close, 0) << "translated when the window opened";
    int nearButton = driver.control(w, "?NEAR");
    // The window grows by 100 and 50. The list, fixed left and top, grows from 100 by 50 to 200 by
    // 100. Close, fixed right and bottom with its size locked, moves from 150,80 to 250,130. Near
    // keeps x 10, because its left edge is nearer than its right one.
    driver.resize(w, 300, 150);
    auto prop = [&](int c, int p) { return std::stoi(driver.property(w, c, p)); };
    EXPECT_EQ(prop(list, ui::PROP_Xpos), 4);
    EXPECT_EQ(prop(list, ui::PROP_Width), 200);
    EXPECT_EQ(prop(list, ui::PROP_Height), 100);
    EXPECT_EQ(prop(close, ui::PROP_Xpos), 250);
    EXPECT_EQ(prop(close, ui::PROP_Ypos), 130);
    EXPECT_EQ(prop(close, ui::PROP_Width), 40);
    EXPECT_EQ(prop(nearButton, ui::PROP_Xpos), 10) << "the nearer edge is the left one";
    EXPECT_EQ(prop(nearButton, ui::PROP_Ypos), 130);
    // Smaller than the design size: held at the minimum.
    driver.resize(w, 50, 40);
    EXPECT_EQ(prop(0, ui::PROP_Width), 200);
    EXPECT_EQ(prop(close, ui::PROP_Xpos), 150);
    driver.press(w, close);
    driver.join();
    EXPECT_EQ(response, RequestCompleted);
}

TEST_F(WindowPartsTest, SelectFileAndPopupAnswerWhatTheUserChose) {
    std::string chosen, cancelled, popupChoice;
    // Answers are queued in order: the first dialog returns the path, the second is cancelled
    // (nullopt), and the pop-up answers 2.
    driver.expectFileDialog("/data/dict.ldf");
    driver.expectFileDialog(std::nullopt);
    driver.expectPopup(2);
    driver.start([&] {
        SelectFileClass select;
        select.Init();
        select.WindowTitle = "Select Dictionary File";
        select.AddMask("Dictionary", "*.ldf");
        select.AddMask("All Files", "*.*");
        select.DefaultDirectory = "/data";
        select.DefaultFile = "*.ldf";
        chosen = select.Ask();
        cancelled = select.Ask();

        TranslatorClass translator;
        translator.AddTranslation("&Tag", "&Markieren");
        PopupClass popup;
        popup.Init();
        popup.SetTranslator(&translator);
        popup.AddItem("&Tag", "TagOne");
        popup.AddItem("-", "");
        popup.AddItem("&Untag", "UntagOne");
        // The choices join the translated texts with "|", and the "-" separator is kept in place.
        EXPECT_EQ(popup.choices(), "&Markieren|-|&Untag");
        // The driver's answer 2 comes back as UntagOne's name, the item after the separator.
        popupChoice = popup.Ask();
    });
    driver.join();
    EXPECT_EQ(chosen, "/data/dict.ldf");
    // A cancelled dialog gives an empty string, not the default file.
    EXPECT_EQ(cancelled, "");
    EXPECT_EQ(popupChoice, "UntagOne");
    ASSERT_EQ(driver.fileDialogs().size(), 2u);
    EXPECT_EQ(driver.fileDialogs()[0].title, "Select Dictionary File");
}

TEST(FileManagerTest, OpensAreCountedSoEachCloseOnlyUndoesItsOwnOpen) {
    std::filesystem::path folder = uniqueFolder();
    // The file name is set before initManagers, so the manager uses this fresh folder.
    sample::globals().projectFile = (folder / "p.tps").string();
    sample::initManagers();
    FileManager& m = sample::globals().accessProject;
    EXPECT_EQ(m.Open(), Benign) << "a missing file is created";
    EXPECT_EQ(m.Open(), Benign);
    EXPECT_EQ(m.openCount(), 2);
    // After two opens, one close leaves the file open.
    m.Close();
    EXPECT_TRUE(sample::projectFile().isOpen());
    // With the file already open, UseFile adds no open, and the count stays 1.
    EXPECT_EQ(m.UseFile(), Benign);
    EXPECT_EQ(m.openCount(), 1) << "UseFile opens only a file not yet opened";
    // Auto-numbered: the next number after the highest.
    m.PrimeRecord();
    // On an empty file the first number is 1; after one insert it is 2.
    EXPECT_EQ(sample::projectFile().rec.ID, 1);
    sample::projectFile().rec.NAME = "One";
    EXPECT_EQ(m.Insert(), Benign);
    m.PrimeRecord();
    EXPECT_EQ(sample::projectFile().rec.ID, 2);
    sample::projectFile().rec.NAME = "ONE";
    // ONE differs from One only in case and still collides. TryInsert answers Notify without a
    // message, and duplicateKeyOf names the key.
    EXPECT_EQ(m.TryInsert(), Notify) << "a duplicate name, silently";
    EXPECT_EQ(m.duplicateKeyOf(), "Project Name");
    m.Close();
    EXPECT_FALSE(sample::projectFile().isOpen());
    m.Close(); // one close too many changes nothing
    sample::killManagers();
    std::filesystem::remove_all(folder);
}

TEST(IniClassTest, WindowPositionsByProcedureAndUnusableValuesIgnored) {
    std::filesystem::path folder = uniqueFolder();
    std::string file = (folder / "parts.ini").string();
    IniClass ini;
    ini.Init(file);
    // The trailing spaces of the stored value are dropped, and the section and key are matched
    // ignoring case.
    EXPECT_TRUE(ini.Update("Setup", "Dict File", "d.ldf  "));
    EXPECT_EQ(ini.Fetch("setup", "DICT FILE"), "d.ldf");
    EXPECT_EQ(ini.Fetch("Setup", "Missing", "dflt"), "dflt");
    ui::TestDriver driver;
    driver.start([&] {
        ui::Window w("W", ui::CREATE_Window);
        w.setProperty(0, ui::PROP_Xpos, 10);
        w.setProperty(0, ui::PROP_Ypos, 20);
        w.setProperty(0, ui::PROP_Width, 300);
        w.setProperty(0, ui::PROP_Height, 200);
        // Updating with a window stores its position and size, and Fetch into another window
        // applies them.
        EXPECT_TRUE(ini.Update("StartUp", w));
        ui::Window other("W2", ui::CREATE_Window);
        ini.Fetch("StartUp", other);
        EXPECT_EQ(other.property(0, ui::PROP_Width).integer(), 300);
        EXPECT_EQ(other.property(0, ui::PROP_Ypos).integer(), 20);
        // A width of 0 is unusable, so the third window keeps 77.
        ini.Update("Broken", "Width", "0");
        ui::Window third("W3", ui::CREATE_Window);
        third.setProperty(0, ui::PROP_Width, 77);
        ini.Fetch("Broken", third);
        EXPECT_EQ(third.property(0, ui::PROP_Width).integer(), 77);
        // Numbers beyond any position are unusable too.
        ini.Update("Huge", "XPos", "99999999999999999999");
        ini.Update("Huge", "YPos", "5");
        ini.Update("Huge", "Width", "-99999999999999999999");
        ini.Update("Huge", "Height", "40");
        third.setProperty(0, ui::PROP_Xpos, 3);
        // The overflowing XPos and Width are ignored, so 3 and 77 remain.
        ini.Fetch("Huge", third);
        EXPECT_EQ(third.property(0, ui::PROP_Xpos).integer(), 3);
        EXPECT_EQ(third.property(0, ui::PROP_Width).integer(), 77);
        // A window that declares no size keeps none: no keys without values.
        ui::Window unsized("W4", ui::CREATE_Window);
        // A centered window with no size set still updates and returns true, but it writes neither
        // Width nor Height.
        unsized.setProperty(0, ui::PROP_Center, 1);
        EXPECT_TRUE(ini.Update("Unsized", unsized));
        EXPECT_EQ(ini.Fetch("Unsized", "Width", "none"), "none");
        EXPECT_EQ(ini.Fetch("Unsized", "Height", "none"), "none");
    });
    driver.join();
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace vx::abc
