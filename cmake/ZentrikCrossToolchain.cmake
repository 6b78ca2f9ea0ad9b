# The part that the toolchain files of the cross builds share.
#
# zentrik_cross_toolchain(TRIPLET GROUP) takes TRIPLET-gcc and TRIPLET-g++ as
# the C and C++ compilers (those of the "posix" thread model where the
# distribution installs both variants) and makes the target's root
# /usr/TRIPLET the only place where libraries, headers and packages are
# looked for; programs are the build machine's. A missing compiler stops the
# configure, naming the group of scripts/install-deps.sh that installs it.
macro(zentrik_cross_toolchain triplet group)
    foreach(tool IN ITEMS gcc g++)
        find_program(ZENTRIK_CROSS_${tool} NAMES ${triplet}-${tool}-posix ${triplet}-${tool})
        if(NOT ZENTRIK_CROSS_${tool})
            message(FATAL_ERROR "${triplet}-${tool} not found (scripts/install-deps.sh ${group})")
        endif()
    endforeach()
    set(CMAKE_C_COMPILER ${ZENTRIK_CROSS_gcc})
    set(CMAKE_CXX_COMPILER ${ZENTRIK_CROSS_g++})

    set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
    set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
    set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
    set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
    set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
endmacro()
