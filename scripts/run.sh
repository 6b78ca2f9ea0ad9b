#!/usr/bin/env bash
# Builds everything and starts the demo viewer on the bundled sample history
# (data/USDJPY60.csv, a synthetic hourly USD/JPY series).
#   scripts/run.sh [-D<cmake option>=<value> ...] [--indicator N]
# Arguments that start with -D go to CMake (for instance
# -DZENTRIK_WERROR=OFF with another compiler), the others to the viewer.
# Without a display ($DISPLAY and $WAYLAND_DISPLAY empty) the window is drawn
# offscreen and saved as build/chartdemo.png instead.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

cmake_args=()
viewer_args=()
for argument in "$@"; do
    case "$argument" in
        -D*) cmake_args+=("$argument") ;;
        *) viewer_args+=("$argument") ;;
    esac
done

# The configuration (and so the packages) of scripts/test.sh: every part
# required, so that the test command afterwards reuses this build.
bash scripts/install-deps.sh core viewer export python
jobs=$(nproc 2>/dev/null || echo 2)
# A missing package is a configure error that names it.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZENTRIK_WERROR=ON \
    -DZENTRIK_BUILD_VIEWER=ON -DZENTRIK_BUILD_BENCHMARKS=ON -DZENTRIK_REQUIRE_ALL=ON -DZENTRIK_BUILD_PYTHON=ON \
    ${cmake_args[@]+"${cmake_args[@]}"}
cmake --build build -j "$jobs"

viewer="$root/build/bin/chartdemo"
if [ ! -x "$viewer" ]; then
    echo "run.sh: $viewer was not built; see the configure output above" >&2
    exit 1
fi

# The viewer reads USDJPY60.csv from its current directory.
cd "$root/data"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$viewer" ${viewer_args[@]+"${viewer_args[@]}"}
fi

screenshot="$root/build/chartdemo.png"
echo "run.sh: no display; drawing the window offscreen"
QT_QPA_PLATFORM=offscreen "$viewer" --screenshot "$screenshot" ${viewer_args[@]+"${viewer_args[@]}"}
echo "run.sh: screenshot written to $screenshot"
