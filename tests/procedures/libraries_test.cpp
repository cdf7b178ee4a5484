// The three procedure libraries: their load and unload order, their exports, what loading
// does to VXTrn, and the INIT and KILL exports.
#include <cstdio>
#include <set>

#include "platform/abc/error_class.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/process/vxsmp.h"
#include "procedures/utility/vxsmu.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

// Runs `command` through a shell and returns its standard output line by line without the
// newlines; it returns an empty list if popen fails, and a nonzero exit status fails the test.
std::vector<std::string> linesOf(const std::string& command) {
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    char buffer[1024];
    // fgets reads at most 1023 characters at a time, so a longer output line would end up as
    // several entries.
    while (fgets(buffer, sizeof buffer, pipe)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return lines;
}

// The five steps one library reports while loading, in order; `ini` is the INI file name its INI
// object reports.
std::vector<std::string> libraryLoad(const std::string& name, const std::string& ini) {
    return {name + ": error object", name + ": INI object " + ini, name + ": references",
            name + ": fuzzy matcher", name + ": VXTrn bound"};
}
// The four unload steps, in the reverse order of the corresponding load steps; there is no unload
// step for references.
std::vector<std::string> libraryUnload(const std::string& name) {
    return {name + ": unload: fuzzy matcher", name + ": unload: translator",
            name + ": unload: INI object", name + ": unload: error object"};
}

TEST(ProcedureLibrariesTest, LoadInDependencyOrderAndUnloadInReverse) {
    std::vector<std::string> lines = linesOf(VXSM_LIBRARIES_PROBE);
    // The data library's own steps come first and last; the procedure libraries between.
    std::vector<std::string> procedureSteps;
    // rfind(prefix, 0) == 0 is a starts-with test; only lines from the three libraries and the
    // "running" marker are kept, so the data library's own lines drop out.
    for (const auto& line : lines)
        if (line.rfind("vxsmu", 0) == 0 || line.rfind("vxsmp", 0) == 0 ||
            line.rfind("vxsmb", 0) == 0 || line == "running")
            procedureSteps.push_back(line);
    std::vector<std::string> expected;
    // Expected load order is vxsmu, vxsmp, vxsmb, each with its own INI name; the unload loop
    // below runs the names in reverse.
    for (auto [name, ini] :
         {std::pair{"vxsmu", "VXSMU.INI"}, {"vxsmp", "vxsmp.INI"}, {"vxsmb", "vxsmb.INI"}})
        for (auto& s : libraryLoad(name, ini)) expected.push_back(s);
    expected.push_back("running");
    for (const char* name : {"vxsmb", "vxsmp", "vxsmu"})
        for (auto& s : libraryUnload(name)) expected.push_back(s);
    EXPECT_EQ(procedureSteps, expected);
    // Asserted before front() and back() are called, because both are undefined on an empty
    // vector.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "load: file managers") << "the data library loads first";
    EXPECT_EQ(lines.back(), "unload: file managers destroyed") << "and unloads last";
}

// The procedures each library exports, as the dynamic symbol table names them.
std::set<std::string> exportsOf(const std::string& library, const std::string& space) {
    // A set, so the comparison ignores nm's output order.
    std::set<std::string> names;
    for (const auto& line : linesOf("nm -D -C --defined-only '" + library + "'")) {
        // " T " marks a defined code symbol; only names inside `space::` are collected, so symbols
        // in other namespaces never reach the set.
        const auto at = line.find(" T " + space + "::");
        if (at == std::string::npos) continue;
        // Skipping the three characters of " T " keeps the qualified name, e.g. "0000000000001a40
        // T vxsmb::ProB()" gives "vxsmb::ProB()".
        names.insert(line.substr(at + 3));
    }
    return names;
}

TEST(ProcedureLibrariesTest, EachLibraryExportsItsListAndNothingElse) {
    // The demangled parameter list shared by all three INIT exports: an error-object pointer and
    // an IniClass pointer.
    const std::string init = "(vx::engine::QZErrorClassT<vx::engine::VXTYPPICCT, "
                             "vx::engine::QZErrorClassT<vx::engine::VXTYPCT, "
                             "vx::engine::QZSTRERRORCLASS> >*, vx::abc::IniClass*)";
    // This is how the demangler prints std::span<char> with dynamic extent on a 64-bit size_t.
    const std::string text = "std::span<char, 18446744073709551615ul>";
    EXPECT_EQ(exportsOf(VXSMB_LIBRARY, "vxsmb"),
              (std::set<std::string>{"vxsmb::VXSMB_INIT" + init, "vxsmb::VXSMB_KILL()",
                                     "vxsmb::BrowseLabels()", "vxsmb::AboutIRF()",
                                     "vxsmb::BrowseLTF()", "vxsmb::ProB()", "vxsmb::FileListB()",
                                     "vxsmb::DeleteTaggedFileList()", "vxsmb::CtlF()",
                                     "vxsmb::BrowseDictFile()", "vxsmb::BrowseCODES()"}));
    EXPECT_EQ(
        exportsOf(VXSMP_LIBRARY, "vxsmp"),
        (std::set<std::string>{
            "vxsmp::VXSMP_INIT" + init, "vxsmp::VXSMP_KILL()", "vxsmp::PRO_CopyLangFile()",
            "vxsmp::PRO_FileListP()", "vxsmp::PRO_TranslatePictures()", "vxsmp::PRO_Convert()",
            "vxsmp::PRO_GrpTo(unsigned char, unsigned char, "
            "std::optional<std::basic_string_view<char, std::char_traits<char> > >, "
            "std::optional<std::basic_string_view<char, std::char_traits<char> > >)",
            "vxsmp::PRO_SelectCodes()", "vxsmp::PRO_ImportSource(unsigned char)"}));
    EXPECT_EQ(exportsOf(VXSMU_LIBRARY, "vxsmu"),
              (std::set<std::string>{
                  "vxsmu::VXSMU_INIT" + init, "vxsmu::VXSMU_KILL()", "vxsmu::UT_GetPreferences()",
                  "vxsmu::UT_Setup()", "vxsmu::UT_SetPreferences()", "vxsmu::UT_RebuildFiles()",
                  "vxsmu::UT_ExtractHotKey(" + text + ", " + text + ")", "vxsmu::UT_SetFilePaths()",
                  "vxsmu::UT_Splash()",
                  "vxsmu::UT_OpenPicFile(" + text + ", unsigned int&, unsigned int&, " + text +
                      ", unsigned int&, unsigned char)",
                  "vxsmu::UT_ProF()",
                  "vxsmu::UT_SelectFile(unsigned char, " + text +
                      ", unsigned char, unsigned char*, std::basic_string_view<char, "
                      "std::char_traits<char> >)",
                  "vxsmu::UT_Logon()", "vxsmu::UT_Logoff()", "vxsmu::UT_FilterWindow(" + text + ")",
                  "vxsmu::UT_GetDictCodes()"}));
}

} // namespace
} // namespace vx::procedures::test

