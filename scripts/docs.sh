#!/usr/bin/env bash
# Builds the reference site into build/docs (open build/docs/index.html) and
# checks it: every page and image there, every internal link resolving, and
# the index and three pages rendered by headless Chromium.
#   scripts/docs.sh [--no-check]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh core docs
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZENTRIK_BUILD_DOCS=ON
start=$(date +%s)
cmake --build build -j "$jobs" --target docs
echo "docs.sh: site built in $(( $(date +%s) - start )) s: build/docs/index.html"
if [ "${1:-}" != "--no-check" ]; then
    ctest --test-dir build --output-on-failure -R '^docs_'
fi
