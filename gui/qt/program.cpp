#include "gui/qt/program.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>

#include "gui/qt/qtdisplay.h"
#include "platform/rtl/codepage.h"
#include "platform/ui/runtime.h"

namespace vx::qt {

bool displayAvailable() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

namespace {

// Runs `mainProcedure` as platform thread 1 and shows its windows; `status` is the exit
// status when the procedure ends normally.
int showUntilDone(int& argc, char** argv, std::function<void()> mainProcedure, const int& status) {
    // Before any text is read: a code page that cannot be used would garble every text.
    if (std::optional<std::string> problem = rtl::codePageSettingProblem()) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 2;
    }
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "No display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
                     "Start one (for example `xvfb-run ./run.sh`), or show the windows over VNC "
                     "with QT_QPA_PLATFORM=vnc (then connect a VNC viewer to port 5900).\n");
        return 2;
    }
    QApplication app(argc, argv);
    // The program decides when it ends: closing its last window is the model's business.
    app.setQuitOnLastWindowClosed(false);
    int code = 0;
    std::thread watcher;
    {
        QtDisplay display;
        std::optional<ui::Session> session(std::in_place, &display);
        session->start(std::move(mainProcedure));
        watcher = std::thread([&session, &code] {
            try {
                session->join();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
                code = 1;
            } catch (...) {
                code = 1;
            }
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        });
        app.exec();
        // The platform threads stop before the display goes: a modal wait still open gets
        // its default answer.
        session.reset();
        watcher.join();
    }
    return code != 0 ? code : status;
}

} // namespace

int runProgram(int& argc, char** argv, std::function<void()> mainProcedure) {
    static const int none = 0;
    return showUntilDone(argc, argv, std::move(mainProcedure), none);
}

int runProgram(int& argc, char** argv, const ui::Program& program) {
    int status = 0;
    return showUntilDone(
        argc, argv, [&program, &status] { status = ui::runProgram(program); }, status);
}

} // namespace vx::qt
