#!/usr/bin/env bash
# Builds and starts a program of the suite.
#   ./run.sh            the sample program (until the suite's programs are built)
#   ./run.sh NAME ...   the program NAME with its arguments
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${VX_JOBS:-$(nproc)}"
program="${1:-}"
[ $# -gt 0 ] && shift
if [ -z "$program" ]; then
    echo "run.sh: no program of the suite is built yet; ./test.sh builds and runs the tests." >&2
    exit 1
fi
exe=$(find build -type f -executable -name "$program" | head -n 1)
[ -n "$exe" ] || { echo "run.sh: no program named $program" >&2; exit 1; }
exec "$exe" "$@"
