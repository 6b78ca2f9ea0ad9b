#!/usr/bin/env bash
# Runs the README's two commands on a bare Debian machine, as a newcomer
# would: a minimal Debian bookworm root is built with debootstrap (nothing
# cached, a new root every run), a clean export of this checkout is copied
# into it, and inside it, as root,
#   bash scripts/run.sh     (no display: the viewer draws offscreen and saves its screenshot)
#   bash scripts/test.sh
# run one after the other. Any failure fails this script; a package that the
# scripts forget to install shows here, where the host, which has them all,
# cannot show it.
#   scripts/fresh-machine.sh [--keep]
# --keep leaves the root in place (its path is printed) for a look inside.
# The export is of the tracked files as they are in the working tree (the
# committed tree plus uncommitted changes to tracked files; untracked files
# stay out). Needs root (debootstrap, chroot, mount) and the network to the
# host's Debian mirror. ZENTRIK_FRESH_MIRROR overrides the mirror,
# ZENTRIK_FRESH_DIR the directory that receives the root (default /var/tmp).
set -euo pipefail

# The whole script is read before it runs (main below), so that a change to
# this file while it runs (a checkout, an edit) cannot change what runs.
main() {
cd "$(dirname "$0")/.."
checkout=$(pwd)

keep=0
if [ "${1:-}" = "--keep" ]; then
    keep=1
elif [ $# -gt 0 ]; then
    echo "usage: scripts/fresh-machine.sh [--keep]" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-machine.sh: must run as root (debootstrap, chroot and mount need it)" >&2
    exit 2
fi
bash scripts/install-deps.sh fresh

# The host's Debian mirror: the first URI of an enabled source that serves
# the suite bookworm (deb822 .sources files or one-line .list files).
mirror_of_host() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
             {
                 uris = ""; suites = ""; types = ""
                 for (i = 1; i <= NF; i++) {
                     if ($i ~ /^URIs:/)   { uris = $i;   sub(/^URIs:[ \t]*/, "", uris) }
                     if ($i ~ /^Suites:/) { suites = " " $i " " }
                     if ($i ~ /^Types:/)  { types = $i }
                 }
                 if (types ~ /(^|[ \t])deb([ \t]|$)/ && suites ~ /[ \t]bookworm[ \t]/ && uris != "") {
                     split(uris, u, /[ \t]+/); print u[1]; exit
                 }
             }' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk '$1 == "deb" {
                 i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                 if ($(i + 1) == "bookworm") { print $i; exit }
             }' "$file"
    done
}
mirror=${ZENTRIK_FRESH_MIRROR:-$(mirror_of_host | head -n 1)}
mirror=${mirror:-http://deb.debian.org/debian}

parent=${ZENTRIK_FRESH_DIR:-/var/tmp}
root=$(mktemp -d "$parent/zentrik-fresh.XXXXXX")
mounts=()

# Unmounts what was mounted (latest first) and removes the root, on every
# exit path. The root is only removed when nothing is mounted below it any
# more, so that a failed unmount can never make rm reach a host filesystem.
cleanup() {
    local status=$? i
    trap - EXIT INT TERM HUP
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[$i]}" 2>/dev/null || umount -l "${mounts[$i]}" 2>/dev/null ||
            echo "fresh-machine.sh: cannot unmount ${mounts[$i]}" >&2
    done
    # Mounts that others left below the root (debootstrap's own /proc when
    # it was interrupted), deepest first.
    local leftover
    while read -r leftover; do
        umount -l "$leftover" 2>/dev/null || echo "fresh-machine.sh: cannot unmount $leftover" >&2
    done < <(awk -v root="$root/" 'index($2 "/", root) == 1 { print $2 }' /proc/mounts | sort -r)
    if awk -v root="$root/" 'index($2 "/", root) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
        echo "fresh-machine.sh: mounts remain below $root; not removing it" >&2
    elif [ "$keep" -eq 1 ]; then
        echo "fresh-machine.sh: the root stays in $root"
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

mount_in_root() {   # type options target
    mount -t "$1" -o "$2" "$1" "$root$3"
    mounts+=("$root$3")
}

elapsed() {   # seconds -> "12m 34s"
    printf '%dm %02ds' $(($1 / 60)) $(($1 % 60))
}

start=$SECONDS
echo "fresh-machine.sh: debootstrap --variant=minbase bookworm from $mirror into $root"
if ! debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1; then
    tail -n 20 "$root.debootstrap.log" >&2
    rm -f "$root.debootstrap.log"
    echo "fresh-machine.sh: debootstrap failed" >&2
    exit 1
fi
rm -f "$root.debootstrap.log"
echo "fresh-machine.sh: bare root ready in $(elapsed $((SECONDS - start)))"

# The same Debian archive as the host, and the host's apt settings about
# fetching (validity checks of snapshot mirrors, proxies).
{
    echo "deb $mirror bookworm main"
    echo "deb $mirror bookworm-updates main"
} >"$root/etc/apt/sources.list"
for file in /etc/apt/apt.conf.d/*; do
    [ -f "$file" ] && grep -q '^Acquire::' "$file" && cp "$file" "$root/etc/apt/apt.conf.d/"
done
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

mount_in_root proc nosuid,nodev,noexec /proc
mount_in_root sysfs ro,nosuid,nodev,noexec /sys
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount_in_root devpts newinstance,ptmxmode=0666,mode=620 /dev/pts
mount_in_root tmpfs mode=1777,nosuid,nodev /dev/shm

# A clean export of the checkout: the tracked files, with uncommitted
# changes to them (git stash create makes a commit of those without
# touching the working tree or the stash list).
tree=$(git -C "$checkout" stash create)
tree=${tree:-HEAD}
mkdir -p "$root/root/zentrik"
git -C "$checkout" archive --format=tar "$tree" | tar -x -C "$root/root/zentrik"

# Runs one command in the root with a clean environment (no display, the
# proxy settings of the host if any) and prints its closing lines and time.
run_inside() {   # name command
    local name=$1 command=$2 began status=0
    local log="$root/root/$name.log"
    local environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
                       LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive)
    local variable
    for variable in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
        [ -n "${!variable:-}" ] && environment+=("$variable=${!variable}")
    done
    echo "fresh-machine.sh: running '$command' in the bare root"
    began=$SECONDS
    chroot "$root" /usr/bin/env -i "${environment[@]}" /bin/bash -c "cd /root/zentrik && $command" \
        >"$log" 2>&1 || status=$?
    echo "----- $command: closing lines -----"
    tail -n 15 "$log"
    echo "----- $command: exit status $status after $(elapsed $((SECONDS - began))) -----"
    return "$status"
}

run_inside run 'bash scripts/run.sh'
if [ ! -s "$root/root/zentrik/build/chartdemo.png" ]; then
    echo "fresh-machine.sh: run.sh wrote no screenshot (build/chartdemo.png)" >&2
    exit 1
fi
run_inside test 'bash scripts/test.sh'
echo "fresh-machine.sh: both commands passed on a bare Debian root in $(elapsed $((SECONDS - start)))"
}

main "$@"
exit
