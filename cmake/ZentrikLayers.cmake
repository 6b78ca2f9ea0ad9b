# Layering of the sources, checked when CMake configures: a layer may include
# only what its rule allows, so a broken rule fails the build.
#   library/kernels  only its siblings ("Name.h") and the standard library
#   viewer           its own headers, the public header, Qt and the standard
#                    library
function(zentrik_check_includes folder allowed_regex explanation)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
            if(NOT included MATCHES "${allowed_regex}")
                file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
                message(FATAL_ERROR "${shown} includes \"${included}\": ${explanation}")
            endif()
        endforeach()
    endforeach()
endfunction()

zentrik_check_includes(${PROJECT_SOURCE_DIR}/library/kernels "^[A-Za-z0-9_]+\\.h$"
    "kernels include only other kernels (no frame, catalogue, quote files or public header)")
zentrik_check_includes(${PROJECT_SOURCE_DIR}/viewer "^([A-Za-z0-9_]+\\.(h|moc)|zentrik/zentrik\\.h)$"
    "the viewer reaches the library through the public header alone")
