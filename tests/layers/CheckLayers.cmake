# Configures small source trees against the layer table of
# cmake/ZentrikLayers.cmake: one that keeps every rule must configure, and
# each tree that breaks one rule must fail with the message naming the file,
# the include and the rule. Run with
#   cmake -DLAYERS=<cmake/ZentrikLayers.cmake> -DWORK=<scratch dir> -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.20)

# Files every tree holds: a kernel, the exact math beside it and a frame
# header, so that the includes below name files that exist.
set(common_files
    "library/numeric/Extended.h|#pragma once"
    "library/kernels/Average.h|#pragma once"
    "library/kernels/Average.cpp|#include \"Average.h\"\n#include \"kernels/Average.h\"\n#include \"numeric/Extended.h\"\n#include <vector>"
    "library/frame/Frame.h|#pragma once"
    "library/registry/Table.cpp|#include \"kernels/Average.h\"\n#include \"zentrik/zentrik.h\""
    "viewer/Window.cpp|#include \"Window.h\"\n#include \"zentrik/zentrik.h\"\n#include \"Window.moc\"\n#include <QtWidgets/QWidget>"
    "viewer/Window.h|#pragma once"
    "viewer/tests/WindowTest.cpp|#include \"Window.h\""
)

# Each case: name | the file it adds | that file's text | what the configure
# must print (empty: it must succeed).
set(cases
    "clean|library/catalogue/Rows.cpp|#include \"frame/Frame.h\"|"
    "kernel includes the frame|library/kernels/Bad.cpp|#include \"frame/Frame.h\"|library/kernels/Bad.cpp includes \"frame/Frame.h\": layer kernels may not include layer frame"
    "kernel includes the public header|library/kernels/Bad.cpp|#include \"zentrik/zentrik.h\"|library/kernels/Bad.cpp includes \"zentrik/zentrik.h\": layer kernels may not include the public header"
    "kernel climbs out of its folder|library/kernels/Bad.cpp|#include \"../frame/Frame.h\"|library/kernels/Bad.cpp includes \"../frame/Frame.h\": an include may not climb out"
    "numeric includes a kernel|library/numeric/Bad.h|#include \"kernels/Average.h\"|library/numeric/Bad.h includes \"kernels/Average.h\": layer numeric may not include layer kernels"
    "viewer includes the catalogue|viewer/Bad.cpp|#include \"catalogue/Captions.h\"|viewer/Bad.cpp includes \"catalogue/Captions.h\": layer viewer may not include layer catalogue"
    "viewer climbs into the library|viewer/Bad.cpp|#include \"../library/catalogue/Captions.h\"|viewer/Bad.cpp includes \"../library/catalogue/Captions.h\": an include may not climb out"
    "tool reaches the quote import by angle brackets|tools/cli/Bad.cpp|#include <quotes/QuoteImport.h>|tools/cli/Bad.cpp includes \"quotes/QuoteImport.h\": layer cli may not include layer quotes"
    "include that names no file of the layer|library/frame/Bad.cpp|#include \"Captions.h\"|library/frame/Bad.cpp includes \"Captions.h\": names no file of layer frame"
)

set(failures 0)
set(index 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 text)
    list(LENGTH fields field_count)
    set(expected "")
    if(field_count GREATER 3)
        list(GET fields 3 expected)
    endif()

    math(EXPR index "${index} + 1")
    set(tree ${WORK}/tree${index})
    file(REMOVE_RECURSE ${tree})
    foreach(entry IN LISTS common_files ITEMS "${file}|${text}")
        string(FIND "${entry}" "|" bar)
        string(SUBSTRING "${entry}" 0 ${bar} path)
        math(EXPR bar "${bar} + 1")
        string(SUBSTRING "${entry}" ${bar} -1 content)
        string(REPLACE "\\n" "\n" content "${content}")
        file(WRITE ${tree}/${path} "${content}\n")
    endforeach()
    file(WRITE ${tree}/CMakeLists.txt
        "cmake_minimum_required(VERSION 3.20)\nproject(layer_fixture NONE)\n"
        "include(${LAYERS})\nzentrik_check_layers(\${PROJECT_SOURCE_DIR})\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${tree}/build
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
    if(expected STREQUAL "")
        if(NOT result EQUAL 0)
            message(SEND_ERROR "${name}: the configure failed although every rule is kept:\n${output}")
            math(EXPR failures "${failures} + 1")
        endif()
    else()
        string(FIND "${flat}" "${expected}" at)
        if(result EQUAL 0)
            message(SEND_ERROR "${name}: the configure succeeded; it must fail with: ${expected}")
            math(EXPR failures "${failures} + 1")
        elseif(at EQUAL -1)
            message(SEND_ERROR "${name}: the configure failed, but without: ${expected}\n${output}")
            math(EXPR failures "${failures} + 1")
        endif()
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} layer case(s) went wrong")
endif()
list(LENGTH cases case_count)
message(STATUS "${case_count} layer cases as expected")
