# Install rules: the shared library with its soname links, the public header,
# a CMake package (find_package(zentrik) -> zentrik::zentrik), a pkg-config
# file (zentrik.pc), the command-line tool, the viewer and the sample history.
#
#   <prefix>/include/zentrik/zentrik.h
#   <prefix>/<libdir>/libzentrik.so -> libzentrik.so.1 -> libzentrik.so.1.0.0
#   <prefix>/<libdir>/cmake/zentrik/zentrik{Config,ConfigVersion,Targets,Targets-release}.cmake
#   <prefix>/<libdir>/pkgconfig/zentrik.pc
#   <prefix>/bin/zentrik, <prefix>/bin/chartdemo (rpath $ORIGIN/../<libdir>)
#   <prefix>/share/zentrik/USDJPY60.csv
#   <prefix>/share/doc/zentrik/{LICENSE,CHANGELOG.md,CONTRIBUTING.md,README.md}
include(CMakePackageConfigHelpers)

set(ZENTRIK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zentrik)

install(TARGETS zentrik EXPORT zentrikTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT Development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${ZENTRIK_HEADER} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zentrik)

install(EXPORT zentrikTargets NAMESPACE zentrik:: DESTINATION ${ZENTRIK_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zentrikConfig.cmake.in
    ${PROJECT_BINARY_DIR}/zentrikConfig.cmake
    INSTALL_DESTINATION ${ZENTRIK_CMAKE_DIR})
# A program built against 1.x runs with any later 1.x.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zentrikConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zentrikConfig.cmake ${PROJECT_BINARY_DIR}/zentrikConfigVersion.cmake
    DESTINATION ${ZENTRIK_CMAKE_DIR})

# pkg-config: paths relative to the file's own location, so that a moved
# prefix still works. Outside the linker's default directories the library's
# directory also goes into the program's rpath, so that a program built with
# `pkg-config --libs zentrik` starts without LD_LIBRARY_PATH.
if(NOT WIN32)
    file(RELATIVE_PATH zentrik_pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
    string(REGEX REPLACE "/$" "" zentrik_pc_to_prefix "${zentrik_pc_to_prefix}")
    set(ZENTRIK_PC_PREFIX "\${pcfiledir}/${zentrik_pc_to_prefix}")
    set(ZENTRIK_PC_RPATH "")
    list(FIND CMAKE_C_IMPLICIT_LINK_DIRECTORIES "${CMAKE_INSTALL_FULL_LIBDIR}" zentrik_implicit)
    if(zentrik_implicit EQUAL -1)
        set(ZENTRIK_PC_RPATH " -Wl,-rpath,\${libdir}")
    endif()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/zentrik.pc.in ${PROJECT_BINARY_DIR}/zentrik.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/zentrik.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()

if(TARGET zentrik_cli)
    install(TARGETS zentrik_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET chartdemo)
    install(TARGETS chartdemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # chartdemo reads USDJPY60.csv from its working directory.
    install(FILES ${PROJECT_SOURCE_DIR}/data/USDJPY60.csv DESTINATION ${CMAKE_INSTALL_DATADIR}/zentrik)
endif()

# The licence, the changelog and the notes for contributors.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/CONTRIBUTING.md
    ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
