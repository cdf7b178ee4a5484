// Each test runs in a folder of its own, made the current directory: the engines' default
// files and the open log (".\QZVXErr.LOG") live in the current directory, and tests run in
// parallel.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/stringengine.h"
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
    }
    ~EngineFolderTest() override {
        std::filesystem::current_path(previous_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
    // The outcome of the last open, as the open log holds it.
    static std::string lastOpen() {
        return rtl::GETINI("File Error", "File Open Error", "<none>", kOpenLogFile);
    }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

} // namespace vx::engine::test
