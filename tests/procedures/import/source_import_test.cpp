// The source and text-file imports and the project run, over real files: what lands in the
// language file, the logs, the refusals, and the windows as the user meets them.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <tuple>

#include "engine/translation/typedengine.h"
#include "host/batch_run.h"
#include "platform/data/statements.h"
#include "platform/rtl/codepage.h"
#include "procedures/import/project_run.h"
#include "procedures/import/source_import.h"
#include "procedures/process/vxsmp.h"
#include "procedures/utility/vxsmu.h"
#include "tests/platform/data/damaged_file.h"
#include "tests/procedures/import/import_fixture.h"

namespace vx::procedures::test {
namespace {

// The source as real sources are written: CR LF, tabs, continuations with split literals,
// comments, escapes, repeats, doubled quotes, nested calls, a label spelled like a keyword.
const char* const kWindowSource =
    "Window WINDOW('Customers'),AT(,,200,100),FONT('Segoe UI',8),MSG('Pick one')\r\n"
    "\t\tPROMPT('&Name:'),AT(8,8),USE(?Prompt1)\r\n"
    "\tBUTTON('&Save'),TIP('Save the ' & |\r\n"
    "\t   'record')   ! a comment with 'quotes'\r\n"
    "  STRING('Don''t'),AT(1,1)\r\n"
    "  STRING('a!b')\r\n"
    "  STRING('Line<13,10>Two')\r\n"
    "  STRING('-{5}')\r\n"
    "  MESSAGE('Saved ' & FORMAT(d,@D4),'Caption')\r\n"
    "  MESSAGE('Sure?','',ICON:Question,BUTTON:Yes+BUTTON:No)\r\n"
    "  ENTRY(@n10.2),USE(x)\r\n"
    "  LIST,FORMAT('80L(2)|M~Customer''s Name~@s20@60R(2)|M~Total~@n10.2@')\r\n"
    "  PROMPT('last'),AT(|";

TEST_F(SourceImportTest, ASourceFileStoresWhatTheApplicationShows) {
    auto outcome = importSource(write("window.clw", kWindowSource));
    ASSERT_TRUE(outcome.run);
    EXPECT_EQ(outcome.tally.failed, 0);
    EXPECT_EQ(entries(file("App.ltf")),
              (Entries{
                  {"-----", "", "String"},
                  {"Caption", "", "String"},
                  {"Customer's Name", "", "LBoxFmt"},
                  {"Customers", "", "WinTitle"},
                  {"Don't", "", "String"},
                  {"Line\r\nTwo", "", "String"},
                  {"Name:", "N", "Text"},
                  {"Pick one", "", "Message"},
                  {"Save", "S", "Text"},
                  {"Save the record", "", "ToolTip"},
                  {"Saved", "", "String"}, // trailing blanks never count in the field
                  {"Sure?", "", "String"},
                  {"Total", "", "LBoxFmt"},
                  {"a!b", "", "String"},
                  {"last", "", "Text"},
              }));
    // Both logs: the file's name, and the number of lines read.
    EXPECT_EQ(ini("QZSM", "File", rtl::inWorkFolder("VXSM.LOG")), "window.clw");
    EXPECT_EQ(ini("QZSM", "Line", rtl::inWorkFolder("QZSM.LOG")), "13");
}

TEST_F(SourceImportTest, PicturesHotKeysUserLabelsAndTheToolbarGroupFollowTheirSettings) {
    const std::string source = "  ENTRY('@n10.2'),TIP('Tip')\n"
                               "  MYTEXT('&Hello')\n"
                               "  LIST,FORMAT('60R(2)|M~Total~@n10.2@')\n"
                               "  BUTTON('&Ok')\n";
    // The user's labels: MYTEXT collects texts, TIP collects nothing.
    {
        auto& labels = LABELS();
        data::CREATE(labels);
        data::OPEN(labels, data::mode::ReadWrite | data::mode::DenyNone);
        labels.CLEAR();
        labels.rec.LABEL = "MYTEXT";
        labels.rec.TYPE = "Text";
        data::ADD(labels);
        labels.CLEAR();
        labels.rec.LABEL = "TIP";
        labels.rec.FLAGS = 1;
        data::ADD(labels);
        data::CLOSE(labels);
    }
    PROJECTS().rec.FLAGS = 0x20;
    G_EXTRACTHOTKEYS = 0;
    importSource(write("a.clw", source));
    EXPECT_EQ(entries(file("App.ltf")), (Entries{{"&Hello", "", "Text"},
                                                 {"&Ok", "", "Text"},
                                                 {"@n10.2", "", "Picture"},
                                                 {"Total", "", "LBoxFmt"}}));

    // The toolbar's text group: every literal a tool tip, whatever label passed it (a tool tip
    // carries no hot key).
    G_LANGFILE = file("Toolbar.ltf");
    PROJECTS().rec.FLAGS = 0;
    G_EXTRACTHOTKEYS = 1;
    importSource(write("abtoolba.trn", source));
    EXPECT_EQ(
        entries(file("Toolbar.ltf")),
        (Entries{{"&Hello", "", "ToolTip"}, {"&Ok", "", "ToolTip"}, {"Total", "", "ToolTip"}}));
}

TEST_F(SourceImportTest, StringFileScanOnlyAndUnnamedTargets) {
    const std::string path =
        write("b.clw", "  STRING('It''s'),TIP('It''s')\n  MSG('<0Dh,0Ah>x')\n");
    auto outcome = importSource(path, 2);
    ASSERT_TRUE(outcome.run);
    EXPECT_EQ(outcome.tally.stored, 2); // the same text once, whatever its types
    {
        auto& strings = STRINGS();
        data::OPEN(strings, data::mode::ReadOnly | data::mode::DenyNone);
        std::vector<std::string> texts;
        data::SET(strings.key(vx::suitedata::STR_KSOURCE));
        for (data::NEXT(strings); rtl::ERRORCODE() == 0; data::NEXT(strings))
            texts.emplace_back(strings.rec.SOURCE.clip());
        data::CLOSE(strings);
        EXPECT_EQ(texts, (std::vector<std::string>{"\r\nx", "It's"}));
    }

    // Mode 3 reads and logs the file and makes no file.
    G_LANGFILE = file("None.ltf");
    outcome = importSource(path, 3);
    EXPECT_TRUE(outcome.run);
    EXPECT_EQ(outcome.tally.lines, 2);
    EXPECT_FALSE(fs::exists(file("None.ltf")));

    // A target without a name is refused before anything is read.
    G_LANGFILE = "";
    outcome = importSource(path, 1);
    EXPECT_FALSE(outcome.run);
    EXPECT_FALSE(outcome.targetError.empty());
}

TEST_F(SourceImportTest, LongLinesAndOddBytesNeitherCutNorBreakTheImport) {
    // A line far longer than a line record holds, its literal at the end; a byte 0 inside a
    // literal; a file ending without a line end; a lone CR.
    std::string source =
        "  STRING('" + std::string(40, 'x') + "')," + std::string(600, ' ') + "TIP('far out')\n";
    source += std::string("  STRING('nul") + '\0' + "byte')\r\r\n  MSG('end')";
    importSource(write("long.clw", source));
    EXPECT_EQ(entries(file("App.ltf")), (Entries{{"end", "", "Message"},
                                                 {"far out", "", "ToolTip"},
                                                 {std::string("nul") + '\0' + "byte", "", "String"},
                                                 {std::string(40, 'x'), "", "String"}}));
}

TEST_F(SourceImportTest, TextFilesStoreTheirTypedLines) {
    G_SOU = write("texts.tlf", "MenuItem=E&xit\r\n"
                               "text=Hello\r\n"
                               "String=Total; net\n"
                               "String= Total\n"
                               "String=\n"
                               "Caption=Hello\n"
                               "Hello\n"
                               "MENUITEMS=&File\n");
    auto outcome = vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::TextFile, 1);
    ASSERT_TRUE(outcome.run);
    EXPECT_EQ(entries(file("App.ltf")), (Entries{{" Total", "", "String"},
                                                 {"Exit", "x", "MenuItem"},
                                                 {"File", "F", "MenuItem"},
                                                 {"Hello", "", "Text"},
                                                 {"Total", "", "String"}}));

