// The directory pick: the files of a folder listed with their kinds, marked, and added to the
// current project's file list a slice at a time on the window's timer.
#include <algorithm>
#include <fstream>

#include "file_list_fixture.h"
#include "platform/rtl/path.h"
#include "platform/rtl/system.h"
#include "platform/ui/dialogs.h"
#include "procedures/browse/vxsmb.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

// Field indices of a ?LIST1 row in the pick. The mark icon shows "1" for a marked file and "2" for
// an unmarked one.
constexpr int kName = 0, kMarkIcon = 1, kType = 2; // fields of a list row

// Each test builds one folder, points project 3's language file into it, and opens the pick from
// the browse's ?ADDFILES. browse is kept so that closeAll can close both windows and join.
class GetFromDirectoryTest : public FileListTest {
protected:
    // Project 3's language file lies in `folder`, where the pick starts.
    fs::path makeFolder(const std::string& name, const std::vector<std::string>& files) {
        // Each listed file is written with content, so it exists as a regular file. The language
        // file itself is never created; only its folder matters.
        fs::path folder = work / name;
        fs::create_directories(folder);
        for (const auto& f : files) std::ofstream(folder / f) << "x\n";
        // makeFolder adds project 3 on each call, so a test calls it once.
        addProject(3, "Third", (folder / "third.ltf").string());
        return folder;
    }
    ui::WindowId openPick() {
        startFor(3, vxsmb::FileListB);
        browse = driver.window("FileListB");
        EXPECT_NE(browse, 0u);
        press(browse, "?ADDFILES");
        ui::WindowId pick = driver.window("GetFromDirectory");
        EXPECT_NE(pick, 0u);
        return pick;
    }
    // Fields are clipped so that padded list text compares equal to plain names.
    std::vector<std::string> listed(ui::WindowId pick, int field) {
        std::vector<std::string> out;
        for (const auto& row : driver.rows(pick, driver.control(pick, "?LIST1")))
            out.emplace_back(rtl::clipped(row.at(static_cast<std::size_t>(field))));
        return out;
    }
    // ?EXIT closes the pick at once only when no run is busy. Tests still inside a run must answer
    // the interruption question first.
    void closeAll(ui::WindowId pick) {
        press(pick, "?EXIT");
        EXPECT_EQ(driver.findWindow("GetFromDirectory"), nullptr);
        press(browse, "?CLOSE");
        driver.join();
    }
    ui::WindowId browse = 0;
};