namespace vx::procedures::test {
namespace {

// Each library is loaded late by the probe on its own; the probe must print one line before the
// load and one after, and the "after" line must show the untranslated "Cancel" with both counts at
// 0.
TEST(ProcedureLibrariesTest, LoadingALibraryEmptiesVXTrn) {
    for (const char* library : {VXSMU_LIBRARY, VXSMP_LIBRARY, VXSMB_LIBRARY}) {
        SCOPED_TRACE(library);
        const std::vector<std::string> lines =
            linesOf(std::string(VXSM_LATE_LOAD_PROBE) + " '" + library + "'");
        EXPECT_EQ(lines, (std::vector<std::string>{"before [Abbrechen]",
                                                   "after [Cancel] loaded 0 export 0"}));
    }
}

// An error object that records its messages instead of showing them.
class RecordingErrors : public engine::QZTYPPICERRORCLASS {
public:
    // Every box is recorded as "caption: text" and answered at once with the default button, or
    // with OK when no default is given, so no driver message has to be queued.
    int MESSAGEBOX(int, std::string_view text, std::string_view caption, std::string_view,
                   std::string_view, int defaultButton, int) override {
        shown.push_back(std::string(caption) + ": " + std::string(text));
        return defaultButton ? defaultButton : rtl::BUTTON_OK;
    }
    std::vector<std::string> shown;
};

// Objects handed to the libraries stay valid for the rest of the process.
RecordingErrors& handedErrors(int n) {
    // Static so the pointers handed to INIT stay valid after the test ends; `ready` makes sure
    // Init runs only once, on the first call.
    static RecordingErrors errors[3];
    static bool ready = false;
    if (!ready) {
        for (auto& e : errors) e.Init();
        ready = true;
    }
    // `n` must be 0, 1 or 2; each test takes its own index so their recorded messages never mix.
    return errors[n];
}
abc::IniClass& handedIni() {
    static abc::IniClass ini;
    return ini;
}

class LibraryInitTest : public SourceManagerTest {
protected:
    // A delete request to the data-path form is refused through the error object in use.
    void refusedDelete() {
        // Set before CtlF starts, so the form sees the request at once and refuses it without
        // opening; join makes the message lists final.
        GLOBALREQUEST = 3;
        start(vxsmb::CtlF);
        driver.join();
    }
};

TEST_F(LibraryInitTest, InitReplacesOnlyTheReferencesItIsGiven) {
    // Nothing given: the library's own error object shows the box.
    vxsmb::VXSMB_INIT(nullptr, nullptr);
    driver.expectMessage(rtl::BUTTON_OK, "This form cannot be used to delete a record");
    refusedDelete();
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].caption, "Invalid Request") << "the title as the table has it";
    // No window means the refusal came before the form was created.
    EXPECT_EQ(driver.windows().size(), 0u) << "the form never opened";

