#!/usr/bin/env bash
# Builds everything and runs every test.
#   scripts/test.sh [--sanitize] [-D<cmake option>=<value> ...]
#   scripts/test.sh              release build in build/, then the installed
#                                package used by a program outside the tree
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
# Arguments that start with -D go to CMake after the script's own options.
# Every part is required (ZENTRIK_REQUIRE_ALL): a missing package (Qt 6 for
# the viewer, Google Benchmark, libxlsxwriter, the Python packages) fails the
# configure with its name instead of leaving that part and its tests out.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=0
cmake_args=()
for argument in "$@"; do
    case "$argument" in
        --sanitize) sanitize=1 ;;
        -D*) cmake_args+=("$argument") ;;
        *) echo "usage: scripts/test.sh [--sanitize] [-D<cmake option>=<value> ...]" >&2; exit 2 ;;
    esac
done

bash scripts/install-deps.sh core viewer export python

jobs=$(nproc 2>/dev/null || echo 2)
if [ "$sanitize" -eq 1 ]; then
    dir=build-sanitize
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTRIK_SANITIZE=ON \
        -DZENTRIK_BUILD_BENCHMARKS=OFF -DZENTRIK_WERROR=ON -DZENTRIK_BUILD_VIEWER=ON -DZENTRIK_REQUIRE_ALL=ON \
        -DZENTRIK_BUILD_PYTHON=ON ${cmake_args[@]+"${cmake_args[@]}"}
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
    # The same configuration as scripts/run.sh.
    dir=build
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DZENTRIK_WERROR=ON \
        -DZENTRIK_BUILD_VIEWER=ON -DZENTRIK_BUILD_BENCHMARKS=ON -DZENTRIK_REQUIRE_ALL=ON -DZENTRIK_BUILD_PYTHON=ON \
        ${cmake_args[@]+"${cmake_args[@]}"}
fi
cmake --build "$dir" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
if [ "$dir" = build ]; then
    bash tests/downstream/run.sh "$dir"
fi
