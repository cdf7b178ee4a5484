// The imports' tests: a language file, a string file and projects in the test's folder, the
// imports run without and within their windows, and vxsm itself run as the user types it.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/data/statements.h"
#include "procedures/import/source_import.h"
#include "procedures/process/vxsmp.h"
#include "suitedata/records.h"
#include "tests/procedures/language_file_count.h"
#include "tests/procedures/source_manager_fixture.h"

namespace vx::procedures::test {

using namespace vxsmf;
namespace data = vx::data;
using Entry = std::tuple<std::string, std::string, std::string>; // text, hot key, type
using Entries = std::vector<Entry>;
using LangFile = data::RecordFile<vx::suitedata::LangFileRecord>;
using Count = EntryCount;

class SourceImportTest : public SourceManagerTest {
protected:
    SourceImportTest() {
        G_LANGFILE = file("App.ltf");
        G_STRINGS = file("App.str");
        G_EXTRACTHOTKEYS = 1;
        G_ISBATCH = 0;
        PROJECTS().CLEAR();
        FILELIST().CLEAR();
    }
    ~SourceImportTest() override {
        G_ISBATCH = 0;
        G_EXTRACTHOTKEYS = 0;
        for (data::File* f : std::initializer_list<data::File*>{
                 &LANGFILE(), &STRINGS(), &FILELIST(), &PROJECTS(), &LABELS()})
            if (f->isOpen()) data::CLOSE(*f);
    }

    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(file(name), std::ios::binary) << text;
        return file(name);
    }

    Entries entries(const std::string& path) {
        auto& ltf = LANGFILE();
        if (ltf.isOpen()) data::CLOSE(ltf);
        G_LANGFILE = path;
        Entries out;
        data::OPEN(ltf, data::mode::ReadOnly | data::mode::DenyNone);
        EXPECT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
        data::SET(ltf.key(vx::suitedata::LTF_LOOKUPKEY));
        for (;;) {
            data::NEXT(ltf);
            if (rtl::ERRORCODE() != 0) break;
            out.emplace_back(std::string(ltf.rec.LOOKUP.clip()),
                             std::string(ltf.rec.LUHOTKEY.clip()),
                             std::string(ltf.rec.ENTRYTYPE.clip()));
        }
        data::CLOSE(ltf);
        return out;
    }

    vxsmp::ImportOutcome importSource(const std::string& path, int mode = 1) {
        G_SOU = path;
        return vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::Source, mode);
    }

    void addProject(std::int32_t id, const std::string& name, const std::string& langFile,
                    std::uint8_t taggedOnly = 0, std::uint8_t clear = 0) {
        auto& projects = PROJECTS();
        if (!projects.isOpen()) {
            data::CREATE(projects);
            data::OPEN(projects, data::mode::ReadWrite | data::mode::DenyNone);
        }
        projects.CLEAR();
        projects.rec.PROID = id;
        projects.rec.PROJECT = name;
        projects.rec.RESOURCEFILENAME = langFile;
        projects.rec.TAGGEDFILES = taggedOnly;
        projects.rec.CLEARFILE = clear;
        data::ADD(projects);
        ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
    }
    void addRow(std::int32_t project, const std::string& path, bool source, std::uint8_t tag = 0) {
        auto& files = FILELIST();
        if (!files.isOpen()) {
            if (!fs::exists(G_FILELIST.str())) data::CREATE(files);
            data::OPEN(files, data::mode::ReadWrite | data::mode::DenyNone);
        }
        files.CLEAR();
        files.rec.PROID = project;
        files.rec.FILENAME = path;
        files.rec.SOURCEFILE = source ? 1 : 0;
        files.rec.TAG = tag;
        data::ADD(files);
        ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
    }
    // A language file of `count` entries "Old 0", "Old 1", ...
    void makeLanguageFile(const std::string& path, int count) {
        LangFile f(vx::suitedata::langFileLayout(), data::fixedName(path));
        data::CREATE(f);
        data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
        ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
        data::STREAM(f);
        for (int i = 0; i < count; ++i) {
            f.CLEAR();
            f.rec.LOOKUP = "Old " + std::to_string(i);
            f.rec.ENTRYTYPE = "String";
            data::ADD(f);
        }
        data::FLUSH(f);
        ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
        data::CLOSE(f);
    }
    // How many entries the file holds, and how many of them are old ones ("Old ...").
    Count count(const std::string& path) { return countEntries(path, "Old "); }
    // Project 1, "Big", emptying `langFile` first: `files` source files of `lines` literals
    // each, every literal `width` characters long and new to the file.
    void addBigProject(const std::string& langFile, int files, int lines, int width = 20) {
        addProject(1, "Big", langFile, 0, /*clear=*/1);
        for (int f = 0; f < files; ++f) {
            std::string source;
            for (int l = 0; l < lines; ++l) {
                std::string text = "New " + std::to_string(f) + "." + std::to_string(l) + " ";
                text.resize(static_cast<std::size_t>(width), 'x');
                source += "  STRING('" + text + "')\n";
            }
            char name[32];
            std::snprintf(name, sizeof name, "src%03d.clw", f);
            addRow(1, write(name, source), true);
        }
    }
    // Leaves the project as the current PROJECTS record of the calling thread, as a browse
    // does (its file open, the file list closed).
    void current(std::int32_t id) {
        auto& projects = PROJECTS();
        if (!projects.isOpen()) data::OPEN(projects, data::mode::ReadWrite | data::mode::DenyNone);
        projects.CLEAR();
        projects.rec.PROID = id;
        data::GET(projects, projects.key(vx::suitedata::PRO_KPROID));
        ASSERT_EQ(rtl::ERRORCODE(), 0);
        if (FILELIST().isOpen()) data::CLOSE(FILELIST());
    }
    // Project 1's file list run in its window (PRO:FileListP), its form confirmed.
    void startRunInItsWindow() {
        start([this] {
            current(1);
            vxsmp::PRO_FileListP();
        });
        ui::WindowId form = driver.window("UT:ProF");
        ASSERT_NE(form, 0u);
        press(form, "?OK");
    }
};

