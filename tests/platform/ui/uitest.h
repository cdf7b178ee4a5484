// Shared set-up of the window-layer tests: a driver whose failures fail the test, and a
// way to run a block of model code on a platform thread.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/testdriver.h"

namespace vx::ui::test {

class DriverTest : public ::testing::Test {
protected:
    DriverTest() {
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
    }
    // Runs `body` as platform thread 1 and waits for it to end.
    void onPlatform(std::function<void()> body) {
        driver.start(std::move(body));
        driver.join();
    }
    TestDriver driver;
};

} // namespace vx::ui::test
