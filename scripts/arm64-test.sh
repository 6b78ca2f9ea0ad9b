#!/usr/bin/env bash
# 64-bit ARM Linux: cross-builds the library, the unit tests and the digest
# with Debian's aarch64-linux-gnu GCC (build-arm64/, Release), checks that no
# kernel computes in the quad type by accident, runs the unit tests and the
# digest under qemu-aarch64 and requires the digest to equal the native
# x86-64 one byte for byte.
#   scripts/arm64-test.sh
# ZENTRIK_ARM64_BUILD_DIR and ZENTRIK_NATIVE_BUILD_DIR choose other build
# directories (default build-arm64, and build or build-arm64-native).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/digest-compare.sh

bash scripts/install-deps.sh core arm64

triplet=aarch64-linux-gnu
sysroot=/usr/$triplet
run() { qemu-aarch64 -L "$sysroot" "$@"; }

# --- ARM build ----------------------------------------------------------------
arm=${ZENTRIK_ARM64_BUILD_DIR:-build-arm64}
cmake -S . -B "$arm" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-$triplet.cmake \
    -DCMAKE_BUILD_TYPE=Release -DZENTRIK_WERROR=ON -DZENTRIK_BUILD_VIEWER=OFF \
    -DZENTRIK_BUILD_BENCHMARKS=OFF -DZENTRIK_BUILD_TOOLS=OFF -DZENTRIK_BUILD_PYTHON=OFF >/dev/null
cmake --build "$arm" -j "$jobs" --target zentrik zentrik_tests zentrik_digest

# --- No arithmetic in the quad type outside the math module --------------------
# long double is IEEE quad here: a long double literal meeting a double
# without an Extended operand would compute in quad (libgcc's __*tf* calls)
# and round differently from the x87. Only the math module's correct path
# may use quad arithmetic.
quad=$(find "$arm" -name '*.o' ! -path '*/googletest/*' ! -name 'ExactMath.cpp.o' ! -name '*_test.cpp.o' -print0 |
    xargs -0 $triplet-nm -Au 2>/dev/null | grep -E ' U __[a-z]*tf[0-9]*$| U __[a-z]*tf[a-z]*[0-9]$' || true)
if [ -n "$quad" ]; then
    echo "$quad"
    fail "objects above compute in the quad type (an operation on long double literals and doubles)"
fi

# --- Unit tests ---------------------------------------------------------------
tests=$arm/bin/zentrik_tests
[ -x "$tests" ] || fail "$tests was not built"
run "$tests" --gtest_brief=1 || fail "unit tests failed under qemu-aarch64"

# --- Digest: native x86-64 and ARM must be identical --------------------------
build_native_digest build-arm64-native

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zentrik-arm64.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/run-arm" "$tmp/run-native"
arm_rc=0
native_rc=0
(cd "$tmp/run-arm" && timeout 3600 qemu-aarch64 -L "$sysroot" -E LD_LIBRARY_PATH="$root/$arm/bin:$root/$arm/lib" \
    "$root/$arm/bin/zentrik_digest" >"$tmp/arm.txt" 2>"$tmp/arm.err") || arm_rc=$?
(cd "$tmp/run-native" && timeout 1800 "$root/$native/bin/zentrik_digest" >"$tmp/native.txt" 2>"$tmp/native.err") || native_rc=$?
compare_digests arm ARM "$arm_rc" "$native_rc"
echo "digest: $(tail -n 1 "$tmp/native.txt" | sed 's/^digest complete: //'), $(wc -l <"$tmp/native.txt") lines, identical on aarch64 (qemu) and x86-64"
