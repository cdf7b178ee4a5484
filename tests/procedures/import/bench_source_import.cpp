// The source import's speed over a generated source tree of about 20 MB (windows, reports and
// code, as an application's export holds them): once into an empty language file and once
// into the file the first run filled, where every literal is already there; both through the
// project run. Rates are of wall-clock time, the file writes included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/data/statements.h"
#include "procedures/import/project_run.h"
#include "procedures/import/source_import.h"
#include "suitedata/vxsmf.h"

namespace {

namespace fs = std::filesystem;
using namespace vxsmf;

// 20 << 20 is 20,971,520 bytes. Files are added until their total reaches this, so the tree ends
// up at least this large.
constexpr std::size_t kTreeBytes = 20u << 20;
// 400 << 10 is 409,600 bytes per file, so the tree holds about fifty files.
constexpr std::size_t kFileBytes = 400u << 10;

// The generated tree: its temporary root, the full path of each source file in writing order, and
// the sum of their sizes.
struct Tree {
    fs::path root;
    std::vector<std::string> files;
    std::size_t bytes = 0;
};

// Joins `count` words drawn from the 32 below, one space apart. The caller's generator decides
// both the words and the optional number.
std::string words(std::mt19937& random, int count) {
    static const char* const kWords[] = {
        "Customer", "Invoice",  "Total",   "Name",    "Address", "City",   "Order",   "Date",
        "Amount",   "Print",    "Save",    "Cancel",  "Browse",  "Select", "Product", "Price",
        "Quantity", "Discount", "Tax",     "Balance", "Report",  "Notes",  "Phone",   "Email",
        "Country",  "Region",   "Account", "Payment", "Due",     "Status", "Code",    "Number"};
    std::string out;
    for (int i = 0; i < count; ++i) {
        // A space goes before every word except the first.
        if (i) out += ' ';
        out += kWords[random() % std::size(kWords)];
    }
    // Some texts are the application's own: a number keeps them apart.
    if (random() % 4 == 0) out += " " + std::to_string(random() % 5000);
    return out;
}

// One source file: a window, a report and code, in the shapes real exports have.
std::string sourceFile(std::mt19937& random, std::size_t bytes) {
    std::string s;
    int n = 0;
    // Whole blocks are appended until the size reaches `bytes`, so each file overshoots by at most
    // one block.
    while (s.size() < bytes) {
        // `n` numbers the blocks, so each window name, help id and DO target differs within a
        // file.
        ++n;
        s += "Window" + std::to_string(n) + " WINDOW('" + words(random, 3) +
             "'),AT(,,395,224),FONT('Segoe UI',8,,FONT:regular),CENTER,GRAY,DOUBLE,MDI,|\r\n"
             "         HLP('~Update" +
             std::to_string(n) + "'),SYSTEM\r\n";
        // Eight prompt and entry pairs, placed 14 units apart: rows at 20, 34, … 118.
        for (int c = 0; c < 8; ++c) {
            s += "\t\tPROMPT('&" + words(random, 2) + ":'),AT(8," + std::to_string(20 + c * 14) +
                 "),USE(?Prompt" + std::to_string(c) + ")\r\n";
            s += "\t\tENTRY(@s40),AT(61," + std::to_string(20 + c * 14) + ",60,10),USE(LOC:Field" +
                 std::to_string(c) + "),MSG('" + words(random, 4) + "'),TIP('" + words(random, 3) +
                 "')\r\n";
        }
        // The FORMAT string carries two column headings between tildes, each drawn from the word
        // list.
        s += "\t\tLIST,AT(8,140,379,60),USE(?List),IMM,FORMAT('80L(2)|M~" + words(random, 1) +
             "~@s20@60R(2)|M~" + words(random, 2) + "~@n10.2@'),FROM(Queue:Browse)\r\n";
        s += "\t\tBUTTON('&OK'),AT(290,204,45,14),USE(?OK),DEFAULT,TIP('Accept data and close "
             "the window')\r\n\t\tBUTTON('Cancel'),AT(342,204,45,14),USE(?Cancel)\r\n\tEND\r\n";
        s += "Report REPORT,AT(1000,1500,6000,7500),PRE(RPT),FONT('Arial',10),THOUS\r\n"
             "\tHEADER,AT(1000,1000,6000,500)\r\n\t\tSTRING('" +
             words(random, 2) + "'),AT(100,100),USE(?String1),TRN\r\n\tEND\r\nEND\r\n";
        // The MESSAGE text runs over a continuation line ending in '|', joined with &.
        s += "  CODE\r\n  IF Loc:Total > 0 ! " + words(random, 5) +
             "\r\n"
             "    MESSAGE('" +
             words(random, 4) +
             "' & |\r\n"
             "            ' ' & Loc:Total,'" +
             words(random, 1) +
             "',ICON:Exclamation)\r\n"
             "  END\r\n  Loc:Count += 1\r\n  DO Refresh" +
             std::to_string(n) + "\r\n";
    }
    return s;
}

// The tree's folder goes when the program ends (20 MB of sources and the language files).
struct RemovedAtExit {
    // Empty until tree() sets it, so a process that never builds the tree removes nothing.
    fs::path root;
    ~RemovedAtExit() {
        std::error_code ignored;
        if (!root.empty()) fs::remove_all(root, ignored);
    }
};

const Tree& tree() {
    // Constructed before `t`, so as a function-local static it is destroyed after it. Its
    // destructor deletes the whole folder at exit.
    static RemovedAtExit removed;
    // Runs once, on the first call; every benchmark then shares the same tree and working folder.
    static Tree t = [] {
        Tree made;
        std::string pattern = (fs::temp_directory_path() / "vxsm-bench-XXXXXX").string();
        // mkdtemp fills in the XXXXXX of `pattern` in place; if it fails there is no folder to
        // work in, so the program aborts.
        if (!mkdtemp(pattern.data())) std::abort();
        made.root = pattern;
        removed.root = made.root;
        fs::create_directories(made.root / "src");
        fs::create_directories(made.root / "ini");
        // The working and INI folders point into the tree, and the current directory moves there
        // too, so relative names like VXSM.INI resolve inside it.
        setenv("VX_WORK_DIR", made.root.c_str(), 1);
        setenv("VX_INI_DIR", (made.root / "ini").c_str(), 1);
        fs::current_path(made.root);
        // The fixed seed gives identical sources on every run, so timings compare across runs.
        std::mt19937 random(7);
        for (int i = 0; made.bytes < kTreeBytes; ++i) {
            const std::string text = sourceFile(random, kFileBytes);
            const std::string path = (made.root / "src" / ("module" + std::to_string(i) + ".clw"));
            // Binary mode keeps the \r\n line ends exactly as generated.
            std::ofstream(path, std::ios::binary) << text;
            made.files.push_back(path);
            made.bytes += text.size();
        }
        // The tree as a project's file list, as the project browse's run and the command
        // line import it.
        G_PROJECTS = (made.root / "Projects.tps").string();
        G_FILELIST = (made.root / "Filelist.tps").string();
        auto& projects = PROJECTS();
        vx::data::CREATE(projects);
        vx::data::OPEN(projects, vx::data::mode::ReadWrite | vx::data::mode::DenyNone);
        projects.CLEAR();
        // The file rows below carry the same PROID 1, which ties them to this project.
        projects.rec.PROID = 1;
        projects.rec.PROJECT = "Bench";
        vx::data::ADD(projects);
        auto& files = FILELIST();
        vx::data::CREATE(files);
        vx::data::OPEN(files, vx::data::mode::ReadWrite | vx::data::mode::DenyNone);
        for (const auto& path : made.files) {
            files.CLEAR();
            files.rec.PROID = 1;
            files.rec.FILENAME = path;
            // Every row is marked as a source file.
            files.rec.SOURCEFILE = 1;
            vx::data::ADD(files);
        }
        vx::data::CLOSE(files);
        vx::data::CLOSE(projects);
        return made;
    }();
    return t;
}

// The project run over the tree into `target`.
long long runProject(const std::string& target) {
    // The target is set on the current PROJECTS record just before the run. A failed run aborts
    // rather than yield a timing, and the count it stored is returned.
    PROJECTS().rec.RESOURCEFILENAME = target;
    const auto outcome = vxsmp::runProjectWithoutWindows();
    if (!outcome.ok()) std::abort();
    return outcome.stored;
}

// Imports each file on its own as G_SOU, passing `mode` through. Any file that does not run or
// reports failures aborts; the stored counts are summed.
long long importTree(const Tree& t, int mode = 1) {
    long long stored = 0;
    for (const auto& file : t.files) {
        G_SOU = file;
        auto outcome = vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::Source, mode);
        if (!outcome.run || outcome.tally.failed) std::abort();
        stored += outcome.tally.stored;
    }
    return stored;
}