TEST_F(GetFromDirectoryTest, AFolderOfMixedFilesIsListedWithKindsAndTheMarkedOnesAdded) {
    fs::path folder = makeFolder(
        "my.dir", {"MAIN.CLW", "TEXTS.TLF", "README.TXT", "MY.FILE.CLW", "app.inc", "lower.clw"});
    // A directory named sub.clw matches the *.CLW mask, yet it is not listed.
    fs::create_directories(folder / "sub.clw"); // a folder is no file
    ui::WindowId pick = openPick();
    // The default mask *.CLW is appended to the language file's folder. It matches lower.clw as
    // well, so the mask is compared without regard to case.
    EXPECT_EQ(text(pick, "?FILEPATH"), folder.string() + "/*.CLW");
    EXPECT_EQ(listed(pick, kName),
              (std::vector<std::string>{"lower.clw", "MAIN.CLW", "MY.FILE.CLW"}));
    EXPECT_EQ(listed(pick, kType), (std::vector<std::string>{"Source", "Source", "[Source]"}));

    driver.type(pick, driver.control(pick, "?MASK"), "*.*");
    EXPECT_EQ(text(pick, "?FILEPATH"), folder.string() + "/*.*");
    EXPECT_EQ(listed(pick, kName),
              (std::vector<std::string>{"app.inc", "lower.clw", "MAIN.CLW", "MY.FILE.CLW",
                                        "README.TXT", "TEXTS.TLF"}));
    EXPECT_EQ(listed(pick, kType), (std::vector<std::string>{"Source", "Source", "Source",
                                                             "[Source]", "[Source]", "TLF"}));
    // An empty mask falls back to *.CLW. The next line restores *.* for the marking steps.
    driver.type(pick, driver.control(pick, "?MASK"), "");
    EXPECT_EQ(text(pick, "?FILEPATH"), folder.string() + "/*.CLW") << "an empty mask";
    driver.type(pick, driver.control(pick, "?MASK"), "*.*");

    // Marks: a click on a row, the space bar, all and none.
    const int list = driver.control(pick, "?LIST1");
    // A left press on row 2 marks lower.clw. The header press then changes nothing, and the space
    // bar toggles the still-highlighted row 2 back to unmarked.
    driver.pressMouse(pick, list, 2, 1, ui::LISTZONE_Field, ui::MouseLeft);
    EXPECT_EQ(listed(pick, kMarkIcon), (std::vector<std::string>{"2", "1", "2", "2", "2", "2"}));
    driver.pressMouse(pick, list, 0, 1, ui::LISTZONE_Header, ui::MouseLeft);
    driver.key(pick, list, ui::SpaceKey);
    EXPECT_EQ(listed(pick, kMarkIcon), (std::vector<std::string>{"2", "2", "2", "2", "2", "2"}));
    press(pick, "Mark &All");
    EXPECT_EQ(listed(pick, kMarkIcon), (std::vector<std::string>{"1", "1", "1", "1", "1", "1"}));
    press(pick, "&Unmark All");
    EXPECT_EQ(listed(pick, kMarkIcon), (std::vector<std::string>{"2", "2", "2", "2", "2", "2"}));
    press(pick, "Mark &All");
    driver.selectRow(pick, list, 1);
    // Mark All followed by a space on row 1 leaves app.inc as the only unmarked file, so five are
    // added.
    driver.key(pick, list, ui::SpaceKey); // app.inc stays out

    press(pick, "&Update File List");
    EXPECT_TRUE(names(3).empty()) << "nothing before the timer";
    // The run writes nothing until the timer fires. 100 clock units cover the five marked files,
    // fewer than the 25 a tick takes.
    driver.advanceClock(100);
    const std::string at = folder.string() + "/";
    EXPECT_EQ(names(3),
              (std::vector<std::string>{at + "lower.clw", at + "MAIN.CLW", at + "MY.FILE.CLW",
                                        at + "README.TXT", at + "TEXTS.TLF"}));
    for (const auto& row : stored())
        EXPECT_EQ(row.source, row.name == at + "TEXTS.TLF" ? 0 : 1) << row.name;
    // Marks are cleared on files that were added.
    EXPECT_EQ(listed(pick, kMarkIcon), (std::vector<std::string>{"2", "2", "2", "2", "2", "2"}));

    // Marked again: rows already there are not added twice.
    press(pick, "Mark &All");
    press(pick, "&Update File List");
    driver.advanceClock(100);
    EXPECT_EQ(names(3).size(), 6u);
    closeAll(pick);
    EXPECT_TRUE(names(1).empty());
}

TEST_F(GetFromDirectoryTest, KindsComeFromTheNamesOwnExtensionInAFolderWithADot) {
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"app.inc", "Source"},      {"app.trn", "[Source]"},  {"defs.equ", "Source"},
        {"MAIN.CLW", "Source"},     {"Makefile", "[Source]"}, {"MY.FILE.CLW", "[Source]"},
        {"readme.txt", "[Source]"}, {"short.cl", "[Source]"}, {"TEXTS.TLF", "TLF"},
        {"x.inx", "Source"},        {"x.tpw", "Source"},      {"y.txa", "Source"},
    };
    std::vector<std::string> files, types;
    for (const auto& [name, type] : kinds) {
        files.push_back(name);
        types.push_back(type);
    }
    // The folder path contains ".local". Each kind must still come from the file name's own
    // extension, not from the first dot of the full path.
    fs::path folder = makeFolder(".local/share/vx", files);
    ui::WindowId pick = openPick();
    driver.type(pick, driver.control(pick, "?MASK"), "*.*");
    // The list order is the names sorted without regard to case: MAIN.CLW comes before Makefile
    // because "i" precedes "k".
    EXPECT_EQ(listed(pick, kName), files);
    EXPECT_EQ(listed(pick, kType), types);
    press(pick, "Mark &All");
    press(pick, "&Update File List");
    driver.advanceClock(100);
    for (const auto& row : stored())
        EXPECT_EQ(row.source, row.name == (folder / "TEXTS.TLF").string() ? 0 : 1) << row.name;
    EXPECT_EQ(names(3).size(), kinds.size());
    closeAll(pick);
}

