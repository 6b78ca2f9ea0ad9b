# Runs the digest program and compares its "host" lines (one per call, the
# caller's own floating-point state) with the committed golden file, so that
# any change that moves a bit of any entry shows here, naming the calls.
#   cmake -DDIGEST=<zentrik_digest> -DGOLDEN=<golden.txt> -DWORKDIR=<scratch dir> -P CompareGolden.cmake
# With -DUPDATE=1 the golden file is rewritten from the current output instead
# (for a change that adds entries or is meant to move bits; say so in its commit).
foreach(required DIGEST GOLDEN WORKDIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "CompareGolden.cmake needs -D${required}=...")
    endif()
endforeach()

file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${DIGEST} WORKING_DIRECTORY ${WORKDIR}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the digest program failed (${code}):\n${errors}")
endif()

# Keep the host run only: the other runs must equal it, which the digest
# program checks itself.
string(REGEX MATCHALL "(^|\n)host [^\n]*" host_lines "${output}")
set(current "")
foreach(line IN LISTS host_lines)
    string(REGEX REPLACE "^\n" "" line "${line}")
    string(APPEND current "${line}\n")
endforeach()

if(UPDATE)
    file(WRITE ${GOLDEN} "${current}")
    message(STATUS "golden digest rewritten: ${GOLDEN}")
    return()
endif()

file(READ ${GOLDEN} golden)
if(current STREQUAL golden)
    message(STATUS "golden digest unchanged")
    return()
endif()

file(WRITE ${WORKDIR}/current.txt "${current}")
string(REPLACE "\n" ";" golden_list "${golden}")
string(REPLACE "\n" ";" current_list "${current}")
set(moved "")
set(shown 0)
foreach(line IN LISTS current_list)
    list(FIND golden_list "${line}" at)
    if(NOT line STREQUAL "" AND at EQUAL -1 AND shown LESS 40)
        string(APPEND moved "  now: ${line}\n")
        math(EXPR shown "${shown} + 1")
    endif()
endforeach()
message(FATAL_ERROR "the digest differs from the golden file ${GOLDEN} "
    "(current output in ${WORKDIR}/current.txt); calls whose line is new or changed:\n${moved}")
