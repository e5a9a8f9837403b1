# The site's own files beside the program: the fonts, the icon and the web
# app manifest. runtime/web/CMakeLists.txt includes this file and calls
#   minaris_add_site_assets(<site target> <site dir>)
# which writes them into the site's folder when the site is built.
#
# The page's fonts are the IPA fonts that the desktop draws the form with,
# cut down to the characters the page can show (tools/web/site_characters.py)
# and served as the families named here, the one place that names them: the
# platform asks for these names, and fonts.css declares them.
set(MINARIS_WEB_FONT_GOTHIC "Minaris Gothic")    # IPAGothic, the fixed-width face
set(MINARIS_WEB_FONT_PGOTHIC "Minaris PGothic")  # IPAPGothic, the proportional one
set(MINARIS_WEB_FONT_FILES /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
                           /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf)
# The Python whose packages the set-up installs (fontTools with brotli,
# Selenium): Debian's, whatever python3 comes first on the PATH.
find_program(MINARIS_SITE_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH
             DOC "The Python with fontTools, brotli and Selenium (Debian's python3)")
if(NOT MINARIS_SITE_PYTHON)
    message(FATAL_ERROR "The site is made with Debian's python3 and its fonttools (tools/setup.sh)")
endif()

function(minaris_add_site_assets site_target site_dir)
    set(tools ${PROJECT_SOURCE_DIR}/tools/web)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/site_assets)
    file(MAKE_DIRECTORY ${work})

    # WOFF2 when Python's brotli is there (python3-brotli), else WOFF.
    execute_process(COMMAND ${MINARIS_SITE_PYTHON} -c "import brotli" RESULT_VARIABLE no_brotli
                    OUTPUT_QUIET ERROR_QUIET)
    if(no_brotli)
        set(flavor woff)
        message(STATUS "The page's fonts as WOFF: Python has no brotli for WOFF2 (python3-brotli)")
    else()
        set(flavor woff2)
    endif()

    set(characters ${work}/characters.txt)
    set(texts ${PROJECT_SOURCE_DIR}/forms/MAINFORM.json ${PROJECT_SOURCE_DIR}/translations/minaris_en.ts)
    add_custom_command(
        OUTPUT ${characters}
        COMMAND ${MINARIS_SITE_PYTHON} ${tools}/site_characters.py ${characters} ${texts}
        DEPENDS ${tools}/site_characters.py ${texts}
        COMMENT "Gathering the characters of the page's texts")

    set(outputs)
    set(faces "/* The page's fonts, cut down to the characters of its texts. */\n")
    foreach(family file IN ZIP_LISTS MINARIS_WEB_FONT_FAMILIES MINARIS_WEB_FONT_FILES)
        get_filename_component(stem ${file} NAME_WE)
        set(font ${site_dir}/fonts/${stem}.${flavor})
        add_custom_command(
            OUTPUT ${font}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/fonts
            COMMAND ${MINARIS_SITE_PYTHON} -m fontTools.subset ${file} --text-file=${characters}
                    --flavor=${flavor} --layout-features=* --output-file=${font}
            DEPENDS ${characters} ${file}
            COMMENT "Cutting ${stem} down to the page's characters")
        list(APPEND outputs ${font})
        string(APPEND faces "@font-face {\n"
                            "    font-family: '${family}';\n"
                            "    src: url('${stem}.${flavor}') format('${flavor}');\n"
                            "    font-display: block;\n"
                            "}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${site_dir}/fonts/fonts.css CONTENT "${faces}")

    # The icon: the desktop's drawing, and its renderings by the desktop's
    # icon tool (the plain build's) at the sizes a manifest names.
    set(render ${MINARIS_HOST_TOOLS}/dist/minaris-render-icon)
    add_custom_command(
        OUTPUT ${site_dir}/icon.svg
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dist/minaris.svg ${site_dir}/icon.svg
        DEPENDS ${PROJECT_SOURCE_DIR}/dist/minaris.svg)
    list(APPEND outputs ${site_dir}/icon.svg)
    foreach(size 192 512)
        add_custom_command(
            OUTPUT ${site_dir}/icon-${size}.png
            COMMAND ${render} --svg ${PROJECT_SOURCE_DIR}/dist/minaris.svg --png ${site_dir}/icon-${size}.png
                    --size ${size}
            DEPENDS ${PROJECT_SOURCE_DIR}/dist/minaris.svg ${render}
            COMMENT "Drawing the page's ${size} px icon")
        list(APPEND outputs ${site_dir}/icon-${size}.png)
    endforeach()

    # The manifest that lets a browser install the page as an app, with the
    # desktop entry's name and description.
    file(CONFIGURE OUTPUT ${site_dir}/manifest.webmanifest @ONLY CONTENT [=[{
    "name": "Minaris",
    "short_name": "Minaris",
    "description": "Put a scrambled row of the digits 1 to 9 back in order",
    "lang": "ja",
    "start_url": "./",
    "scope": "./",
    "display": "standalone",
    "background_color": "#c0c0c0",
    "theme_color": "#c0c0c0",
    "icons": [
        {"src": "icon.svg", "sizes": "any", "type": "image/svg+xml"},
        {"src": "icon-192.png", "sizes": "192x192", "type": "image/png"},
        {"src": "icon-512.png", "sizes": "512x512", "type": "image/png"}
    ]
}
]=])

    add_custom_target(${site_target}_assets DEPENDS ${outputs})
    add_dependencies(${site_target} ${site_target}_assets)
endfunction()

set(MINARIS_WEB_FONT_FAMILIES "${MINARIS_WEB_FONT_GOTHIC}" "${MINARIS_WEB_FONT_PGOTHIC}")
