# minaris_built_in_catalogue(VARIABLE)
# The catalogue that a platform without Qt's translator builds into its
# program (runtime/text/Catalogue.h): the English of translations/ written as
# a table by tools/make_catalogue.py, into the calling directory's build
# folder. VARIABLE is set to the generated source, for the target that
# compiles it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(minaris_built_in_catalogue variable)
    set(source ${PROJECT_SOURCE_DIR}/translations/minaris_en.ts)
    set(table ${CMAKE_CURRENT_BINARY_DIR}/catalogue/BuiltInCatalogue_en.cpp)
    add_custom_command(
        OUTPUT ${table}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/catalogue
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make_catalogue.py ${source} en ${table}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_catalogue.py ${source}
        COMMENT "Writing the English catalogue's table")
    set(${variable} ${table} PARENT_SCOPE)
endfunction()
