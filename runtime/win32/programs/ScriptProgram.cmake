# minaris-script.exe: the script driver's core with the Win32 platform's
# target, a console program that reads a script on standard input and writes
# the same lines as the desktop's driver.
add_executable(minaris-script programs/ScriptMain.cpp programs/Win32ScriptTarget.cpp programs/Win32ScriptTarget.h)
target_link_libraries(minaris-script PRIVATE minaris_script_core minaris_game ${MINARIS_WIN32_RECORD_TABLE}
                      minaris_forms minaris_runtime)
list(APPEND MINARIS_WIN32_PROGRAMS minaris-script)
