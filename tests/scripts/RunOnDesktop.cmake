# Runs one of the shared scripts on the desktop's driver, as every platform's
# driver is given it: the options of its first line ("# options: ...") on the
# command line, its lines without the comments on standard input. Fails
# unless the driver ends with 0 and writes something.
#   cmake -D DRIVER=minaris-script -D SCRIPT=file.script -D OUTPUT=file.out -P RunOnDesktop.cmake
file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
set(options)
set(input "")
list(GET lines 0 first)
if(first MATCHES "^# options:(.*)$")
    string(STRIP "${CMAKE_MATCH_1}" options)
    separate_arguments(options UNIX_COMMAND "${options}")
endif()
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^#")
        string(APPEND input "${line}\n")
    endif()
endforeach()
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${OUTPUT}.in "${input}")
execute_process(COMMAND ${DRIVER} ${options}
                INPUT_FILE ${OUTPUT}.in OUTPUT_FILE ${OUTPUT} ERROR_VARIABLE errors
                RESULT_VARIABLE result)
file(SIZE ${OUTPUT} size)
if(NOT result EQUAL 0 OR size EQUAL 0)
    message(FATAL_ERROR "${SCRIPT}: the driver ended with ${result} after ${size} bytes: ${errors}")
endif()
