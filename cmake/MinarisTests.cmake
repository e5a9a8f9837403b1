# How the tests are added: each with a label that names its kind, so that one
# kind runs alone (ctest -L end_to_end) and ./check needs no name filters. The
# GoogleTest cases take the kind of the program that holds them, one program
# for each kind, whose sources are the folders of that kind (tests/CMakeLists.txt);
# the tests of one command name their kind themselves:
#
#   unit        in-process GoogleTest cases (tests/game, tests/forms,
#               tests/runtime/..., tests/tools)
#   end_to_end  through the script driver or the game's processes, offscreen
#               (tests/end_to_end)
#   x_display   starts an X server of its own, Xvfb (tests/x_display)
#   desktop     a D-Bus session, the accessibility bus, a screen reader, a
#               window manager (tests/desktop) or a Wayland compositor
#               (tests/wayland)
#   scaled      on a scaled display (tests/scaled, and the unit cases of the
#               kept image run again at scale 2)
#   fuzz        the fuzz targets' runs (fuzzing build only)
#   install     the install rules and the Debian package (plain build only)
#
# Every test runs with the same environment and fixtures: Qt's offscreen
# platform, and in the sanitized build the sanitizers' options and the fixture
# that sweeps their reports.
include(GoogleTest)

# The language follows the desktop's variables; the tests set them, so that
# none depends on the machine's locale: the C locale, which is Japanese.
# (C.UTF-8 rather than C, which Qt would warn about on stderr.)
set(MINARIS_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANGUAGE= LC_MESSAGES= LANG=C.UTF-8)
set(MINARIS_TEST_FIXTURES)

# The sanitizers write their reports to files as well as ending the program,
# so that a report from a program that a test runs expecting it to fail (the
# script driver with a bad record, say) still fails the suite: the fixture's
# first test empties the folder, its last fails when anything is in it.
if(MINARIS_SANITIZE)
    set(MINARIS_SANITIZER_REPORTS ${CMAKE_BINARY_DIR}/sanitizer-reports)
    list(APPEND MINARIS_TEST_ENVIRONMENT
         "ASAN_OPTIONS=log_path=${MINARIS_SANITIZER_REPORTS}/asan:detect_leaks=1:check_initialization_order=1"
         "UBSAN_OPTIONS=log_path=${MINARIS_SANITIZER_REPORTS}/ubsan:print_stacktrace=1:halt_on_error=1")
    set(MINARIS_TEST_FIXTURES sanitizer_reports)
    add_test(NAME SanitizerReports.Cleared
             COMMAND ${CMAKE_COMMAND} -D REPORTS=${MINARIS_SANITIZER_REPORTS} -D ACTION=clear
                     -P ${CMAKE_CURRENT_LIST_DIR}/SanitizerReports.cmake)
    add_test(NAME SanitizerReports.NoneWritten
             COMMAND ${CMAKE_COMMAND} -D REPORTS=${MINARIS_SANITIZER_REPORTS} -D ACTION=check
                     -P ${CMAKE_CURRENT_LIST_DIR}/SanitizerReports.cmake)
    set_tests_properties(SanitizerReports.Cleared PROPERTIES FIXTURES_SETUP sanitizer_reports)
    set_tests_properties(SanitizerReports.NoneWritten PROPERTIES FIXTURES_CLEANUP sanitizer_reports)
endif()

# minaris_add_test(NAME name LABEL kind COMMAND command... [ENVIRONMENT var=value...]
#                  [PROPERTIES property value...])
# A test of one command. ENVIRONMENT comes after the common environment, so
# that it may change a variable of it.
function(minaris_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;LABEL" "COMMAND;ENVIRONMENT;PROPERTIES")
    if(NOT arg_NAME OR NOT arg_LABEL OR NOT arg_COMMAND)
        message(FATAL_ERROR "minaris_add_test needs a NAME, a LABEL and a COMMAND")
    endif()
    add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
    set_tests_properties(${arg_NAME} PROPERTIES
        LABELS ${arg_LABEL}
        ENVIRONMENT "${MINARIS_TEST_ENVIRONMENT};${arg_ENVIRONMENT}"
        ${arg_PROPERTIES})
    if(MINARIS_TEST_FIXTURES)
        set_property(TEST ${arg_NAME} APPEND PROPERTY FIXTURES_REQUIRED ${MINARIS_TEST_FIXTURES})
    endif()
endfunction()

# minaris_discover_tests(target LABEL kind)
# The GoogleTest cases of a test program, found when it is built, each a test
# of its own with that label. A program holds the tests of one kind, so its
# label is the kind of every case in it.
function(minaris_discover_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "")
    if(NOT arg_LABEL)
        message(FATAL_ERROR "minaris_discover_tests needs a LABEL")
    endif()
    set(list ${target}_${arg_LABEL}_TESTS)
    gtest_discover_tests(${target}
        TEST_LIST ${list}
        PROPERTIES LABELS ${arg_LABEL}
        DISCOVERY_TIMEOUT 60)
    # The discovered cases take the common environment and fixtures when
    # CTest reads them, after the list above: gtest_discover_tests passes only
    # one value for each property.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${list}_properties.cmake)
    file(WRITE ${script}
        "foreach(test IN LISTS ${list})\n"
        "    set_tests_properties(\"\${test}\" PROPERTIES\n"
        "        ENVIRONMENT [==[${MINARIS_TEST_ENVIRONMENT}]==]\n"
        "        FIXTURES_REQUIRED [==[${MINARIS_TEST_FIXTURES}]==])\n"
        "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
