# Cross-compiles the library for 64-bit ARM Linux with Debian's GCC cross
# compiler; programs built here run under qemu-aarch64 with the cross
# sysroot (scripts/arm64-test.sh).
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(ZENTRIK_ARM64_TRIPLET aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/ZentrikCrossToolchain.cmake)
zentrik_cross_toolchain(${ZENTRIK_ARM64_TRIPLET} arm64)

# GoogleTest is built from Debian's source package for the target.
set(ZENTRIK_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources built for the target")

find_program(ZENTRIK_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
if(ZENTRIK_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZENTRIK_QEMU_AARCH64} -L /usr/${ZENTRIK_ARM64_TRIPLET})
endif()

# pkg-config sees only the target's packages (none but the C library's by
# default), never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${ZENTRIK_ARM64_TRIPLET}/pkgconfig:/usr/${ZENTRIK_ARM64_TRIPLET}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
