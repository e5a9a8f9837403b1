# The sanitized suite's fixture: cmake -D REPORTS=DIR -D ACTION=clear|check -P SanitizerReports.cmake
# "clear" empties the folder the sanitizers write their reports into before
# the first test; "check" fails after the last one when any report is there,
# showing each.
if(ACTION STREQUAL "clear")
    file(REMOVE_RECURSE ${REPORTS})
    file(MAKE_DIRECTORY ${REPORTS})
elseif(ACTION STREQUAL "check")
    file(GLOB reports ${REPORTS}/*)
    if(reports)
        foreach(report IN LISTS reports)
            file(READ ${report} text)
            message("--- ${report}\n${text}")
        endforeach()
        list(LENGTH reports count)
        message(FATAL_ERROR "${count} sanitizer reports in ${REPORTS}")
    endif()
    message("No sanitizer report in ${REPORTS}")
else()
    message(FATAL_ERROR "ACTION must be clear or check")
endif()
