# What the Windows program file carries beside the code, for every program
# that is given it with minaris_add_program_file(target):
#
#   - MAINFORM, the main form's record, as raw data (RCDATA, resource type 10)
#     in Japanese (language 1041), the very bytes the record tool writes, and
#     beside it its version record QZ$VERSIONINFO (8 bytes: "QZ", then the
#     16-bit numbers 0, 5 and 16), which nothing reads;
#   - the program's icon (icon 1), the desktop's drawings in dist/ rendered
#     at the usual sizes and packed into one .ico;
#   - version information (the project's version, the program's names);
#   - for a target whose MINARIS_DPI_AWARE property is on, the application
#     manifest (resource type 24, id 1) that declares it aware of the
#     display's dpi (DpiAware.manifest), and nothing else: no dependency on
#     the newer common controls, whose look differs;
#   - an export table of exactly the fourteen FE$ handlers, from the one list
#     of their names (game/exported_handlers.list), by a definition file.
#
# The record and the renderings are made by the plain build's tools
# (MINARIS_HOST_TOOLS), once for all the programs; each program gets its own
# resource script, compiled by windres into an object of the program.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Where the shared parts are, for a program of any folder (the tests' too).
set(MINARIS_PROGRAM_FILE_DIR ${CMAKE_BINARY_DIR}/program-file CACHE INTERNAL "")
set(MINARIS_PROGRAM_FILE_RECORD ${MINARIS_PROGRAM_FILE_DIR}/MAINFORM.bin CACHE INTERNAL "")
set(MINARIS_PROGRAM_FILE_ICON ${MINARIS_PROGRAM_FILE_DIR}/minaris.ico CACHE INTERNAL "")
set(MINARIS_PROGRAM_FILE_DEF ${MINARIS_PROGRAM_FILE_DIR}/exported_handlers.def CACHE INTERNAL "")
set(MINARIS_PROGRAM_FILE_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/ProgramFile.rc.in CACHE INTERNAL "")
set(MINARIS_PROGRAM_FILE_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/DpiAware.manifest CACHE INTERNAL "")

set(MINARIS_ICON_RENDERER "${MINARIS_HOST_TOOLS}/dist/minaris-render-icon")
if(NOT EXISTS "${MINARIS_ICON_RENDERER}")
    message(FATAL_ERROR "${MINARIS_ICON_RENDERER} is not there: build the plain preset first "
                        "(cmake --preset plain && cmake --build --preset plain)")
endif()

# The record, as the program's generated table has it, written by the same
# tool from the same source (its table is not used here).
add_custom_command(
    OUTPUT ${MINARIS_PROGRAM_FILE_RECORD}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MINARIS_PROGRAM_FILE_DIR}
    COMMAND minaris-make-form
            --source ${PROJECT_SOURCE_DIR}/forms/MAINFORM.json
            --record ${MINARIS_PROGRAM_FILE_RECORD}
            --resources ${MINARIS_PROGRAM_FILE_DIR}/unused_resource_table.cpp
            --depfile ${MINARIS_PROGRAM_FILE_DIR}/MAINFORM.d
    # The tool leaves a record that has not changed as it was; touched, it
    # is newer than its source, so that the next build does not run it again.
    COMMAND ${CMAKE_COMMAND} -E touch ${MINARIS_PROGRAM_FILE_RECORD}
    DEPENDS minaris-make-form ${PROJECT_SOURCE_DIR}/forms/MAINFORM.json
    DEPFILE ${MINARIS_PROGRAM_FILE_DIR}/MAINFORM.d
    COMMENT "Writing the MAINFORM record for the program file"
    VERBATIM)