void BM_ImportIntoAnEmptyLanguageFile(benchmark::State& state) {
    const Tree& t = tree();
    const fs::path target = t.root / "Empty.ltf";
    G_EXTRACTHOTKEYS = 1;
    long long stored = 0;
    // Removing the target sits outside the timed part, so each timed run starts from no language
    // file.
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(target);
        state.ResumeTiming();
        stored = runProject(target.string());
    }
    // Iterations times the tree's bytes, e.g. 3 × about 20 MB, gives the reported rate.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.bytes));
    state.counters["entries"] = static_cast<double>(stored);
}
BENCHMARK(BM_ImportIntoAnEmptyLanguageFile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_ImportIntoTheFullLanguageFile(benchmark::State& state) {
    const Tree& t = tree();
    const fs::path target = t.root / "Full.ltf";
    G_EXTRACTHOTKEYS = 1;
    // The first run fills the file and is not timed; every timed run then finds each literal
    // already present.
    fs::remove(target);
    const long long first = runProject(target.string());
    long long stored = 0;
    for (auto _ : state) stored = runProject(target.string());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.bytes));
    // entries is what the first run stored; added is what the last timed run stored.
    state.counters["entries"] = static_cast<double>(first);
    state.counters["added"] = static_cast<double>(stored);
}
BENCHMARK(BM_ImportIntoTheFullLanguageFile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// One file at a time, each its own batch, as PRO:ImportSource alone stores.
void BM_ImportFileByFile(benchmark::State& state) {
    const Tree& t = tree();
    const fs::path target = t.root / "ByFile.ltf";
    G_EXTRACTHOTKEYS = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Removing the file and naming it as G_LANGFILE happen untimed, before each pass over the
        // files.
        fs::remove(target);
        G_LANGFILE = target.string();
        state.ResumeTiming();
        importTree(t);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.bytes));
}
// A single iteration, since each file is its own batch.
BENCHMARK(BM_ImportFileByFile)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The reading, joining and scanning alone, for comparison: what the store adds is the rest.
void BM_ScanWithoutStoring(benchmark::State& state) {
    const Tree& t = tree();
    // Points the imports at a language file inside the tree, kept apart from the other benchmarks'
    // targets.
    G_LANGFILE = (t.root / "None.ltf").string();
    for (auto _ : state) importTree(t, 3);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.bytes));
}
BENCHMARK(BM_ScanWithoutStoring)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
