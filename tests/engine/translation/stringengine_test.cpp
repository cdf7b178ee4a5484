// The string engine: the lookup rule, loading, collecting and exporting untranslated texts,
// the open log and the engine's bindings.
#include "engine/translation/stringengine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/data/view.h"
#include "tests/engine/engine_files_support.h"
#include "tests/engine/engine_test_folder.h"

namespace vx::engine::test {
namespace {

using V = std::vector<StringEntry>;

// Each test gets a fresh, unstarted string engine. Its files go into the fixture's folder through
// file().
class StringEngineTest : public EngineFolderTest {
protected:
    VXSTRCT engine;
};

TEST_F(StringEngineTest, LookupIsExactOnTheFirst255CharactersWithoutTrailingBlanks) {
    engine.INIT(0);
    // The first 255 characters match the third entry's key, so the differing tails are ignored.
    const std::string longText = std::string(255, 'x') + "tail beyond the key";
    ASSERT_EQ(engine.ADDTRANSLATION("Open", "Öffnen"), 0);
    ASSERT_EQ(engine.ADDTRANSLATION(" Lead", "Führend"), 0);
    ASSERT_EQ(engine.ADDTRANSLATION(std::string(255, 'x') + "other tail", "Lang"), 0);
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"Open", "Öffnen"},
        {"Open   ", "Öffnen"},    // trailing blanks do not count
        {" Open", " Open"},       // leading blanks do
        {"open", "open"},         // and case
        {"Lead", "Lead"},         // the stored key has its leading blank
        {" Lead", "Führend"},     //
        {longText, "Lang"},       // only the first 255 characters are the key
        {"", ""},                 //
        {"    ", ""},             // a blank text is empty
        {"Missing  ", "Missing"}, // not found: clipped
    };
    // Traced: "Open   " loses its trailing blanks and matches "Open". " Open" keeps its leading
    // blank and misses, so it comes back unchanged. A blank text clips to "".
    for (const Case& c : cases) EXPECT_EQ(engine.TRANSLATESTRING(c.text), c.expected) << c.text;
    // A long text that is not found comes back whole.
    const std::string longMiss = std::string(300, 'y') + "  ";
    // A miss is never cut to the 255-character key; only its trailing blanks go.
    EXPECT_EQ(engine.TRANSLATESTRING(longMiss), std::string(300, 'y'));
}

TEST_F(StringEngineTest, AddingTwiceKeepsTheSecondAndABlankTranslationIsRefused) {
    engine.INIT(0);
    EXPECT_EQ(engine.ADDTRANSLATION("Save", "Sichern"), 0);
    EXPECT_EQ(engine.ADDTRANSLATION("Save", "Speichern  "), 0);
    // A blank translation returns 1 and keeps "Speichern", which the second add stored with its
    // trailing blanks clipped.
    EXPECT_EQ(engine.ADDTRANSLATION("Save", "   "), 1);
    EXPECT_EQ(engine.TRANSLATESTRING("Save"), "Speichern");
    VXSTRCT never;
    // Before INIT there is no table: adding fails, yet the lookup still clips.
    EXPECT_EQ(never.ADDTRANSLATION("Save", "Sichern"), 1) << "no table before INIT";
    EXPECT_EQ(never.TRANSLATESTRING("Save "), "Save");
}

TEST_F(StringEngineTest, MergeFillsThePlaceholdersOfTheTranslation) {
    engine.INIT(0);
    engine.ADDTRANSLATION("File %1 has %2 rows", "Datei %1 hat %2 Zeilen");
    EXPECT_EQ(engine.MERGE("File %1 has %2 rows", "a.ltf", "3"), "Datei a.ltf hat 3 Zeilen");
    EXPECT_EQ(engine.MERGE("File %1 has %2 rows"), "Datei  hat  Zeilen");
    EXPECT_EQ(engine.MERGE("%1 and %1", "x"), "x and %1");
    // A later placeholder inside an earlier value is filled in its turn.
    EXPECT_EQ(engine.MERGE("%1 %2", "<%2>", "two"), "<two> %2");
}

// With flags 0, TRANSLATESTRING only clips. Nothing is queued, LOAD, BUILD and KILL create no
// default file, and the log shows no open.
TEST_F(StringEngineTest, FlagsZeroTranslatesNothingRecordsNothingAndTouchesNoFile) {
    engine.INIT(0);
    EXPECT_EQ(engine.INITIALIZED, 1);
    EXPECT_EQ(engine.TRANSLATESTRING("Open  "), "Open");
    EXPECT_EQ(engine.NOTFOUNDQ->size(), 0u);
    engine.LOAD();
    engine.BUILD();
    engine.KILL();
    EXPECT_FALSE(exists("QZVX_.STR"));
    EXPECT_EQ(lastOpen(), "<none>");
}

