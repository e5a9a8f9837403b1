# The Windows package: what a player gets, in one folder (cmake --install, or
# cpack in build-windows/):
#
#   minaris.exe   the game, needing nothing but Windows' own DLLs
#   README.txt    how to play, in Japanese and English (runtime/win32/package/)
#   LICENSE.txt   the licence
#
# cpack makes a zip of that folder (-G ZIP), and an installer with a Start
# menu entry and an uninstaller (-G NSIS) where NSIS's makensis is there.
# The texts get Windows' line ends, for every editor there to show them.
set(MINARIS_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
foreach(text README LICENSE)
    if(text STREQUAL "README")
        set(source ${CMAKE_CURRENT_LIST_DIR}/package/README.txt)
    else()
        set(source ${PROJECT_SOURCE_DIR}/LICENSE)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} content)
    string(REPLACE "@MINARIS_VERSION@" "${PROJECT_VERSION}" content "${content}")
    file(CONFIGURE OUTPUT ${MINARIS_PACKAGE_DIR}/${text}.txt CONTENT "${content}" @ONLY NEWLINE_STYLE CRLF)
endforeach()

install(TARGETS minaris RUNTIME DESTINATION .)
install(FILES ${MINARIS_PACKAGE_DIR}/README.txt ${MINARIS_PACKAGE_DIR}/LICENSE.txt DESTINATION .)

set(CPACK_PACKAGE_NAME Minaris)
set(CPACK_PACKAGE_VENDOR "the Minaris developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ミナリス (Minaris), a small puzzle game")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME minaris-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Minaris)
set(CPACK_RESOURCE_FILE_LICENSE ${MINARIS_PACKAGE_DIR}/LICENSE.txt)
set(CPACK_RESOURCE_FILE_README ${MINARIS_PACKAGE_DIR}/README.txt)
set(CPACK_PACKAGE_CHECKSUM SHA256)

set(CPACK_GENERATOR ZIP)
find_program(MINARIS_MAKENSIS makensis)
if(MINARIS_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
endif()
# The installer: a 64-bit Unicode one (so that the game's Japanese name
# shows as it is, whatever Windows' code page), read from CPack's script in
# UTF-8; into Program Files (the 64-bit one), with the game in the Start menu
# and among the programs that Windows can remove.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_PACKAGE_NAME "ミナリス (Minaris)")
set(CPACK_NSIS_DISPLAY_NAME "ミナリス (Minaris)")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_EXECUTABLES minaris "ミナリス")
set(CPACK_NSIS_INSTALLED_ICON_NAME minaris.exe)
set(CPACK_NSIS_MUI_ICON ${MINARIS_PROGRAM_FILE_ICON})
set(CPACK_NSIS_MUI_UNIICON ${MINARIS_PROGRAM_FILE_ICON})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
include(CPack)