    // An error object given: it reports from now on.
    RecordingErrors& host = handedErrors(0);
    // From this call on, the refusal goes to `host`, which records it without a box.
    vxsmb::VXSMB_INIT(&host, nullptr);
    refusedDelete();
    EXPECT_EQ(host.shown, (std::vector<std::string>{
                              "Invalid Request: This form cannot be used to delete a record"}));
    // Only an INI object given: the error object stays the host's.
    vxsmb::VXSMB_INIT(nullptr, &handedIni());
    refusedDelete();
    EXPECT_EQ(host.shown.size(), 2u);
    // The driver's count stays at the one box from the first part, so the library's own object was
    // not used again.
    EXPECT_EQ(driver.messages().size(), 1u) << "no box of the library's own object";
}

TEST_F(LibraryInitTest, AWindowKeepsTheErrorObjectItStartedWith) {
    RecordingErrors& first = handedErrors(1);
    RecordingErrors& second = handedErrors(2);
    vxsmb::VXSMB_INIT(&first, nullptr);
    start(vxsmb::BrowseLabels);
    ASSERT_NE(driver.findWindow("BrowseLabels"), nullptr);
    // Opening the browse puts its procedure name on the error object that was current at that
    // moment.
    EXPECT_EQ(first.GetProcedureName(), "BrowseLabels");
    // A later INIT changes the object for windows opened afterwards; the open browse keeps
    // `first`.
    vxsmb::VXSMB_INIT(&second, nullptr);
    EXPECT_EQ(first.GetProcedureName(), "BrowseLabels") << "the open window still reports here";
    EXPECT_EQ(second.GetProcedureName(), "");
    press(driver.window("BrowseLabels"), "?CLOSE");
    driver.join();
    // Closing the window clears the name on the object it set, and `second` is never touched.
    EXPECT_EQ(first.GetProcedureName(), "") << "cleared by the window that named it";
}

TEST_F(LibraryInitTest, KillDestroysNothing) {
    // After all three KILL calls, library procedures must still work: preferences load and the
    // About window opens and closes.
    vxsmu::VXSMU_KILL();
    vxsmp::VXSMP_KILL();
    vxsmb::VXSMB_KILL();
    vxsmu::UT_GetPreferences();
    EXPECT_EQ(G_LTFEXT.clip(), "ltf");
    start(vxsmb::AboutIRF);
    ui::WindowId about = driver.window("AboutIRF");
    ASSERT_NE(about, 0u);
    press(about, "?EXIT");
    driver.join();
}

} // namespace
} // namespace vx::procedures::test