// For runProject's `inChild`: the disk is full for the program once a file of it would grow
// past `bytes` (a file-size limit, SIGXFSZ ignored: the write fails as on a full disk).
inline std::function<void()> diskFullPast(std::uintmax_t bytes) {
    return [bytes] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

// What vxsm answered: its exit status and what it printed.
struct ProgramRun {
    int status = -1; // -1 when it did not exit by itself
    int signal = 0;  // the signal that ended it
    std::string out, err;
};

class CommandLineTest : public SourceImportTest {
protected:
    void SetUp() override {
#ifndef VXSM_PROGRAM
        GTEST_SKIP() << "vxsm is built only with the Qt display";
#endif
    }

    // Runs `vxsm --run-project NAME` in the test's working and INI folders; `inChild` runs in
    // the child just before the program starts; `whilePrinting` is given the program's id and
    // its output so far each time it prints. A run that has not ended after `seconds` is
    // killed and fails the test, so that a run that would hang ends the test instead.
    ProgramRun
    runProject(const std::string& name, int seconds = 60, const std::function<void()>& inChild = {},
               const std::function<void(pid_t, const std::string&)>& whilePrinting = {}) {
        ProgramRun result;
#ifdef VXSM_PROGRAM
        for (data::File* f :
             std::initializer_list<data::File*>{&LANGFILE(), &FILELIST(), &PROJECTS(), &LABELS()})
            if (f->isOpen()) data::CLOSE(*f);
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0) {
            ADD_FAILURE() << "pipe";
            return result;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(out[1], 1);
            dup2(err[1], 2);
            for (int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
            if (inChild) inChild();
            execl(VXSM_PROGRAM, VXSM_PROGRAM, "--run-project", name.c_str(), nullptr);
            _exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        pollfd fds[2] = {{out[0], POLLIN, 0}, { err[0], POLLIN, 0 }};
        std::string* texts[2] = {&result.out, &result.err};
        int open = 2;
        while (open > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                ::kill(pid, SIGKILL);
                ADD_FAILURE() << "vxsm did not end within " << seconds << " s";
                break;
            }
            if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
                char buffer[4096];
                const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    texts[i]->append(buffer, static_cast<std::size_t>(n));
                    if (whilePrinting && i == 0) whilePrinting(pid, result.out);
                } else {
                    ::close(fds[i].fd);
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        for (const pollfd& p : fds)
            if (p.fd >= 0) ::close(p.fd);
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
#else
        (void)name;
        (void)seconds;
        (void)inChild;
        (void)whilePrinting;
#endif
        return result;
    }
};

} // namespace vx::procedures::test
