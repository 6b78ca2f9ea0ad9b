# The layers of the sources and the includes each may make, stated once.
#
# Each row: a layer's name, its folder, then the layers it may include.
# "public" is the public header (zentrik/zentrik.h). A layer always sees its
# own files, by plain name ("Name.h") or under its own name ("kernels/Name.h");
# angle-bracket includes of the standard library and of packages are free.
# A layer under library/ is a CMake target of its own (zentrik_<name>),
# linked privately to the library layers of its row; the others are checked
# here and built by their own folders.
#
# The configure fails on any other include, naming the file and the include:
# a folder of a layer reaches another layer only along an arrow below, and
# nothing climbs out of its folder by a relative path ("../").
#
# The tests, the benchmarks and the fuzz targets are white-box: they may
# reach every layer, and are not checked (apart from the digest program,
# which is built against the Windows DLL too and so sees the public header
# alone).
set(ZENTRIK_LAYER_TABLE
    # layer     folder                may include
    "numeric    library/numeric"
    "kernels    library/kernels       numeric"
    "registry   library/registry      kernels numeric public"
    "frame      library/frame         registry numeric public"
    "quotes     library/quotes        frame numeric public"
    "export     library/export        frame public"
    "evaluation library/evaluation    frame numeric public"
    "catalogue  library/catalogue     registry frame numeric public"
    "cli        tools/cli             public"
    "samplegen  tools/samplegen       public"
    "viewer     viewer                public"
    "python     python/src            public"
    "examples   examples              public"
    "digest     tests/digest          public"
)

# Includes that break the rule above today and are being removed: each entry
# is "<file>:<include>". The list goes once the viewer reads its captions
# through the metadata entries.
set(ZENTRIK_LAYER_PENDING_EXCEPTIONS
    "viewer/IndicatorList.cpp:../library/catalogue/Captions.h"
)

# Reads the table into ZENTRIK_LAYERS (the names, in order) and, per layer,
# ZENTRIK_LAYER_<name>_FOLDER and ZENTRIK_LAYER_<name>_USES, in the caller's
# scope.
macro(zentrik_read_layer_table)
    set(ZENTRIK_LAYERS "")
    foreach(zentrik_row IN LISTS ZENTRIK_LAYER_TABLE)
        string(REGEX REPLACE "[ \t]+" ";" zentrik_fields "${zentrik_row}")
        list(POP_FRONT zentrik_fields zentrik_name zentrik_folder)
        if(NOT zentrik_folder)
            message(FATAL_ERROR "layer table row '${zentrik_row}' names no folder")
        endif()
        list(APPEND ZENTRIK_LAYERS ${zentrik_name})
        set(ZENTRIK_LAYER_${zentrik_name}_FOLDER ${zentrik_folder})
        set(ZENTRIK_LAYER_${zentrik_name}_USES ${zentrik_fields})
    endforeach()
    foreach(zentrik_name IN LISTS ZENTRIK_LAYERS)
        foreach(zentrik_used IN LISTS ZENTRIK_LAYER_${zentrik_name}_USES)
            if(NOT zentrik_used STREQUAL "public" AND NOT zentrik_used IN_LIST ZENTRIK_LAYERS)
                message(FATAL_ERROR "layer ${zentrik_name} uses '${zentrik_used}', which is no layer")
            endif()
        endforeach()
    endforeach()
endmacro()

