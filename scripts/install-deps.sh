#!/usr/bin/env bash
# Installs the Debian packages that the build needs and that are missing.
# Usage: scripts/install-deps.sh [group ...]   groups: core viewer export python fuzz windows fresh format
set -euo pipefail

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(core viewer export)

packages=()
for group in "${groups[@]}"; do
    case "$group" in
        core) packages+=(build-essential cmake pkg-config zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev) ;;
        # Qt Charts needs the Qt6OpenGL CMake package, which is in
        # libqt6opengl6-dev, only a recommendation of qt6-base-dev.
        viewer) packages+=(qt6-base-dev libqt6opengl6-dev qt6-charts-dev libgl-dev) ;;
        export) packages+=(libxlsxwriter-dev python3-openpyxl) ;;
        python) packages+=(python3-dev python3-pybind11 python3-numpy python3-pandas python3-dask python3-distributed python3-pytest) ;;
        fuzz) packages+=(clang libclang-rt-14-dev) ;;
        fresh) packages+=(debootstrap) ;;
        format) packages+=(clang-format) ;;
        windows) packages+=(g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine wine32:i386) ;;
        *) echo "unknown package group: $group" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
for package in "${missing[@]}"; do
    if [[ "$package" == *:i386 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
    fi
done
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
