/*
 * Writes and reads the test language files (type, string and dictionary records) and runs the
 * assistant program under the headless driver. The AssistantTest fixture gives each test its own
 * work, INI and start folders and starts the program on the driver's thread. Helpers reach its
 * windows, menus, status zones and vxta.INI settings. exitProgram or the destructor must end each
 * run, so the program's thread is joined before the fixture goes.
 */
#include "tests/assistant/assistant_fixture.h"

#include "platform/data/dictionary_owner.h"
#include "platform/data/file.h"

namespace vxta::test {

namespace {

template <class Record, class Fill>
void writeFile(const data::Layout& layout, const std::string& path, const std::vector<Entry>& es,
               Fill fill) {
    data::RecordFile<Record> f(layout, data::fixedName(path));
    f.CREATE();
    // ASSERT_EQ returns from this helper only, not from the calling test.
    ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
    f.OPEN();
    // One transaction for the whole file: a long one is written in a blink.
    f.STREAM();
    for (const Entry& e : es) {
        f.CLEAR();
        fill(f.rec, e);
        f.ADD();
        ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
    }
    f.FLUSH();
    f.CLOSE();
}

} // namespace

void writeTypeFile(const std::string& path, const std::vector<Entry>& entries) {
    writeFile<TypRecord>(typLayout(), path, entries, [](TypRecord& r, const Entry& e) {
        r.LOOKUP = e.lookup;
        r.REPLACEMENT = e.replacement;
        r.ENTRYTYPE = e.type;
        r.LUHOTKEY = e.luHotKey;
        r.REPHOTKEY = e.repHotKey;
    });
}

void writeStringFile(const std::string& path, const std::vector<Entry>& entries) {
    writeFile<StrRecord>(strLayout(), path, entries, [](StrRecord& r, const Entry& e) {
        r.SOURCE = e.lookup;
        r.REPLACEMENT = e.replacement;
    });
}

void writeDictionary(const std::string& path, const std::vector<DctRecord>& records) {
    data::RecordFile<DctRecord> f(dctLayout(), data::fixedName(path),
                                  [] { return data::dictionaryOwner(); });
    f.CREATE();
    f.OPEN();
    for (const DctRecord& r : records) {
        f.rec = r;
        f.ADD();
    }
    f.CLOSE();
}

std::vector<Entry> readTypeFile(const std::string& path) {
    data::RecordFile<TypRecord> f(typLayout(), data::fixedName(path));
    // Read-only and deny-none, so a file the program still holds open can be read; a failed open
    // gives an empty list.
    f.OPEN(data::mode::ReadOnly | data::mode::DenyNone);
    std::vector<Entry> out;
    if (rtl::ERRORCODE() != 0) return out;
    // Records come back in key 0 order.
    f.SET(f.key(0));
    for (f.NEXT(); rtl::ERRORCODE() == 0; f.NEXT())
        out.push_back({std::string(f.rec.LOOKUP.clip()), std::string(f.rec.REPLACEMENT.clip()),
                       std::string(f.rec.ENTRYTYPE.clip()), std::string(f.rec.LUHOTKEY.clip()),
                       std::string(f.rec.REPHOTKEY.clip())});
    f.CLOSE();
    return out;
}

std::vector<Entry> readStringFile(const std::string& path) {
    data::RecordFile<StrRecord> f(strLayout(), data::fixedName(path));
    f.OPEN(data::mode::ReadOnly | data::mode::DenyNone);
    std::vector<Entry> out;
    if (rtl::ERRORCODE() != 0) return out;
    f.SET(f.key(0));
    for (f.NEXT(); rtl::ERRORCODE() == 0; f.NEXT())
        out.push_back({std::string(f.rec.SOURCE.clip()), std::string(f.rec.REPLACEMENT.clip()),
                       "String", "", ""});
    f.CLOSE();
    return out;
}

std::string fileBytes(const std::string& path) {
    // Returns the file's raw bytes; a missing file gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

AssistantTest::AssistantTest() {
    driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
    // The root is the directory of the fixture's folder; work, ini and started are kept under it.
    fs::path root = fs::path(folder.file("x")).parent_path();
    workDir = root / "work";
    iniDir = root / "ini";
    startDir = root / "started";
    fs::create_directories(startDir);
    oldCurrent_ = fs::current_path();
    // The program starts in startDir, so any file it writes with a relative path lands there, not
    // in the test's own directory.
    fs::current_path(startDir);
    // The environment variables point the program's work and INI folders into this test's root.
    setenv("VX_WORK_DIR", workDir.c_str(), 1);
    setenv("VX_INI_DIR", iniDir.c_str(), 1);
    ui::setResourceFolder(VXTA_ICON_DIR);
}

AssistantTest::~AssistantTest() {
    // A test that did not exit is closed through its frame and joined, so the program's thread
    // ends before the current directory is restored.
    if (running) {
        driver.close(frame());
        driver.join();
    }
    fs::current_path(oldCurrent_);
}

void AssistantTest::start(bool closeIt) {
    running = true;
    // The program runs on the driver's thread; its exit status is stored for exitProgram.
    driver.start([this] { status = ui::runProgram(vxtaProgram()); });
    // The About window opens at start-up; closeIt dismisses it so tests begin at the frame.
    if (closeIt) closeAbout();
}

void AssistantTest::closeAbout() {
    ui::WindowId about = driver.window("About");
    driver.press(about, driver.control(about, "?CONTINUEBUTTON"));
}

int AssistantTest::exitProgram() {
    pressMenu("E&xit");
    driver.join();
    running = false;
    return status;
}

ui::WindowId AssistantTest::frame() {
    return driver.window("P1$APPFRAME");
}

ui::WindowId AssistantTest::editor() {
    return driver.window("EditLangFile");
}

std::string AssistantTest::setting(std::string_view key, std::string_view section) {
    // "<missing>" as the default tells an absent key apart from an empty value.
    return rtl::GETINI(section, key, "<missing>", "vxta.INI");
}

void AssistantTest::putSetting(std::string_view key, std::string_view value,
                               std::string_view section) {
    rtl::PUTINI(section, key, value, "vxta.INI");
}

void AssistantTest::openLanguageFile(const std::string& path) {
    driver.expectFileDialog(path);
    pressMenu("&Open Language File");
}

std::string AssistantTest::startEditing(const std::vector<Entry>& entries) {
    // The language file is written beside the work folder, not inside it.
    const std::string path = (workDir.parent_path() / "app.ltf").string();
    writeTypeFile(path, entries);
    start();
    openLanguageFile(path);
    return path;
}

void AssistantTest::filterOn(ui::WindowId window, const std::string& text) {
    driver.press(window, driver.control(window, "?FILTERBTN"));
    ui::WindowId f = driver.window("UT:FilterWindow");
    driver.type(f, driver.control(f, "?L:FILTER"), text);
    // The filter window's OK button is looked up by the equate "OK", with no question mark.
    driver.press(f, driver.control(f, "OK"));
}

std::string AssistantTest::filterButton(ui::WindowId window) {
    return driver.text(window, driver.control(window, "?FILTERBTN"));
}

std::string AssistantTest::zone(int number) {
    // Status zone `number` of the frame's status bar.
    return driver.property(frame(), 0, ui::PROP_StatusText, number);
}

} // namespace vxta::test
