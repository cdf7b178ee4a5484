#!/usr/bin/env bash
# Builds and runs every test: a normal build, the fuzz targets for a bounded time, the
# threaded tests under ThreadSanitizer, then every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
#   VX_JOBS          parallel jobs (default: number of cores)
#   VX_FUZZ_SECONDS  seconds per fuzz target (default 15; 0 skips fuzzing)
#   VX_QUICK=1       only the normal build and its tests
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup

jobs="${VX_JOBS:-$(nproc)}"
fuzz_seconds="${VX_FUZZ_SECONDS:-15}"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

phase() { echo "== $* (${SECONDS}s so far)"; }

# Four builds of one tree: ccache keeps what another build or an earlier run compiled alike.
# Paths below the checkout count relative to it, and the build folder is left out of the
# hash (ccache hashes it for -g builds), so another clone or folder finds the same entries.
if command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi

# The builds here keep line tables only (-g1), the unoptimised sanitizer build too: enough
# for every backtrace and sanitizer report, and about a quarter less compile time than full
# debug information, which counts on a two-core machine. A build by hand keeps the full -g.
configure() { # dir, extra cmake arguments...
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        -DCMAKE_C_FLAGS_DEBUG="-g1" -DCMAKE_CXX_FLAGS_DEBUG="-g1" "$@" >/dev/null
}

phase build
configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
phase tests
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300

if [ "${VX_QUICK:-0}" = 1 ]; then exit 0; fi

if [ "$fuzz_seconds" != 0 ]; then
    phase "fuzz (${fuzz_seconds}s a target)"
    configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
        -DCMAKE_CXX_COMPILER=clang++ -DVX_FUZZ=ON -DVX_BUILD_TESTS=OFF
    cmake --build build-fuzz -j "$jobs" --target fuzz_targets
    # One target a core at a time: each runs for its fixed time, so they share the machine.
    fuzz_one() {
        local target=$1 name corpus seeds
        name=$(basename "$target")
        corpus="build-fuzz/corpus/$name"
        mkdir -p "$corpus"
        seeds="tests/fuzz/seeds/${name#fuzz_}"
        [ -d "$seeds" ] || seeds=""
        if "$target" -max_total_time="$fuzz_seconds" -print_final_stats=0 $corpus $seeds \
            >"build-fuzz/$name.log" 2>&1; then
            echo "$name: $(grep -E '^Done [0-9]+ runs' "build-fuzz/$name.log" | tail -1)"
        else
            echo "$name FAILED:"; tail -50 "build-fuzz/$name.log"; return 1
        fi
    }
    export -f fuzz_one
    export fuzz_seconds
    find build-fuzz/tests/fuzz -maxdepth 1 -name 'fuzz_*' -type f -executable -print0 | sort -z |
        xargs -0 -r -n 1 -P "$jobs" bash -c 'fuzz_one "$0"'
fi

phase threaded tests under ThreadSanitizer
# The Qt display has no threaded tests of its own: leave it out of this build.
configure build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_SANITIZE=thread -DVX_BUILD_GUI=OFF \
    -DVX_BUILD_BENCHMARKS=OFF
cmake --build build-tsan -j "$jobs" --target threaded_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --test-dir build-tsan -j "$jobs" --output-on-failure --timeout 600 -L threads

phase every test under AddressSanitizer and UndefinedBehaviorSanitizer
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE="address;undefined" -DVX_BUILD_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600
