// Helpers of the national-language tests.
#pragma once

#include "platform/rtl/codepage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vx::nls::test {

// Runs a test in an ANSI code page and returns to Windows-1252 afterwards.
class CodePageScope {
public:
    explicit CodePageScope(int ansi) { rtl::setCodePage(ansi, 850); }
    ~CodePageScope() { rtl::setCodePage(1252, 850); }
    CodePageScope(const CodePageScope&) = delete;
    CodePageScope& operator=(const CodePageScope&) = delete;
};

// Sets an environment variable for the length of a test.
class EnvironmentScope {
public:
    EnvironmentScope(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentScope() {
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Text of the code page in force as UTF-8, so expectations read as written.
inline std::string utf8(const std::string& text) {
    return rtl::codePage().toUtf8(text);
}

} // namespace vx::nls::test
