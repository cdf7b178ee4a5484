#!/usr/bin/env bash
# Builds and starts a program of the suite.
#   ./run.sh            the source manager (vxsm) on the Qt display
#   ./run.sh NAME ...   the program NAME with its arguments
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${VX_JOBS:-$(nproc)}"
program="${1:-vxsm}"
[ $# -gt 0 ] && shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'MSG'
run.sh: no display: neither DISPLAY nor WAYLAND_DISPLAY is set, so the windows have nowhere to show.
Start one and run again, for example:
    xvfb-run ./run.sh                  # a virtual X server (package xvfb)
    QT_QPA_PLATFORM=vnc ./run.sh       # serve the windows over VNC, then connect a viewer to port 5900
    QT_QPA_PLATFORM=offscreen ./run.sh # run without showing anything
MSG
    exit 1
fi
exe=$(find build -type f -executable -name "$program" | head -n 1)
[ -n "$exe" ] || { echo "run.sh: no program named $program" >&2; exit 1; }
exec "$exe" "$@"