    G_EXTRACTHOTKEYS = 0;
    G_LANGFILE = file("Plain.ltf");
    vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::TextFile, 1);
    EXPECT_EQ(std::get<0>(entries(file("Plain.ltf")).at(2)), "E&xit");
}

// The engine knows the entry types in their own spelling only: a text file's type in another
// case is stored as the engine looks it up, or the translation would never reach the button.
TEST_F(SourceImportTest, ATextFileTypeInAnyCaseTranslatesWhatItNames) {
    G_SOU = write("buttons.tlf", "text=&Save\nMENUITEMS=E&xit\n");
    ASSERT_TRUE(vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::TextFile, 1).run);
    auto& ltf = LANGFILE();
    data::OPEN(ltf, data::mode::ReadWrite | data::mode::DenyNone);
    data::SET(ltf);
    for (data::NEXT(ltf); rtl::ERRORCODE() == 0; data::NEXT(ltf)) {
        ltf.rec.REPLACEMENT = ltf.rec.LOOKUP.clip() == "Save" ? "Speichern" : "Beenden";
        ltf.rec.REPHOTKEY = ltf.rec.LOOKUP.clip() == "Save" ? "S" : "B";
        data::PUT(ltf);
    }
    data::CLOSE(ltf);

    vx::engine::VXTYPCT engine;
    engine.INIT(vx::engine::ENGINE_Load | vx::engine::ENGINE_HotKeys, file("App.ltf"));
    EXPECT_EQ(engine.TRANSLATESTRING("&Save", vx::engine::TYPE_Text), "&Speichern");
    EXPECT_EQ(engine.TRANSLATESTRING("E&xit", vx::engine::TYPE_MenuItem), "&Beenden");
    engine.KILL();
}

