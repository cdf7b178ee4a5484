// Shared set-up of the Qt display tests: one QApplication on the offscreen platform, a
// program run with the Qt display, and waiting until the program and the display are idle.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <optional>

#include "gui/qt/qtdisplay.h"
#include "gui/qt/windowview.h"
#include "platform/ui/runtime.h"

namespace vx::qt::test {

// Creates the application once, on the main thread (the tests' thread).
void ensureApplication();

class QtDisplayTest : public ::testing::Test {
protected:
    QtDisplayTest();
    ~QtDisplayTest() override;

    // Runs `main` as platform thread 1 with the Qt display, then settles.
    void start(std::function<void()> main);
    // Turns the event loop until every platform thread waits with nothing to do and every
    // change record has reached the widgets.
    void settle();
    // Turns the event loop until `done` holds (false after 10 s).
    bool waitFor(const std::function<bool()>& done);
    // Ends the program's threads (the frame's close).
    void stop();

    WindowView* window(std::string_view key);
    QWidget* widget(WindowView* view, std::string_view control);

    QtDisplay display;
    std::optional<ui::Session> session;
};

// Where screenshots go (the build folder).
QString screenshotPath(const QString& name);

} // namespace vx::qt::test
