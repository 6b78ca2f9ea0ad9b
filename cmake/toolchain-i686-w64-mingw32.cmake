# Cross-compiles zentrik.dll, the 32-bit Windows library, with MinGW-w64.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake
#   cmake --build build-windows
#
# The sources are the same as in the native build. The top-level
# CMakeLists.txt does the Windows-specific part (module definition with the
# undecorated names, static C++ runtime, stdcall entries, SSE2 doubles); this
# file only names the compilers and where the target's libraries live.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ZENTRIK_MINGW_TRIPLET i686-w64-mingw32)

include(${CMAKE_CURRENT_LIST_DIR}/ZentrikCrossToolchain.cmake)
zentrik_cross_toolchain(${ZENTRIK_MINGW_TRIPLET} windows)
find_program(CMAKE_RC_COMPILER NAMES ${ZENTRIK_MINGW_TRIPLET}-windres)
find_program(CMAKE_AR NAMES ${ZENTRIK_MINGW_TRIPLET}-gcc-ar-posix ${ZENTRIK_MINGW_TRIPLET}-gcc-ar ${ZENTRIK_MINGW_TRIPLET}-ar)
find_program(CMAKE_RANLIB NAMES ${ZENTRIK_MINGW_TRIPLET}-gcc-ranlib-posix ${ZENTRIK_MINGW_TRIPLET}-gcc-ranlib ${ZENTRIK_MINGW_TRIPLET}-ranlib)

# Programs built here run under Wine when cmake or ctest needs to run them.
find_program(ZENTRIK_WINE NAMES wine)
if(ZENTRIK_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZENTRIK_WINE})
endif()
