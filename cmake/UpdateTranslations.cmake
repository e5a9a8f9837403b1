# Regenerates a Qt Linguist catalogue from the texts marked in the sources:
#
#   cmake -DLUPDATE=/path/to/lupdate -DSOURCE_DIR=/path/to/minaris
#         -DTS_FILE=/path/to/minaris_en.ts -P UpdateTranslations.cmake
#
# The game and the runtime mark their texts with MINARIS_TR and MINARIS_TR_N
# (runtime/text/TranslatableText.h), which lupdate is told to read as
# QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP. Translations already in the
# catalogue are kept; messages whose texts are gone from the sources are
# dropped, so that the catalogue holds exactly what the program shows. Only
# the program's own rooms are read: the tests mark texts of their own.
foreach(variable LUPDATE SOURCE_DIR TS_FILE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "UpdateTranslations.cmake: ${variable} is not set")
    endif()
endforeach()

# The catalogue's language is in its name: minaris_en.ts.
get_filename_component(catalogue ${TS_FILE} NAME_WE)
string(REGEX REPLACE "^minaris_" "" language ${catalogue})

execute_process(
    COMMAND ${LUPDATE} -silent -no-obsolete -locations absolute -extensions cpp,h
            -source-language ja -target-language ${language}
            -tr-function-alias QT_TRANSLATE_NOOP+=MINARIS_TR,QT_TRANSLATE_N_NOOP+=MINARIS_TR_N
            ${SOURCE_DIR}/runtime ${SOURCE_DIR}/forms ${SOURCE_DIR}/game
            -ts ${TS_FILE}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "[Ww]arning|[Ee]rror")
    message(FATAL_ERROR "lupdate failed (${result}):\n${output}")
endif()