TEST_F(StringEngineTest, LoadSkipsBlankTranslationsAndTheExportAddsOnlyNewTexts) {
    const std::string path = file("app.str");
    writeStrings(path, {{"Open", "Öffnen"}, {"Close", ""}});
    engine.INIT(ENGINE_Load | ENGINE_Export, path);
    EXPECT_EQ(engine.TRANSLATESTRING("Open"), "Öffnen");
    EXPECT_EQ(engine.TRANSLATESTRING("Close"), "Close"); // in the file but untranslated
    EXPECT_EQ(engine.TRANSLATESTRING("OPEN"), "OPEN");   // another key for the lookup
    EXPECT_EQ(engine.TRANSLATESTRING("New"), "New");
    EXPECT_EQ(engine.TRANSLATESTRING("New  "), "New");
    // "Close" (untranslated in the file), "OPEN" and "New" are queued. "New  " clips to the same
    // key as "New", so it is counted once.
    EXPECT_EQ(engine.NOTFOUNDQ->size(), 3u);
    engine.KILL();
    // KILL clears INITIALIZED.
    EXPECT_EQ(engine.INITIALIZED, 0);
    // "Close" is there already, "OPEN" collides with "Open" under the file's case-insensitive
    // key: neither is added again.
    EXPECT_EQ(readStrings(path), (V{{"Close", ""}, {"New", ""}, {"Open", "Öffnen"}}));
}

TEST_F(StringEngineTest, ExportFlagAloneCollectsWithoutLoading) {
    const std::string path = file("collect.str");
    writeStrings(path, {{"Open", "Öffnen"}});
    engine.INIT(ENGINE_Export, path);
    // Without ENGINE_Load the file's translation is not used. Export still keeps the existing
    // entry and adds only "Cancel".
    EXPECT_EQ(engine.TRANSLATESTRING("Open"), "Open");
    EXPECT_EQ(engine.TRANSLATESTRING("Cancel"), "Cancel");
    engine.KILL();
    EXPECT_EQ(readStrings(path), (V{{"Cancel", ""}, {"Open", "Öffnen"}}));
}

TEST_F(StringEngineTest, ASecondInitExportsWhatTheFirstCollected) {
    const std::string path = file("twice.str");
    engine.INIT(ENGINE_Export, path);
    engine.TRANSLATESTRING("First");
    engine.INIT(ENGINE_Export, path);
    // The second INIT exported "First" and left an empty queue.
    EXPECT_EQ(engine.NOTFOUNDQ->size(), 0u);
    engine.TRANSLATESTRING("Second");
    // FREE empties the queue, so KILL writes nothing more.
    engine.FREE(); // dropped without export
    engine.KILL();
    EXPECT_EQ(readStrings(path), (V{{"First", ""}}));
}

TEST_F(StringEngineTest, AMissingFileIsCreatedAndEveryOpenIsLogged) {
    // Load without a path creates the default file in the current folder and logs its path
    // followed by a colon.
    engine.INIT(ENGINE_Load);
    ASSERT_TRUE(exists("QZVX_.STR")) << "the default file in the current directory";
    // The INI file keeps no blanks at the end of a value.
    EXPECT_EQ(lastOpen(), file("QZVX_.STR") + ":");
    engine.LOAD();
    EXPECT_EQ(lastOpen(), "None: " + file("QZVX_.STR"));
    engine.SETFILE(file("missing/folder/x.str"));
    engine.LOAD();
    // A path in a missing folder is logged as the path, ": ", and then a non-empty error text.
    EXPECT_EQ(lastOpen().rfind(file("missing/folder/x.str") + ": ", 0), 0u);
    EXPECT_GT(lastOpen().size(), file("missing/folder/x.str").size() + 2) << "with the error text";
}

// The whole file as raw bytes, or "" when it cannot be opened.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST_F(StringEngineTest, TheOpenLogGoesToTheWorkingFolder) {
    const std::string work = file("work");
    ::setenv("VX_WORK_DIR", work.c_str(), 1);
    engine.INIT(ENGINE_Load);
    EXPECT_TRUE(exists("work/QZVXErr.LOG"));
    EXPECT_FALSE(exists("QZVXErr.LOG")) << "nothing in the folder the program started from";
}