TEST_F(GetFromDirectoryTest, TheFolderButtonListsTheChosenFolder) {
    makeFolder("first", {"one.clw"});
    fs::path other = work / "other";
    fs::create_directories(other);
    std::ofstream(other / "two.clw") << "x\n";
    ui::WindowId pick = openPick();
    EXPECT_EQ(listed(pick, kName), (std::vector<std::string>{"one.clw"}));
    // An empty optional stands for a cancelled dialog, which leaves folder and list unchanged.
    driver.expectFileDialog(std::optional<std::string>()); // cancelled: nothing changes
    press(pick, "?DIRBUTTON");
    EXPECT_EQ(listed(pick, kName), (std::vector<std::string>{"one.clw"}));
    driver.expectFileDialog(other.string());
    press(pick, "?DIRBUTTON");
    EXPECT_EQ(driver.fileDialogs().back().title, "Select Directory");
    EXPECT_NE(driver.fileDialogs().back().flags & ui::FILE_Directory, 0);
    // The chosen folder replaces the old one, and the mask *.CLW is kept.
    EXPECT_EQ(text(pick, "?FILEPATH"), other.string() + "/*.CLW");
    EXPECT_EQ(listed(pick, kName), (std::vector<std::string>{"two.clw"}));
    closeAll(pick);
}

TEST_F(GetFromDirectoryTest, SixtyFilesAreAddedTwentyFiveATickAndExitCanStopTheRun) {
    std::vector<std::string> files;
    for (int i = 0; i < 60; ++i) files.push_back("f" + std::to_string(100 + i) + ".clw");
    makeFolder("src", files);
    ui::WindowId pick = openPick();
    press(pick, "Mark &All");
    press(pick, "&Update File List");
    driver.advanceClock(100);
    EXPECT_EQ(names(3).size(), 25u);
    // 25 of 60 added: 25 * 100 / 60 = 41.67, shown as 41.
    EXPECT_EQ(property(pick, "?PROGRESS", ui::PROP_ScreenText), "41") << "25 of 60";
    driver.advanceClock(100);
    EXPECT_EQ(names(3).size(), 50u);
    // Exit while busy asks; Yes goes on.
    driver.expectMessage(rtl::BUTTON_YES, "Procedure interrupted. Continue?");
    press(pick, "?EXIT");
    ASSERT_NE(driver.findWindow("GetFromDirectory"), nullptr);
    EXPECT_EQ(driver.messages().back().caption, "Procedure Interrupted");
    driver.advanceClock(100);
    EXPECT_EQ(names(3).size(), 60u);
    driver.advanceClock(100);
    // After a tick with nothing left, the progress resets to 0 and Exit closes without asking.
    EXPECT_EQ(property(pick, "?PROGRESS", ui::PROP_ScreenText), "0") << "the run ended";
    closeAll(pick);
}

TEST_F(GetFromDirectoryTest, ExitAnsweredNoStopsTheRunAndKeepsWhatWasAdded) {
    std::vector<std::string> files;
    for (int i = 0; i < 60; ++i) files.push_back("f" + std::to_string(100 + i) + ".clw");
    makeFolder("src", files);
    ui::WindowId pick = openPick();
    press(pick, "Mark &All");
    press(pick, "&Update File List");
    driver.advanceClock(100);
    driver.expectMessage(rtl::BUTTON_NO, "Procedure interrupted. Continue?");
    press(pick, "?EXIT");
    ASSERT_NE(driver.findWindow("GetFromDirectory"), nullptr) << "the window stays open";
    // After No, further ticks add nothing, so the 25 files of the first tick are what stays.
    driver.advanceClock(500);
    EXPECT_EQ(names(3).size(), 25u);
    closeAll(pick);
}

