# shellcheck shell=bash
# shellcheck disable=SC2154  # tmp is the caller's
# The digest on another platform against the native x86-64 one, shared by
# scripts/arm64-test.sh and scripts/windows-test.sh (sourced from the top of
# the tree, which becomes `root`). The caller sets `tmp` before comparing.

# shellcheck disable=SC2034  # root is for the callers
root=$PWD
jobs=$(nproc 2>/dev/null || echo 2)
# Stops the script with a message that names it.
fail() {
    echo "$(basename "$0" .sh): $*" >&2
    exit 1
}

# Sets `native` to the native build directory (ZENTRIK_NATIVE_BUILD_DIR, else
# build/ when it is configured, else $1, configured here) and builds the
# digest program there.
build_native_digest() {
    if [ -n "${ZENTRIK_NATIVE_BUILD_DIR:-}" ]; then
        native=$ZENTRIK_NATIVE_BUILD_DIR
    elif [ -f build/CMakeCache.txt ]; then
        native=build
    else
        native=$1
    fi
    if [ ! -f "$native/CMakeCache.txt" ]; then
        cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DZENTRIK_WERROR=ON \
            -DZENTRIK_BUILD_VIEWER=OFF -DZENTRIK_BUILD_BENCHMARKS=OFF -DZENTRIK_BUILD_TOOLS=OFF >/dev/null
    fi
    cmake --build "$native" -j "$jobs" --target zentrik_digest
}

report_digest() {  # name, exit code
    echo "--- $1 digest (exit $2), last lines:"
    tail -n 5 "$tmp/$1.txt" || true
    grep -E '^(FAULT|FP-STATE|GUARD|RUN-MISMATCH)|UNEXPECTED' "$tmp/$1.txt" | head -n 20 || true
    head -n 20 "$tmp/$1.err" || true
}

# compare_digests NAME TITLE RC NATIVE_RC: fails unless the digest
# $tmp/NAME.txt (its errors in $tmp/NAME.err, exit code RC) and
# $tmp/native.txt (exit code NATIVE_RC) both completed cleanly, exited with
# 0, and are identical byte for byte.
compare_digests() {
    local name=$1 title=$2 rc=$3 native_rc=$4
    local complete='^digest complete: calls=[0-9]+ fp-state-changes=0 guard-violations=0 run-mismatches=0$'
    grep -Eq "$complete" "$tmp/$name.txt" || { report_digest "$name" "$rc"; fail "the $title digest did not complete cleanly"; }
    grep -Eq "$complete" "$tmp/native.txt" || { report_digest native "$native_rc"; fail "the native digest did not complete cleanly"; }
    if [ "$rc" -ne 0 ] || [ "$native_rc" -ne 0 ]; then fail "digest exit codes: $title $rc, native $native_rc"; fi
    if ! cmp -s "$tmp/native.txt" "$tmp/$name.txt"; then
        diff "$tmp/native.txt" "$tmp/$name.txt" | head -n 40
        fail "the $title and native digests differ ($(diff "$tmp/native.txt" "$tmp/$name.txt" | grep -c '^>') lines)"
    fi
}