# Fails the configure when a source under `root` includes what the table does
# not allow.
function(zentrik_check_layers root)
    zentrik_read_layer_table()
    # The layers that others name by folder: "kernels/Name.h" is library/kernels.
    set(library_layers "")
    foreach(name IN LISTS ZENTRIK_LAYERS)
        if(ZENTRIK_LAYER_${name}_FOLDER MATCHES "^library/")
            list(APPEND library_layers ${name})
        endif()
    endforeach()
    set(pending_used "")
    foreach(name IN LISTS ZENTRIK_LAYERS)
        set(folder ${root}/${ZENTRIK_LAYER_${name}_FOLDER})
        set(uses ${ZENTRIK_LAYER_${name}_USES})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.c ${folder}/*.cpp ${folder}/*.h)
        foreach(source IN LISTS sources)
            file(RELATIVE_PATH shown ${root} ${source})
            file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" included "${line}")
                set(quoted OFF)
                if(line MATCHES "include[ \t]*\"")
                    set(quoted ON)
                endif()
                string(REGEX MATCH "^[^/]*" first "${included}")
                set(problem "")
                if(included MATCHES "^zentrik/")
                    if(NOT "public" IN_LIST uses)
                        set(problem "layer ${name} may not include the public header")
                    endif()
                elseif(first IN_LIST library_layers AND included MATCHES "/")
                    if(NOT first STREQUAL name AND NOT first IN_LIST uses)
                        set(problem "layer ${name} may not include layer ${first}")
                    endif()
                elseif(NOT quoted)
                    # <vector>, <QtWidgets/QWidget>, <pybind11/numpy.h>: not ours.
                elseif(included MATCHES "(^|/)\\.\\.(/|$)")
                    set(problem "an include may not climb out of its layer's folder")
                elseif(included MATCHES "\\.moc$")
                    # Generated by Qt's meta-object compiler next to the source.
                else()
                    get_filename_component(directory ${source} DIRECTORY)
                    if(NOT EXISTS ${directory}/${included} AND NOT EXISTS ${folder}/${included})
                        set(problem "names no file of layer ${name} (folder ${ZENTRIK_LAYER_${name}_FOLDER})")
                    endif()
                endif()
                if(problem)
                    if("${shown}:${included}" IN_LIST ZENTRIK_LAYER_PENDING_EXCEPTIONS)
                        list(APPEND pending_used "${shown}:${included}")
                    else()
                        message(FATAL_ERROR "${shown} includes \"${included}\": ${problem}. "
                                            "The allowed includes are the table in cmake/ZentrikLayers.cmake.")
                    endif()
                endif()
            endforeach()
        endforeach()
    endforeach()
    foreach(exception IN LISTS ZENTRIK_LAYER_PENDING_EXCEPTIONS)
        if(NOT exception IN_LIST pending_used)
            message(STATUS "Layer exception no longer needed (remove it from cmake/ZentrikLayers.cmake): ${exception}")
        endif()
    endforeach()
endfunction()

# One object library per layer under library/: zentrik_<name>, built from the
# folder's sources, with the library folder and the public header on its
# private include path and private links to the layers of its row. The
# sources of each are returned in ZENTRIK_LAYER_<name>_SOURCES, and the
# target names in ZENTRIK_LAYER_TARGETS, in the caller's scope.
macro(zentrik_add_layer_targets)
    zentrik_read_layer_table()
    set(ZENTRIK_LAYER_TARGETS "")
    foreach(zentrik_name IN LISTS ZENTRIK_LAYERS)
        if(NOT ZENTRIK_LAYER_${zentrik_name}_FOLDER MATCHES "^library/")
            continue()
        endif()
        file(GLOB ZENTRIK_LAYER_${zentrik_name}_SOURCES CONFIGURE_DEPENDS
            ${PROJECT_SOURCE_DIR}/${ZENTRIK_LAYER_${zentrik_name}_FOLDER}/*.cpp)
        add_library(zentrik_${zentrik_name} OBJECT ${ZENTRIK_LAYER_${zentrik_name}_SOURCES})
        target_include_directories(zentrik_${zentrik_name} PRIVATE ${PROJECT_SOURCE_DIR}/library)
        if("public" IN_LIST ZENTRIK_LAYER_${zentrik_name}_USES)
            target_include_directories(zentrik_${zentrik_name} PRIVATE ${PROJECT_SOURCE_DIR}/include)
        endif()
        target_compile_definitions(zentrik_${zentrik_name} PRIVATE ZENTRIK_BUILDING_LIBRARY)
        target_compile_options(zentrik_${zentrik_name} PRIVATE ${ZENTRIK_WARNINGS})
        set_target_properties(zentrik_${zentrik_name} PROPERTIES
            POSITION_INDEPENDENT_CODE ON
            CXX_VISIBILITY_PRESET hidden
            VISIBILITY_INLINES_HIDDEN ON)
        foreach(zentrik_used IN LISTS ZENTRIK_LAYER_${zentrik_name}_USES)
            if(NOT zentrik_used STREQUAL "public")
                target_link_libraries(zentrik_${zentrik_name} PRIVATE zentrik_${zentrik_used})
            endif()
        endforeach()
        list(APPEND ZENTRIK_LAYER_TARGETS zentrik_${zentrik_name})
    endforeach()
endmacro()
