#!/usr/bin/env bash
# Checks that the C and C++ sources changed against a base revision follow
# the style of .clang-format; files that did not change are not looked at.
#
# Usage: scripts/check-format.sh [base]
#   base  the revision to compare with (default: $ZENTRIK_FORMAT_BASE, else
#         the merge base with origin/main or main, else the parent of HEAD).
# Files changed since base, committed or not, and new files are checked.
# Prints what clang-format would change and exits 1 when any file needs it.
# Fix with: clang-format -i <file> (the Debian package clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
    echo "check-format: clang-format not found (scripts/install-deps.sh format)" >&2
    exit 2
fi

base=${1:-${ZENTRIK_FORMAT_BASE:-}}
if [ -z "$base" ]; then
    for candidate in origin/main main; do
        if git rev-parse -q --verify "$candidate^{commit}" >/dev/null &&
           ! git merge-base --is-ancestor HEAD "$candidate"; then
            base=$(git merge-base "$candidate" HEAD)
            break
        fi
    done
fi
if [ -z "$base" ]; then
    base=$(git rev-parse -q --verify 'HEAD^{commit}^' || true)
fi

sources=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] && sources+=("$file")
done < <(
    {
        if [ -n "$base" ]; then
            git diff -z --name-only --diff-filter=ACMR "$base" -- '*.c' '*.cpp' '*.h'
        else
            git ls-files -z -- '*.c' '*.cpp' '*.h'  # a single commit: all of it
        fi
        git ls-files -z --others --exclude-standard -- '*.c' '*.cpp' '*.h'
    } | sort -zu
)

if [ ${#sources[@]} -eq 0 ]; then
    echo "check-format: no C or C++ source changed since ${base:-the first commit}"
    exit 0
fi

unformatted=()
for file in "${sources[@]}"; do
    if ! clang-format --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - ; then
        unformatted+=("$file")
    fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "check-format: ${#unformatted[@]} of ${#sources[@]} changed file(s) differ from .clang-format:" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    echo "run: clang-format -i ${unformatted[*]}" >&2
    exit 1
fi
echo "check-format: ${#sources[@]} changed file(s) follow .clang-format"
