# Fails when the translation file misses a text of the sources or keeps one
# they no longer have: lupdate run over a copy must leave the copy unchanged.
#   cmake -DLUPDATE=... -DTS=... -DSOURCES="a.cpp;b.cpp" -DWORK=dir -P CheckTranslations.cmake
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
configure_file(${TS} ${WORK}/${name} COPYONLY)
execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none ${SOURCES} -ts ${WORK}/${name}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}): ${output}")
endif()
file(READ ${TS} expected)
file(READ ${WORK}/${name} actual)
if(NOT expected STREQUAL actual)
    message(FATAL_ERROR "${TS} is not current with the sources: run "
                        "cmake --build build --target chartdemo_window_lupdate, translate the new texts and commit")
endif()
