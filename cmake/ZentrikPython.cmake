# The interpreter, Python headers and pybind11 of the Python package.
#
# zentrik_find_python([QUIET|REQUIRED]) takes Python_EXECUTABLE when given,
# else the first of `python3` on PATH and /usr/bin/python3 that imports
# numpy, pandas and pybind11 (a private interpreter earlier on PATH may lack
# the distribution's packages), caches it as Python_EXECUTABLE, and finds
# Python (Interpreter, Development.Module) and pybind11's CMake package for
# it, in pybind11's FindPython mode. Sets Python_FOUND and pybind11_FOUND.
macro(zentrik_find_python)
    if(NOT Python_EXECUTABLE)
        find_program(ZENTRIK_PATH_PYTHON NAMES python3 NO_CACHE)
        foreach(zentrik_candidate IN ITEMS "${ZENTRIK_PATH_PYTHON}" /usr/bin/python3)
            if(zentrik_candidate AND EXISTS "${zentrik_candidate}")
                execute_process(COMMAND "${zentrik_candidate}" -c "import numpy, pandas, pybind11"
                    RESULT_VARIABLE zentrik_candidate_status OUTPUT_QUIET ERROR_QUIET)
                if(zentrik_candidate_status EQUAL 0)
                    set(Python_EXECUTABLE "${zentrik_candidate}" CACHE FILEPATH
                        "Python interpreter of the zentrik package")
                    break()
                endif()
            endif()
        endforeach()
    endif()
    set(Python_FOUND FALSE)
    set(pybind11_FOUND FALSE)
    if(Python_EXECUTABLE)
        set(PYBIND11_FINDPYTHON ON)
        find_package(Python COMPONENTS Interpreter Development.Module ${ARGN})
        if(Python_FOUND)
            execute_process(COMMAND "${Python_EXECUTABLE}" -m pybind11 --cmakedir
                OUTPUT_VARIABLE zentrik_pybind11_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            find_package(pybind11 CONFIG ${ARGN} HINTS ${zentrik_pybind11_dir})
        endif()
    endif()
endmacro()
