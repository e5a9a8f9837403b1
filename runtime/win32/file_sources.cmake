# The Windows program's sources that read its program file (the raw-data
# resources, the exported handlers) and convert code page 932 through Windows'
# own converter; they go into minaris_runtime with the platform's.
set(MINARIS_WIN32_FILE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ProgramResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgramResources.h
    ${CMAKE_CURRENT_LIST_DIR}/text/CodePage932.cpp)
