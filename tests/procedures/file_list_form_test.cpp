// The file-list form: the file's kind from the name's own extension when a name is typed
// into a new row, the file button, and the kinds the directory pick gives.
#include "file_list_fixture.h"
#include "platform/rtl/system.h"
#include "procedures/browse/vxsmb.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class FileListFormTest : public FileListTest {
protected:
    ui::WindowId openBrowse() {
        startFor(1, vxsmb::FileListB);
        ui::WindowId w = driver.window("FileListB");
        EXPECT_NE(w, 0u);
        return w;
    }
    ui::WindowId openForm(ui::WindowId browse, std::string_view button) {
        press(browse, button);
        ui::WindowId form = driver.window("FileListF");
        EXPECT_NE(form, 0u);
        return form;
    }
    std::uint8_t storedKind(std::string_view name) {
        for (const auto& row : stored())
            if (row.name == name) return row.source;
        ADD_FAILURE() << name << " is not stored";
        return 9;
    }
};

// The form's choice (1 source code, 0 text file) for a typed name. Names in folders with a
// dot keep the kind of their own extension.
struct KindCase {
    const char* path;
    int form;
};
const KindCase kKinds[] = {
    {"/src/MAIN.CLW", 1},
    {"/src/main.clw", 1},
    {"/src/TEXTS.TLF", 0},
    {"/src/readme.txt", 0},
    {"/src/app.inc", 1},
    {"/src/app.trn", 1},
    {"/src/defs.equ", 0},
    {"/src/short.cl", 1},    // the start of one of the words
    {"/src/MY.FILE.CLW", 0}, // the name's first "." decides
    {"/src/MAKEFILE", 0},    // no extension: the choice stays as a new row has it
    {"/home/u/.local/share/vx/main.clw", 1},
    {"/work/my.dir/main.clw", 1},
    {"C:\\SRC.OLD\\MAIN.CLW", 1},
    {"/work/my.dir/texts.tlf", 0},
};

TEST_F(FileListFormTest, ATypedNameOfANewRowChoosesItsKind) {
    ui::WindowId browse = openBrowse();
    for (const auto& c : kKinds) {
        ui::WindowId form = openForm(browse, "?INSERT");
        EXPECT_EQ(text(form, "?ACTIONMESSAGE"), "Record Will Be Added");
        EXPECT_EQ(property(form, "?FIL:FILENAME", ui::PROP_Fill), std::to_string(0x8080FF));
        driver.type(form, driver.control(form, "?FIL:FILENAME"), c.path);
        press(form, "?OK");
        ASSERT_EQ(driver.findWindow("FileListF"), nullptr) << c.path;
    }
    press(browse, "?CLOSE");
    driver.join();
    for (const auto& c : kKinds) EXPECT_EQ(storedKind(c.path), c.form) << c.path;
    for (const auto& row : stored()) EXPECT_EQ(row.project, 1) << row.name;
}

TEST_F(FileListFormTest, TheUsersChoiceOfKindAndAChangedRowsKindStand) {
    addFiles(1, {"/src/old.tlf"});
    ui::WindowId browse = openBrowse();
    // A new row: the name says source, the user says text file.
    ui::WindowId form = openForm(browse, "?INSERT");
    driver.type(form, driver.control(form, "?FIL:FILENAME"), "/src/gen.clw");
    press(form, "TLF (TextFile)");
    press(form, "?OK");
    // A changed row keeps its kind whatever its new name says.
    driver.selectRow(browse, driver.control(browse, "?LIST"), 2);
    form = openForm(browse, "?CHANGE");
    EXPECT_EQ(text(form, "?ACTIONMESSAGE"), "Record Will Be Changed");
    driver.type(form, driver.control(form, "?FIL:FILENAME"), "/src/old.txt");
    press(form, "?OK");
    press(browse, "?CLOSE");
    driver.join();
    EXPECT_EQ(storedKind("/src/gen.clw"), 0);
    EXPECT_EQ(storedKind("/src/old.txt"), 1) << "addFiles stores source";
}

TEST_F(FileListFormTest, TheFileButtonSetsTheNameButNotTheKindAndRefusesALongPath) {
    ui::WindowId browse = openBrowse();
    ui::WindowId form = openForm(browse, "?INSERT");
    const std::string longPath = "/" + std::string(70, 'x') + "/main.clw";
    driver.expectFileDialog(longPath);
    driver.expectMessage(rtl::BUTTON_OK);
    press(form, "?FILEBUTTON");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(driver.messages().back().text.find(longPath), std::string::npos);
    EXPECT_EQ(text(form, "?FIL:FILENAME"), "") << "never cut";
    driver.expectFileDialog(std::string("/src/picked.clw"));
    press(form, "?FILEBUTTON");
    EXPECT_EQ(driver.fileDialogs().back().title, "Source File");
    EXPECT_EQ(text(form, "?FIL:FILENAME"), "/src/picked.clw");
    press(form, "?OK");
    // The same file once more: the key allows it.
    form = openForm(browse, "?INSERT");
    driver.expectFileDialog(std::string("/src/picked.clw"));
    press(form, "?FILEBUTTON");
    press(form, "?OK");
    press(browse, "?CLOSE");
    driver.join();
    EXPECT_EQ(names(1), (std::vector<std::string>{"/src/picked.clw", "/src/picked.clw"}));
    EXPECT_EQ(storedKind("/src/picked.clw"), 0) << "the button leaves the kind alone";
}

} // namespace
} // namespace vx::procedures::test