TEST_F(SourceImportTest, TheProjectRunImportsItsRowsAndReportsWhatItCouldNotRead) {
    const std::string source = write("app.clw", "  PROMPT('&Name:')\n  BUTTON('&Cancel')\n");
    const std::string texts = write("more.tlf", "Text=&Name:\nString=Extra\n");
    addProject(1, "App", file("Run.ltf"));
    addProject(2, "Other", file("Other.ltf"));
    addRow(1, source, true);
    addRow(1, texts, false);
    addRow(1, file("missing.clw"), true);
    addRow(2, write("other.clw", "  STRING('Other')\n"), true);
    current(1);

    std::vector<std::string> shown;
    auto outcome =
        vxsmp::runProjectWithoutWindows([&](const vxsmp::RunEvent& e) { shown.push_back(e.file); });
    EXPECT_TRUE(outcome.error.empty()) << outcome.error;
    EXPECT_EQ(outcome.imported, 2u);
    ASSERT_EQ(outcome.unreadable.size(), 1u);
    EXPECT_NE(outcome.unreadable[0].find("missing.clw"), std::string::npos);
    EXPECT_FALSE(outcome.ok());
    EXPECT_FALSE(fs::exists(file("missing.clw"))) << "a missing file is never made";
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(entries(file("Run.ltf")),
              (Entries{{"Cancel", "C", "Text"}, {"Extra", "", "String"}, {"Name:", "N", "Text"}}));
    EXPECT_EQ(G_ISBATCH, 0);
    // Every visited row is logged under the time of its visit: rows of the same second share
    // a key, and the last of them (in file-name order) stands.
    std::ostringstream logText;
    logText << std::ifstream(rtl::inWorkFolder("QZSMLog.txt")).rdbuf();
    EXPECT_NE(logText.str().find("[Files Processed]"), std::string::npos);
    EXPECT_NE(logText.str().find("=more.tlf"), std::string::npos);
}

