#!/bin/sh
# `zentrik evaluate` on one 50 MB line with 80 MB of address space: the
# allocation fails, and the tool must exit 4 saying so (not abort).
#   out_of_memory.sh CLI SCRATCH_FILE
set -u
cli=$1
file=$2
head -c 50000000 /dev/zero | tr -c x x > "$file" || exit 1
err=$( (ulimit -v 80000 && exec "$cli" evaluate "$file") 2>&1 >/dev/null)
code=$?
rm -f "$file"
if [ "$code" -ne 4 ]; then
    echo "exit code $code, expected 4; stderr: $err"
    exit 1
fi
case $err in
    *"out of memory"*) exit 0 ;;
    *) echo "stderr lacks 'out of memory': $err"; exit 1 ;;
esac
