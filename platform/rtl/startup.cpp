#include "platform/rtl/startup.h"

#include <csignal>

#include "platform/rtl/codepage.h"
#include "platform/rtl/system.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>

namespace vx::rtl {
namespace {

// Term routines still to run, in the order close-down runs them: the module initialised
// last first. A routine leaves the list before it is called, so none runs twice, also
// when one of them calls HALT.
struct PendingTerms {
    std::mutex lock;
    std::deque<std::function<void()>> routines;
};

PendingTerms& pending() {
    static PendingTerms instance;
    return instance;
}

std::size_t pendingCount() {
    std::lock_guard<std::mutex> guard(pending().lock);
    return pending().routines.size();
}

// Runs pending term routines until only `keep` are left (those of an outer program).
void runTermsDownTo(std::size_t keep) {
    for (;;) {
        std::function<void()> routine;
        {
            std::lock_guard<std::mutex> guard(pending().lock);
            if (pending().routines.size() <= keep) return;
            routine = std::move(pending().routines.front());
            pending().routines.pop_front();
        }
        if (routine) routine();
    }
}

bool parseVersion(std::string_view text, std::vector<long>& parts) {
    parts.clear();
    if (text.empty()) return false;
    for (std::size_t start = 0;;) {
        std::size_t dot = text.find('.', start);
        std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        long value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0)
            return false;
        parts.push_back(value);
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

// Ends the program's close-down on every way out of runProgram, an exception included.
class TermGuard {
public:
    explicit TermGuard(std::size_t keep) : keep_(keep) {}
    ~TermGuard() { runTermsDownTo(keep_); }
    TermGuard(const TermGuard&) = delete;
    TermGuard& operator=(const TermGuard&) = delete;

private:
    std::size_t keep_;
};

} // namespace

bool versionAtLeast(std::string_view version, std::string_view minimum) {
    std::vector<long> have, need;
    if (!parseVersion(version, have) || !parseVersion(minimum, need)) return false;
    // Missing parts count as 0: "5.506" is "5.506.0".
    std::size_t n = std::max(have.size(), need.size());
    have.resize(n, 0);
    need.resize(n, 0);
    return !std::lexicographical_compare(have.begin(), have.end(), need.begin(), need.end());
}

void continuePastFileSizeLimit() {
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    static_cast<void>(ignored);
}

int runProgram(const ModuleTable& modules, const std::function<int()>& main,
               std::string_view minimumVersion) {
    continuePastFileSizeLimit();
    // Before any text is read: a code page that cannot be used would garble every text.
    if (std::optional<std::string> problem = codePageSettingProblem()) {
        MESSAGE(*problem, std::string_view("Code Page"), ICON_EXCLAMATION);
        return kRefusedCodePage;
    }
    // Highest priority first; a stable sort keeps equal priorities in table order.
    std::vector<std::size_t> order(modules.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return modules[a].priority > modules[b].priority;
    });

    const std::size_t outer = pendingCount();
    TermGuard closeDown(outer);
    for (std::size_t index : order) {
        const Module& module = modules[index];
        if (module.init) module.init();
        // Registered once its init has run: a failed or halted start-up closes down only
        // what it started.
        std::lock_guard<std::mutex> guard(pending().lock);
        pending().routines.push_front(module.term);
    }

    if (!minimumVersion.empty() && !versionAtLeast(kRuntimeVersion, minimumVersion)) {
        MESSAGE("This program needs run-time version " + std::string(minimumVersion) +
                    " or later; this is " + kRuntimeVersion + ".",
                std::string_view("Run-time Version"), ICON_EXCLAMATION);
        return 0;
    }
    return main ? main() : 0;
}

void runTermRoutines() {
    runTermsDownTo(0);
}

} // namespace vx::rtl