TEST_F(StringEngineTest, TheOpenLogIsMadeWithTheUmasksPermissions) {
    const std::string work = file("work");
    ::setenv("VX_WORK_DIR", work.c_str(), 1);
    const mode_t saved = ::umask(002);
    engine.INIT(ENGINE_Load);
    ::umask(saved);
    struct stat st {};
    ASSERT_EQ(::stat((work + "/QZVXErr.LOG").c_str(), &st), 0);
    // With umask 002, mode 0664 means the file was requested as 0666, so the umask alone decides.
    EXPECT_EQ(st.st_mode & 07777, 0664u) << "others may read it, as any new file of the user's";
}

TEST_F(StringEngineTest, TheOpenLogNeverWritesThroughALinkSomeoneElsePlanted) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    const std::string victim = file("victim.txt");
    std::ofstream(victim, std::ios::binary) << "precious\n";
    // Under the log's name in the folder the program started from and in the working folder.
    const std::string work = file("work");
    std::filesystem::create_directories(work);
    ::setenv("VX_WORK_DIR", work.c_str(), 1);
    for (const std::string& link : {file("QZVXErr.LOG"), work + "/QZVXErr.LOG"}) {
        ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
        // Both links are handed to uid 65534 so that their owner differs from root, which runs
        // this test.
        ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
    }
    engine.INIT(ENGINE_Load);
    EXPECT_EQ(readText(victim), "precious\n");
}

// A link the user owns is followed: the log lands in kept.log and the link itself stays.
TEST_F(StringEngineTest, TheOpenLogWritesThroughTheUsersOwnLink) {
    const std::string kept = file("kept.log");
    std::ofstream(kept, std::ios::binary) << "";
    ASSERT_EQ(::symlink(kept.c_str(), file("QZVXErr.LOG").c_str()), 0);
    engine.INIT(ENGINE_Load);
    EXPECT_NE(readText(kept).find("File Open Error="), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(file("QZVXErr.LOG")));
}

TEST_F(StringEngineTest, ThePathOfAnEmptyEngineIsLoadedByItsOwnDeclaration) {
    // The host's "SETFILE, FREE, LOAD" on an engine bound with flags 0.
    const std::string path = file("suite.str");
    writeStrings(path, {{"Open", "Öffnen"}});
    engine.INIT(0);
    engine.LOAD(); // no file, no path: nothing
    EXPECT_EQ(lastOpen(), "<none>");
    engine.SETFILE(path);
    engine.FREE();
    engine.LOAD();
    // Only after SETFILE, FREE and LOAD does the engine hold the file's translation.
    EXPECT_EQ(engine.TRANSLATESTRING("Open"), "Öffnen");
    engine.TRANSLATESTRING("Unknown");
    engine.KILL(); // flags 0: nothing exported
    EXPECT_EQ(readStrings(path), (V{{"Open", "Öffnen"}}));
}

TEST_F(StringEngineTest, APathLongerThanTheNameVariableIsRefusedNotCut) {
    std::string longPath = file(std::string(300, 'a') + ".str");
    // The path exceeds the engine's name variable and is refused whole. The open fails with an
    // error, and afterwards only the log is in the folder.
    engine.INIT(ENGINE_Load | ENGINE_Export, longPath);
    EXPECT_EQ(lastOpen().rfind(longPath + ": ", 0), 0u);
    EXPECT_GT(lastOpen().size(), longPath.size() + 2);
    engine.TRANSLATESTRING("Text");
    engine.KILL();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"QZVXErr.LOG"}) << "no file under a cut name";
}

TEST_F(StringEngineTest, BindsToACallersFileAndExportsIntoIt) {
    const std::string path = file("caller.str");
    writeStrings(path, {{"Yes", "Ja"}});
    data::RecordFile<StringFileRecord> f(stringFileLayout(), data::fixedName(path));
    data::View view(f);
    // The engine works through the caller's view and file, reading and writing the SOURCE and
    // REPLACEMENT fields of its record.
    engine.INIT(view, f, f.rec.SOURCE, f.rec.REPLACEMENT, ENGINE_Load | ENGINE_Export);
    EXPECT_EQ(engine.TRANSLATESTRING("Yes"), "Ja");
    EXPECT_EQ(engine.TRANSLATESTRING("No"), "No");
    engine.KILL();
    EXPECT_EQ(readStrings(path), (V{{"No", ""}, {"Yes", "Ja"}}));
    // BUILD after KILL rebuilds the keys and leaves the records as they were.
    engine.BUILD(); // keys rebuilt; the file stays as it was
    EXPECT_EQ(readStrings(path), (V{{"No", ""}, {"Yes", "Ja"}}));
}

} // namespace
} // namespace vx::engine::test
