#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and builds and runs a program
# outside the tree against it, twice: through the CMake package
# (find_package(zentrik), zentrik::zentrik) and through pkg-config (zentrik.pc);
# then configures the tree as a subdirectory of another project.
# No library path is set: the programs find libzentrik.so.1 through their
# rpath. The installed command-line tool must start as well.
#   tests/downstream/run.sh [BUILD_DIR]     (default build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac

fail() { echo "downstream: $*" >&2; exit 1; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zentrik-downstream.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
unset LD_LIBRARY_PATH

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install failed"; }
libdir=$(dirname "$(find "$prefix" -name 'libzentrik.so.*.*.*' | head -n 1)")
[ -n "$libdir" ] && [ -d "$libdir" ] || fail "no libzentrik.so.X.Y.Z installed"
for file in "$prefix/include/zentrik/zentrik.h" "$libdir/libzentrik.so" "$libdir/cmake/zentrik/zentrikConfig.cmake" \
    "$libdir/cmake/zentrik/zentrikConfigVersion.cmake" "$libdir/pkgconfig/zentrik.pc" "$prefix/bin/zentrik" \
    "$prefix/share/doc/zentrik/LICENSE" "$prefix/share/doc/zentrik/CHANGELOG.md" \
    "$prefix/share/doc/zentrik/CONTRIBUTING.md"; do
    [ -e "$file" ] || fail "not installed: ${file#$prefix/}"
done
soname=$(objdump -p "$libdir/libzentrik.so" | awk '$1 == "SONAME" { print $2 }')
[[ "$soname" =~ ^libzentrik\.so\.[0-9]+$ ]] || fail "soname '$soname' carries no major version"

# The installed tool runs from its own rpath.
"$prefix/bin/zentrik" --version >"$tmp/version.txt" || fail "the installed zentrik does not start"

# 1. CMake package.
cmake -S "$here" -B "$tmp/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release \
    >"$tmp/configure.log" 2>&1 || { cat "$tmp/configure.log"; fail "find_package(zentrik) failed"; }
cmake --build "$tmp/cmake-build" >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log"; fail "building against zentrik::zentrik failed"; }
"$tmp/cmake-build/consumer" || fail "the program built with find_package(zentrik) failed"

# 2. pkg-config.
export PKG_CONFIG_PATH="$libdir/pkgconfig"
[ "$(pkg-config --modversion zentrik)" = "$(sed -n 's/^#define ZENTRIK_VERSION "\(.*\)"$/\1/p' "$prefix/include/zentrik/zentrik.h")" ] ||
    fail "zentrik.pc and the header disagree on the version"
# shellcheck disable=SC2046
cc -std=c11 -Wall -Wextra -Werror -o "$tmp/consumer-pc" "$here/consumer.c" $(pkg-config --cflags --libs zentrik) ||
    fail "building with pkg-config zentrik failed"
"$tmp/consumer-pc" || fail "the program built with pkg-config failed"

# 3. Part of another project (add_subdirectory, as FetchContent does): the
# configure must find every file of the tree from the tree's own paths.
mkdir -p "$tmp/parent"
cat >"$tmp/parent/CMakeLists.txt" <<PARENT
cmake_minimum_required(VERSION 3.20)
project(zentrik_parent LANGUAGES C CXX)
add_subdirectory("$root" zentrik)
add_executable(consumer "$here/consumer.c")
target_link_libraries(consumer PRIVATE zentrik::zentrik)
PARENT
cmake -S "$tmp/parent" -B "$tmp/parent-build" >"$tmp/parent.log" 2>&1 ||
    { cat "$tmp/parent.log"; fail "zentrik does not configure as a subdirectory of another project"; }

echo "downstream: installed $(head -n 1 "$tmp/version.txt"), soname $soname; find_package and pkg-config programs run; add_subdirectory configures"
