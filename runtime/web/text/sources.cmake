# The page's code page 932 and translations: plain C++ over tables that are
# written at build time, code page 932 from Python's cp932 codec and the
# catalogue from translations/*.ts (cmake/BuiltInCatalogue.cmake). Included
# by the directory whose targets compile them (the generated files are that
# directory's):
#   MINARIS_WEB_TEXT_SOURCES        everything, for the page: the tables, and
#                                   the platform's conversion functions
#                                   (runtime/platform/CodePage932.h)
#   MINARIS_WEB_TEXT_TABLE_SOURCES  the tables and their classes alone, which
#                                   the desktop's tests compare with iconv and
#                                   Qt's translator
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(MINARIS_WEB_TEXT_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/web_text)
set(web_text ${PROJECT_SOURCE_DIR}/runtime/web/text)
set(web_tools ${PROJECT_SOURCE_DIR}/tools/web)

add_custom_command(
    OUTPUT ${MINARIS_WEB_TEXT_GENERATED}/Cp932Tables.cpp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MINARIS_WEB_TEXT_GENERATED}
    COMMAND Python3::Interpreter ${web_tools}/make_cp932_tables.py ${MINARIS_WEB_TEXT_GENERATED}/Cp932Tables.cpp
    DEPENDS ${web_tools}/make_cp932_tables.py
    COMMENT "Writing the code page 932 tables from Python's cp932 codec")
include(${PROJECT_SOURCE_DIR}/cmake/BuiltInCatalogue.cmake)
minaris_built_in_catalogue(web_catalogue)

set(MINARIS_WEB_TEXT_TABLE_SOURCES
    ${web_text}/CodePage932Table.cpp ${web_text}/CodePage932Table.h
    ${web_text}/WebTranslations.cpp ${web_text}/WebTranslations.h
    ${MINARIS_WEB_TEXT_GENERATED}/Cp932Tables.cpp ${web_catalogue})
set(MINARIS_WEB_TEXT_SOURCES ${MINARIS_WEB_TEXT_TABLE_SOURCES} ${web_text}/CodePage932.cpp)
unset(web_text)
unset(web_tools)
unset(web_catalogue)