TEST_F(SourceImportTest, OnlyTaggedRowsAndAClearedFile) {
    addProject(1, "App", file("Run.ltf"), /*taggedOnly=*/1, /*clear=*/1);
    addRow(1, write("a.clw", "  STRING('A')\n"), true, 1);
    addRow(1, write("b.clw", "  STRING('B')\n"), true, 0);
    current(1);
    // An old entry that the cleared file loses.
    G_SOU = write("old.clw", "  STRING('Old')\n");
    G_LANGFILE = file("Run.ltf");
    vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::Source, 1);
    ASSERT_EQ(entries(file("Run.ltf")).size(), 1u);

    auto outcome = vxsmp::runProjectWithoutWindows();
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.imported, 1u);
    EXPECT_EQ(entries(file("Run.ltf")), (Entries{{"A", "", "String"}}));
}

TEST_F(SourceImportTest, AClearedFileThatAnotherProgramHoldsEndsTheRunBeforeAnyImport) {
    addProject(1, "App", file("Held.ltf"), 0, 1);
    addRow(1, write("a.clw", "  STRING('A')\n"), true);
    G_SOU = write("old.clw", "  STRING('Old')\n");
    G_LANGFILE = file("Held.ltf");
    vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::Source, 1);
    current(1);

    // Another handle holds the file and lets nobody write.
    data::RecordFile<vx::suitedata::LangFileRecord> other(vx::suitedata::langFileLayout(),
                                                          data::fixedName(file("Held.ltf")));
    data::OPEN(other, data::mode::ReadOnly | data::mode::DenyWrite);
    ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
    auto outcome = vxsmp::runProjectWithoutWindows();
    data::CLOSE(other);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_EQ(outcome.imported, 0u);
    EXPECT_EQ(entries(file("Held.ltf")), (Entries{{"Old", "", "String"}}));
}

