// The typed engine on a program's work: a language file of 10,000 or 100,000 entries over the
// ten entry types (hot keys in Text, Menu and MenuItem texts), loaded with flags 7, then
// texts drawn at random, hits and misses, looked up by text and entry type. The look-ups with
// keys drawn over the whole table, beside Qt's, are in qt/bench_qt_lookup.cpp.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "tests/engine/engine_workload.h"

namespace {

using namespace vx::engine;
using namespace vx::engine::bench;

void BM_LoadLanguageFile(benchmark::State& state) {
    Workload& w = workload(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        VXTYPCT engine;
        engine.INIT(kProgramFlags, w.path());
        if (engine.REPLQ->size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("not every entry loaded");
        state.PauseTiming();
        engine.FREE();
        engine.NFQ->clear();
        engine.KILL();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLanguageFile)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// LOAD as a program's start meets it: in a new process (this program run again), whose
// memory nothing has touched yet. The new process loads once, reports its time through a
// pipe and ends before the benchmarks would start.
constexpr const char* kLoadOnceFile = "VX_BENCH_LOAD_ONCE";
constexpr const char* kLoadOnceReport = "VX_BENCH_LOAD_REPORT";

[[maybe_unused]] const bool loadedOnce = [] {
    const char* path = std::getenv(kLoadOnceFile);
    const char* report = std::getenv(kLoadOnceReport);
    if (!path || !report) return false;
    const auto start = std::chrono::steady_clock::now();
    VXTYPCT engine;
    engine.INIT(kProgramFlags, path);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (engine.REPLQ->size() == 0) seconds = -1;
    const int fd = std::atoi(report);
    const bool sent = write(fd, &seconds, sizeof seconds) == sizeof seconds;
    _exit(sent ? 0 : 1); // no KILL: nothing to write back, the process just ends
}();

void BM_LoadLanguageFileFreshProcess(benchmark::State& state) {
    Workload& w = workload(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return state.SkipWithError("pipe");
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            setenv(kLoadOnceFile, w.path().c_str(), 1);
            setenv(kLoadOnceReport, std::to_string(pipeEnds[1]).c_str(), 1);
            execl("/proc/self/exe", "engine_tests_bench", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        double seconds = -1;
        if (read(pipeEnds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (seconds < 0) return state.SkipWithError("the new process did not load the file");
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_LoadLanguageFileFreshProcess)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_TypedLookup(benchmark::State& state) {
    Workload& w = workload(static_cast<std::size_t>(state.range(0)));
    VXTYPCT engine;
    engine.INIT(kProgramFlags, w.path());
    const auto& probes = w.probes();
    std::size_t i = 0;
    for (auto _ : state) {
        const Probe& p = probes[i++ & (probes.size() - 1)];
        benchmark::DoNotOptimize(engine.TRANSLATESTRING(p.text, p.type));
    }
    engine.NFQ->clear(); // nothing to write back
    engine.KILL();
}
BENCHMARK(BM_TypedLookup)->Arg(10'000)->Arg(100'000)->Iterations(1'000'000);

} // namespace