TEST_F(GetFromDirectoryTest, FilesWhoseFullNameDoesNotFitAreRefusedInOneMessage) {
    // A folder that leaves room for "ok.clw" but not for the longer names.
    const std::size_t base = (work / "").string().size();
    // base already counts the trailing separator. Subtracting 1 for the next separator and 6 for
    // "ok.clw" makes folder/ok.clw exactly 64 characters. toolong1.clw adds 6 more, giving 70.
    const std::string folderName(64 - base - 1 - 6, 'd');
    fs::path folder = makeFolder(folderName, {"ok.clw", "toolong1.clw", "toolong2.clw"});
    ASSERT_EQ((folder / "ok.clw").string().size(), 64u);
    ui::WindowId pick = openPick();
    press(pick, "Mark &All");
    press(pick, "&Update File List");
    driver.expectMessage(rtl::BUTTON_OK);
    driver.advanceClock(100);
    EXPECT_EQ(names(3), (std::vector<std::string>{(folder / "ok.clw").string()}));
    ASSERT_EQ(driver.messages().size(), 1u);
    const std::string& message = driver.messages().back().text;
    EXPECT_NE(message.find((folder / "toolong1.clw").string()), std::string::npos) << message;
    EXPECT_NE(message.find((folder / "toolong2.clw").string()), std::string::npos) << message;
    // Only ok.clw is added and unmarked. Both refused files are named in the one message and keep
    // their marks.
    EXPECT_EQ(listed(pick, kMarkIcon), (std::vector<std::string>{"2", "1", "1"}))
        << "the refused files stay marked";
    closeAll(pick);
}

// Names that differ only in case are two files here: the one already listed is skipped, the
// other is added as the file it is.
TEST_F(GetFromDirectoryTest, AFileWhoseNameDiffersOnlyInCaseIsAddedAsItself) {
    fs::path folder = makeFolder("case", {"texts.tlf"});
    ui::WindowId pick = openPick();
    driver.type(pick, driver.control(pick, "?MASK"), "*.TLF");
    press(pick, "Mark &All");
    press(pick, "&Update File List");
    // texts.tlf is stored first. After TEXTS.TLF is created, the second run skips texts.tlf and
    // adds only the new upper-case file.
    driver.advanceClock(100);
    ASSERT_EQ(names(3), (std::vector<std::string>{(folder / "texts.tlf").string()}));

    std::ofstream(folder / "TEXTS.TLF") << "x\n";
    driver.type(pick, driver.control(pick, "?MASK"), "*.TLF");
    EXPECT_EQ(listed(pick, kName), (std::vector<std::string>{"TEXTS.TLF", "texts.tlf"}));
    press(pick, "Mark &All");
    press(pick, "&Update File List");
    driver.advanceClock(100);
    auto stored = names(3);
    // Sorted before comparing, so that the test does not depend on the order the key puts the two
    // names in.
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::string>{(folder / "TEXTS.TLF").string(),
                                                (folder / "texts.tlf").string()}));
    closeAll(pick);
}

// The file system's names are UTF-8, the suite's texts in the code page: a name is shown in
// the code page and opens the file it names; a name the code page cannot hold is refused when
// it is added, never stored as a name that opens nothing.
TEST_F(GetFromDirectoryTest, NamesAreShownInTheCodePageAndOneItCannotHoldIsRefused) {
    fs::path folder = makeFolder("names", {"caf\xC3\xA9.clw", "\xE6\x97\xA5\xE6\x9C\xAC.clw"});
    const std::string cafe = "caf\xE9.clw"; // in code page 1252
    ui::WindowId pick = openPick();
    EXPECT_EQ(listed(pick, kName), (std::vector<std::string>{"??.clw", cafe}));
    press(pick, "Mark &All");
    press(pick, "&Update File List");
    // One message reports the refused name with its folder. The stored name for the other file is
    // checked to open the file on disk.
    driver.expectMessage(rtl::BUTTON_OK);
    driver.advanceClock(100);
    const auto stored = names(3);
    ASSERT_EQ(stored, (std::vector<std::string>{folder.string() + "/" + cafe}));
    EXPECT_TRUE(rtl::EXISTS(stored[0])) << "the stored name opens the file";
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(driver.messages()[0].text.find(folder.string() + "/??.clw"), std::string::npos)
        << driver.messages()[0].text;
    closeAll(pick);
}

} // namespace
} // namespace vx::procedures::test