# The icon: the sizes Windows asks for, the two smallest from their own
# drawings, as dist/ renders them for the desktop.
set(icon_renderings)
foreach(size 16 24 32 48 64 256)
    set(drawing ${PROJECT_SOURCE_DIR}/dist/minaris.svg)
    if(size EQUAL 16 OR size EQUAL 24)
        set(drawing ${PROJECT_SOURCE_DIR}/dist/minaris-${size}.svg)
    endif()
    set(rendering ${MINARIS_PROGRAM_FILE_DIR}/icon-${size}.png)
    add_custom_command(
        OUTPUT ${rendering}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${MINARIS_PROGRAM_FILE_DIR}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                ${MINARIS_ICON_RENDERER} --svg ${drawing} --png ${rendering} --size ${size}
        DEPENDS ${MINARIS_ICON_RENDERER} ${drawing}
        COMMENT "Drawing the ${size} px icon of the program file"
        VERBATIM)
    list(APPEND icon_renderings ${rendering})
endforeach()
add_custom_command(
    OUTPUT ${MINARIS_PROGRAM_FILE_ICON}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/ProgramFileIcon.py ${MINARIS_PROGRAM_FILE_ICON}
            ${icon_renderings}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ProgramFileIcon.py ${icon_renderings}
    COMMENT "Packing the program file's icon"
    VERBATIM)

add_custom_target(minaris_program_file_parts DEPENDS ${MINARIS_PROGRAM_FILE_RECORD} ${MINARIS_PROGRAM_FILE_ICON})

# The definition file: the list's FE$ names, and nothing else, exported.
set(handler_list ${PROJECT_SOURCE_DIR}/game/exported_handlers.list)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${handler_list})
file(STRINGS ${handler_list} handler_lines REGEX "\"FE\\$[A-Za-z0-9_]+\"")
set(def_text "; The exported event handlers, from game/exported_handlers.list.\nEXPORTS\n")
set(handler_count 0)
foreach(line IN LISTS handler_lines)
    string(REGEX MATCH "FE\\$[A-Za-z0-9_]+" name "${line}")
    string(APPEND def_text "    ${name}\n")
    math(EXPR handler_count "${handler_count} + 1")
endforeach()
if(NOT handler_count EQUAL 14)
    message(FATAL_ERROR "${handler_list} names ${handler_count} FE$ handlers; the game exports fourteen")
endif()
file(CONFIGURE OUTPUT ${MINARIS_PROGRAM_FILE_DEF} CONTENT "${def_text}")

# minaris_add_program_file(target)
# The target's resources (the record, its version record, the icon, version
# information) and its export table of the fourteen handlers.
function(minaris_add_program_file target)
    get_target_property(output_name ${target} OUTPUT_NAME)
    if(NOT output_name)
        set(output_name ${target})
    endif()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}-program-file)
    set(script ${folder}/${target}.rc)
    set(object ${folder}/${target}.rc.obj)

    set(MINARIS_RC_RECORD ${MINARIS_PROGRAM_FILE_RECORD})
    set(MINARIS_RC_ICON ${MINARIS_PROGRAM_FILE_ICON})
    set(MINARIS_RC_NAME ${output_name})
    set(MINARIS_RC_VERSION "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
    file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright REGEX "^Copyright" LIMIT_COUNT 1)
    set(MINARIS_RC_COPYRIGHT "${copyright}")
    set(MINARIS_RC_MANIFEST "")
    set(manifest ${MINARIS_PROGRAM_FILE_MANIFEST})
    get_target_property(dpi_aware ${target} MINARIS_DPI_AWARE)
    if(dpi_aware)
        set(MINARIS_RC_MANIFEST "1 24 \"${manifest}\"  // the application manifest")
    endif()
    configure_file(${MINARIS_PROGRAM_FILE_TEMPLATE} ${script} @ONLY)

    add_custom_command(
        OUTPUT ${object}
        COMMAND ${CMAKE_RC_COMPILER} --input-format=rc --output-format=coff -i ${script} -o ${object}
        DEPENDS ${script} ${MINARIS_PROGRAM_FILE_RECORD} ${MINARIS_PROGRAM_FILE_ICON} ${manifest}
        COMMENT "Compiling the resources of ${output_name}.exe"
        VERBATIM)
    target_sources(${target} PRIVATE ${object})
    add_dependencies(${target} minaris_program_file_parts)

    target_link_options(${target} PRIVATE ${MINARIS_PROGRAM_FILE_DEF})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${MINARIS_PROGRAM_FILE_DEF})
endfunction()