TEST_F(SourceImportTest, TheCommandLineRunsANamedProjectAndFailsOnAFileItCannotRead) {
    addProject(1, "Sample", file("Sample.ltf"));
    addRow(1, write("app.clw", "  WINDOW('Main'),AT(0,0,10,10)\n  BUTTON('&OK')\n"), true);
    current(1);
    std::ostringstream out, err;
    EXPECT_EQ(vx::host::runProjectBatch("sample", out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find("[1/1] " + file("app.clw")), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 files imported, 2 lines read, 2 entries added"), std::string::npos)
        << out.str();
    EXPECT_EQ(entries(file("Sample.ltf")),
              (Entries{{"Main", "", "WinTitle"}, {"OK", "O", "Text"}}));

    addRow(1, file("gone.clw"), true);
    current(1);
    std::ostringstream out2, err2;
    EXPECT_EQ(vx::host::runProjectBatch("Sample", out2, err2), 1);
    EXPECT_NE(err2.str().find("gone.clw"), std::string::npos) << err2.str();

    std::ostringstream out3, err3;
    EXPECT_EQ(vx::host::runProjectBatch("Nothing", out3, err3), 2);
}

// --- The command line, as the user types it ------------------------------------------------

// Only the files imported are numbered; every other row is named with the reason it is not
// imported: not tagged, no file name, a folder, a pipe or a device (which are never read:
// a pipe would block and a device never end, while the run holds the language file).
TEST_F(CommandLineTest, EachRowNotImportedIsNamedWithItsReason) {
    addProject(1, "Rows", file("Rows.ltf"), /*taggedOnly=*/1);
    const std::string app = write("app.clw", "  STRING('App')\n");
    const std::string untagged = write("untagged.clw", "  STRING('Untagged')\n");
    fs::create_directory(file("folder.clw"));
    ASSERT_EQ(::mkfifo(file("pipe.clw").c_str(), 0600), 0);
    addRow(1, "", true, 1);
    addRow(1, "/dev/zero", true, 1);
    addRow(1, app, true, 1);
    addRow(1, file("folder.clw"), true, 1);
    addRow(1, file("pipe.clw"), true, 1);
    addRow(1, untagged, true, 0);

    const ProgramRun run = runProject("Rows");
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_EQ(run.out.find("] \n"), std::string::npos) << "no line for a row without a name";
    EXPECT_NE(run.out.find("skipped: row 1 (no file name)\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[3/6] " + app + "\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("] " + untagged), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("skipped: " + untagged + " (not tagged)\n"), std::string::npos)
        << run.out;
    for (const std::string& name : {std::string("/dev/zero"), file("pipe.clw")}) {
        EXPECT_EQ(run.out.find("] " + name), std::string::npos) << run.out;
        EXPECT_NE(run.err.find("not read, skipped: " + name +
                               ": not a regular file (a pipe, socket or device): not read"),
                  std::string::npos)
            << run.err;
    }
    EXPECT_NE(run.err.find("not read, skipped: " + file("folder.clw") + ": a folder, not a file"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("1 files imported, 1 lines read, 1 entries added"), std::string::npos)
        << run.out;
    EXPECT_EQ(entries(file("Rows.ltf")), (Entries{{"App", "", "String"}}));
}

// The name as the terminal writes it (UTF-8) finds the project stored in the code page, and
// what is printed is UTF-8 again.
TEST_F(CommandLineTest, ANonAsciiProjectNameRunsAndPrintsInUtf8) {
    addProject(1, rtl::codePage().fromUtf8("Grüße"), file("Gruesse.ltf"));
    addRow(1, write("app.clw", "  STRING('Grüß Gott')\n"), true);
    const ProgramRun run = runProject("Grüße");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Project Grüße into"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
}

// A disk that fills up while the run's batch is written, and a file-size limit (ulimit -f)
// met there, whose signal would end the program: either way the batch is rolled back whole,
// and the summary says that none of its entries is in the file, and why.
TEST_F(CommandLineTest, ABatchThatCannotBeWrittenCountsItsEntriesAsNotStored) {
    std::string source;
    for (int i = 0; i < 3000; ++i)
        source += "  STRING('Entry " + std::to_string(i) + " " + std::string(150, 'x') + "')\n";
    addRow(1, write("big.clw", source), true);
    G_SOU = write("old.clw", "  STRING('Old')\n");
    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "a full disk" : "a file-size limit");
        const std::string name = fullDisk ? "Full" : "Limited";
        addProject(fullDisk ? 1 : 2, name, file(name + ".ltf"));
        if (!fullDisk) addRow(2, file("big.clw"), true);
        G_LANGFILE = file(name + ".ltf");
        vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::Source, 1);
        const auto size = fs::file_size(file(name + ".ltf"));
        const ProgramRun run = runProject(name, 60, [size, fullDisk] {
            // No file may grow more than 64 KB: a full disk ignores the signal a file-size
            // limit sends, which the program itself must not die of.
            if (fullDisk) signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(size) + 64 * 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.out.find("1 files imported, 3000 lines read, 0 entries added"),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.err.find("3000 entries could not be stored: "), std::string::npos) << run.err;
        EXPECT_EQ(entries(file(name + ".ltf")), (Entries{{"Old", "", "String"}}));
    }
}

// A project that empties its language file first, where a pipe stands in the file's place:
// the run refuses it, names it, imports nothing and leaves the pipe.
TEST_F(CommandLineTest, ALanguageFileThatIsAPipeIsNeitherEmptiedNorReplaced) {
    ASSERT_EQ(::mkfifo(file("Pipe.ltf").c_str(), 0600), 0);
    addProject(1, "Piped", file("Pipe.ltf"), /*taggedOnly=*/0, /*clear=*/1);
    addRow(1, write("app.clw", "  STRING('App')\n"), true);
    const ProgramRun run = runProject("Piped");
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("a pipe, not a file"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("0 files imported, 0 lines read, 0 entries added"), std::string::npos)
        << run.out;
    EXPECT_TRUE(fs::is_fifo(file("Pipe.ltf")));
}

// A language file damaged as a copy cut one byte short or a broken index leaves it: the run
// refuses it as an invalid data file, imports nothing into it and leaves it as it was.
TEST_F(CommandLineTest, ADamagedLanguageFileIsRefusedAndLeftAsItWas) {
    std::string source;
    for (int i = 0; i < 400; ++i) source += "  STRING('Entry " + std::to_string(i) + "')\n";
    G_SOU = write("old.clw", source);
    write("app.clw", "  STRING('New')\n");
    const std::pair<const char*, std::function<bool(const std::string&)>> damages[] = {
        {"cut by one byte",
         [](const std::string& path) {
             auto bytes = vx::data::test::readBytes(path);
             vx::data::test::cutOneByte(bytes);
             vx::data::test::writeBytes(path, bytes);
             return true;
         }},
        {"its key's index out of order", vx::data::test::reverseIndexOrder},
    };
    int project = 0;
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        const std::string ltf = file("Damaged" + std::to_string(++project) + ".ltf");
        G_LANGFILE = ltf;
        vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::Source, 1);
        ASSERT_TRUE(damage(ltf));
        const auto before = vx::data::test::readBytes(ltf);
        addProject(project, "Damaged" + std::to_string(project), ltf);
        addRow(project, file("app.clw"), true);
        const ProgramRun run = runProject("Damaged" + std::to_string(project));
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.err.find("Invalid Data File"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find(", 0 entries added"), std::string::npos) << run.out;
        EXPECT_TRUE(vx::data::test::readBytes(ltf) == before) << "written into";
    }
}

