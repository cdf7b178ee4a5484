// Each test runs in a folder of its own, made the current directory and the working folder:
// the engines' default files live in the current directory, the open log ("QZVXErr.LOG") in
// the working folder, and tests run in parallel.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/translation/stringengine.h"
#include "platform/rtl/ini.h"

namespace vx::engine::test {

class EngineFolderTest : public ::testing::Test {
protected:
    EngineFolderTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxengine-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        if (const char* work = std::getenv("VX_WORK_DIR")) previousWork_ = work;
        ::setenv("VX_WORK_DIR", folder_.c_str(), 1);
    }
    ~EngineFolderTest() override {
        std::filesystem::current_path(previous_);
        if (previousWork_)
            ::setenv("VX_WORK_DIR", previousWork_->c_str(), 1);
        else
            ::unsetenv("VX_WORK_DIR");
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
    // The outcome of the last open, as the open log holds it.
    static std::string lastOpen() {
        return rtl::GETINI("File Error", "File Open Error", "<none>", openLogPath());
    }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
    std::optional<std::string> previousWork_;
};

} // namespace vx::engine::test
