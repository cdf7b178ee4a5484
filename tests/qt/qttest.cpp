#include "qttest.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/ui/runtimestate.h"

namespace vx::qt::test {

void ensureApplication() {
    // Never destroyed: its destructor at exit runs after Qt's own globals are gone.
    static QApplication* app = nullptr;
    if (app) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        QString dir = QDir::temp().filePath(QStringLiteral("vx-qt-tests"));
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", dir.toLocal8Bit().constData(), 1);
    }
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

QtDisplayTest::QtDisplayTest() {
    ensureApplication();
    display.setNativeFileDialogs(false);
}

QtDisplayTest::~QtDisplayTest() {
    stop();
    display.processChanges();
}

void QtDisplayTest::start(std::function<void()> main) {
    session.emplace(&display);
    session->start(std::move(main));
    settle();
}

void QtDisplayTest::stop() {
    if (!session) return;
    session.reset();
    display.processChanges();
}

bool QtDisplayTest::waitFor(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    if (done()) return true;
    tick.start();
    limit.start(10000);
    loop.exec();
    return !timedOut;
}

void QtDisplayTest::settle() {
    int quiet = 0;
    bool ok = waitFor([&] {
        bool idle = !display.hasPendingChanges() &&
                    ui::Runtime::instance().waitIdle(std::chrono::milliseconds(0));
        quiet = idle ? quiet + 1 : 0;
        return quiet >= 3; // idle over several turns of the loop: nothing more is coming
    });
    EXPECT_TRUE(ok) << "the program and the display did not settle";
}

WindowView* QtDisplayTest::window(std::string_view key) {
    WindowView* view = display.findWindow(key);
    EXPECT_NE(view, nullptr) << "no window " << key;
    return view;
}

QWidget* QtDisplayTest::widget(WindowView* view, std::string_view control) {
    if (!view) return nullptr;
    int number = view->control(control);
    QWidget* w = number ? view->widget(number) : nullptr;
    EXPECT_NE(w, nullptr) << "no widget for " << control;
    return w;
}

QString screenshotPath(const QString& name) {
    QDir dir(QStringLiteral(VX_SCREENSHOT_DIR));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

} // namespace vx::qt::test

// Fontconfig keeps a cache for the life of the process, which LeakSanitizer (under
// VX_SANITIZE) would report as a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