// Another program writes the language file for longer than a write waits: the run says that
// it waits, and then imports everything in one batch.
TEST_F(CommandLineTest, ARunWaitsForAnotherProgramsBatchAndThenStreams) {
    addProject(1, "Busy", file("Busy.ltf"));
    std::string source;
    for (int i = 0; i < 50; ++i) source += "  STRING('Entry " + std::to_string(i) + "')\n";
    addRow(1, write("app.clw", source), true);
    G_SOU = write("old.clw", "  STRING('Old')\n");
    G_LANGFILE = file("Busy.ltf");
    vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::Source, 1);

    // The other program: a batch held open for 7 seconds.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        ::close(ready[0]);
        data::RecordFile<vx::suitedata::LangFileRecord> other(vx::suitedata::langFileLayout(),
                                                              data::fixedName(file("Busy.ltf")));
        data::OPEN(other, data::mode::ReadWrite | data::mode::DenyNone);
        data::STREAM(other);
        other.CLEAR();
        other.rec.LOOKUP = "Other";
        other.rec.ENTRYTYPE = "String";
        data::ADD(other);
        const char code = static_cast<char>(rtl::ERRORCODE());
        if (::write(ready[1], &code, 1) != 1) _exit(2);
        ::sleep(7);
        data::FLUSH(other);
        data::CLOSE(other);
        _exit(rtl::ERRORCODE() == 0 ? 0 : 3);
    }
    ::close(ready[1]);
    char code = -1;
    ASSERT_EQ(::read(ready[0], &code, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(code, 0);
    const ProgramRun run = runProject("Busy");
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Waiting for " + file("Busy.ltf") + ": another program is writing it"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("50 entries added"), std::string::npos) << run.out;
    EXPECT_EQ(entries(file("Busy.ltf")).size(), 52u);
}

// The source manager's key rebuild keeps the language file open and lets nobody else write it
// until its window closes: the run refuses at once and says who holds the file.
TEST_F(CommandLineTest, ALanguageFileHeldOpenByTheSourceManagerIsNamedAsHeld) {
    addProject(1, "Held", file("Held.ltf"));
    addRow(1, write("app.clw", "  STRING('New')\n"), true);
    G_SOU = write("old.clw", "  STRING('Old')\n");
    G_LANGFILE = file("Held.ltf");
    vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::Source, 1);
    data::RecordFile<vx::suitedata::LangFileRecord> rebuilt(vx::suitedata::langFileLayout(),
                                                            data::fixedName(file("Held.ltf")));
    data::OPEN(rebuilt, data::mode::ReadWrite | data::mode::DenyWrite);
    ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();

    const ProgramRun run = runProject("Held");
    data::CLOSE(rebuilt);
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("Access Denied (" + file("Held.ltf") + ")"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("another program holds the file open"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("source manager"), std::string::npos) << run.err;
    EXPECT_EQ(entries(file("Held.ltf")), (Entries{{"Old", "", "String"}}));
}

// --- The windows ------------------------------------------------------------------------------

class ImportWindowTest : public SourceImportTest {
protected:
    // Lets the progress window's timer run until the import's windows have closed.
    void runToEnd() {
        for (int i = 0; i < 200 && driver.findWindow("PRO:ImportSource"); ++i)
            driver.advanceClock(1);
    }
};

TEST_F(ImportWindowTest, CancelInTheFileDialogStoresAndCreatesNothing) {
    write("c.clw", "  STRING('C')\n");
    driver.expectFileDialog(std::nullopt);
    start([] { vxsmp::PRO_ImportSource(1); });
    driver.join();
    EXPECT_FALSE(fs::exists(file("App.ltf")));
    EXPECT_EQ(G_TXTISUSED, 0);
    EXPECT_EQ(ini("QZSM", "File", rtl::inWorkFolder("VXSM.LOG")), "<missing>");
}

TEST_F(ImportWindowTest, AnUnreadableFileOffersRetryAndAReadOnlyFileImports) {
    const std::string readOnly = write("ro.clw", "  STRING('Read only')\n");
    ::chmod(readOnly.c_str(), 0444);
    driver.expectFileDialog(file("nothere.clw"));
    driver.expectMessage(rtl::BUTTON_RETRY, "An error occured opening this file||2 File Not Found");
    driver.expectFileDialog(readOnly);
    start([] { vxsmp::PRO_ImportSource(1); });
    runToEnd();
    driver.join();
    EXPECT_EQ(G_TXTISUSED, 1);
    EXPECT_EQ(entries(file("App.ltf")), (Entries{{"Read only", "", "String"}}));
    ASSERT_FALSE(driver.messages().empty());
    EXPECT_EQ(driver.messages().front().caption, "File Open Error");
}

TEST_F(ImportWindowTest, TheProjectRunAsksForTheProjectFirstAndImportsOnlyOnOk) {
    addProject(1, "App", file("Run.ltf"));
    addRow(1, write("app.clw", "  PROMPT('&Name:')\n"), true);
    addRow(1, write("more.tlf", "String=Extra\n"), false);
    current(1);
    // As the project browse calls it: the project is the current record of its thread.
    std::uint32_t flags = 0;
    auto run = [this, &flags] {
        current(1);
        vxsmp::PRO_FileListP();
        flags = PROJECTS().rec.FLAGS;
    };

    // The form cancelled: nothing opened, nothing written, no log.
    start(run);
    ui::WindowId form = driver.window("UT:ProF");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(text(form, "?PRO:PROJECT"), "App");
    press(form, "?CANCEL");
    driver.join();
    EXPECT_FALSE(fs::exists(file("Run.ltf")));
    EXPECT_FALSE(fs::exists(rtl::inWorkFolder("QZSMLog.txt")));

    // Confirmed, with pictures asked for: the form stores the flag, the run imports both rows.
    start(run);
    form = driver.window("UT:ProF");
    ASSERT_NE(form, 0u);
    press(form, "?EXTRACTPICTURES");
    press(form, "?OK");
    for (int i = 0; i < 400 && driver.findWindow("PRO:FileListP"); ++i) driver.advanceClock(1);
    driver.join();
    EXPECT_EQ(entries(file("Run.ltf")), (Entries{{"Extra", "", "String"}, {"Name:", "N", "Text"}}));
    EXPECT_EQ(flags, 0x20u);
    EXPECT_TRUE(driver.messages().empty());
}

// Cancel in the run's own window ends the run: no further row is imported. Cancel in the
// import window of one of its rows ends that import only: the run goes on with the next row,
// and says at its end which import was cancelled.
TEST_F(ImportWindowTest, CancelInTheRunEndsItAndCancelInOneFileEndsOnlyThatFile) {
    addProject(1, "App", file("Run.ltf"));
    addRow(1, write("app.clw", "  PROMPT('&Name:')\n"), true);
    addRow(1, write("more.tlf", "String=Extra\n"), false);
    addRow(1, write("zlast.tlf", "String=Last\n"), false);
    // Were the run to go on, its timer would import the rows left.
    auto endRun = [this] {
        for (int i = 0; i < 200 && driver.findWindow("PRO:FileListP"); ++i) driver.advanceClock(1);
        driver.join();
    };
    startRunInItsWindow();
    ui::WindowId progress = driver.window("PRO:FileListP");
    ASSERT_NE(progress, 0u);
    EXPECT_EQ(text(progress, "?Progress:UserString"), "App");
    press(progress, "?Progress:Cancel");
    endRun();
    EXPECT_EQ(driver.findWindow("PRO:FileListP"), nullptr);
    EXPECT_EQ(entries(file("Run.ltf")), Entries{});

    // The first row imports; the second row's import is cancelled before it reads a line; the
    // third row imports.
    startRunInItsWindow();
    for (int i = 0; i < 200 && !driver.findWindow("PRO:SouP"); ++i) driver.advanceClock(1);
    ui::WindowId textImport = driver.window("PRO:SouP");
    ASSERT_NE(textImport, 0u);
    driver.expectMessage(rtl::BUTTON_OK,
                         "The import of these files was cancelled:|" + file("more.tlf"));
    press(textImport, "?Progress:Cancel");
    endRun();
    EXPECT_EQ(driver.findWindow("PRO:FileListP"), nullptr);
    EXPECT_EQ(entries(file("Run.ltf")), (Entries{{"Last", "", "String"}, {"Name:", "N", "Text"}}));
}

TEST(ExtractHotKey, TakesTheHotKeyOnlyWhenAsked) {
    rtl::String<20> text("&Save");
    rtl::String<1> key;
    G_EXTRACTHOTKEYS = 1;
    EXPECT_EQ(
        vxsmu::UT_ExtractHotKey(std::span<char>(text.data(), 20), std::span<char>(key.data(), 1)),
        1);
    EXPECT_EQ(text.clip(), "Save");
    EXPECT_EQ(key.clip(), "S");
    rtl::String<20> plain("Save");
    EXPECT_EQ(
        vxsmu::UT_ExtractHotKey(std::span<char>(plain.data(), 20), std::span<char>(key.data(), 1)),
        0);
    G_EXTRACTHOTKEYS = 0;
    rtl::String<20> off("&Save");
    EXPECT_EQ(
        vxsmu::UT_ExtractHotKey(std::span<char>(off.data(), 20), std::span<char>(key.data(), 1)),
        0);
    EXPECT_EQ(off.clip(), "&Save");
}

} // namespace
} // namespace vx::procedures::test
