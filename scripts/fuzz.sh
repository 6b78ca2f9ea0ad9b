#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for a bounded time,
# starting from the committed seeds in fuzz/corpus/<target>/.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]     (default 35, or $ZENTRIK_FUZZ_SECONDS)
# A crash, a sanitizer report, a leak or an input that runs longer than 20 s
# stops the target: the input is saved as fuzz/crashes/<target>-..., the
# report is printed and the script fails. Reproduce with
#   build-fuzz/bin/<target> fuzz/crashes/<file>
# (fuzz_command_line from a directory holding q.csv, p.prn and t.csv, as
# build-fuzz/work/fuzz_command_line does).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-${ZENTRIK_FUZZ_SECONDS:-35}}
dir=build-fuzz
targets=(fuzz_quote_import fuzz_entries fuzz_trade_list fuzz_command_line fuzz_soft_extended)

bash scripts/install-deps.sh core fuzz

cmake -S . -B "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZENTRIK_FUZZ=ON -DZENTRIK_BUILD_TESTS=OFF -DZENTRIK_BUILD_VIEWER=OFF -DZENTRIK_BUILD_BENCHMARKS=OFF \
    -DZENTRIK_BUILD_TOOLS=OFF >/dev/null
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" --target zentrik_fuzz

mkdir -p fuzz/crashes
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for target in "${targets[@]}"; do
    corpus=$dir/corpus/$target
    work=$dir/work/$target
    rm -rf "$work"
    mkdir -p "$corpus" "$work"
    cp fuzz/corpus/"$target"/* "$corpus"/
    options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=4096
             -artifact_prefix="$root/fuzz/crashes/$target-" -print_final_stats=1)
    case $target in
        fuzz_trade_list | fuzz_command_line)
            # The tool's own messages would flood the log; a crash is shown
            # again from its saved input below.
            options+=(-close_fd_mask=3) ;;
    esac
    if [ "$target" = fuzz_command_line ]; then
        cp tests/data/quotes/sample.csv "$work/q.csv"
        cp tests/data/quotes/sample.prn "$work/p.prn"
        cp tests/data/trades/six_trades.csv "$work/t.csv"
        options+=(-dict="$root/fuzz/command_line.dict")
    fi
    log=$root/$dir/$target.log
    before=$(ls fuzz/crashes | wc -l)
    echo "== $target: ${seconds} s"
    if (cd "$work" && TMPDIR=$PWD "$root/$dir/bin/$target" "${options[@]}" "$root/$corpus") >"$log" 2>&1; then
        grep -E "^stat::number_of_executed_units|^Done" "$log" | tr '\n' ' '
        echo
    else
        tail -n 40 "$log"
        for artifact in $(ls -t fuzz/crashes | head -n $(( $(ls fuzz/crashes | wc -l) - before ))); do
            echo "== reproducer fuzz/crashes/$artifact"
            (cd "$work" && TMPDIR=$PWD "$root/$dir/bin/$target" "$root/fuzz/crashes/$artifact" 2>&1 | tail -n 60) || true
        done
        failed+=("$target")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found faults in: ${failed[*]} (inputs in fuzz/crashes/)" >&2
    exit 1
fi
echo "fuzzing: no faults in ${#targets[@]} targets x ${seconds} s"
