# Run by cpack once the install rules have filled the package's folder, before
# the Debian package is made of it: the layout that Debian's policy asks of a
# game, where the install rules keep the usual layout of a prefix.
#   - the programs go to /usr/games, without the compiler's notes that
#     Debian's own stripping removes;
#   - manual pages are compressed, with gzip -9n (no name or time stamp, so the
#     package builds the same each time);
#   - the changelog goes with the documentation, compressed as well.
set(root "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(NOT IS_DIRECTORY "${root}/bin")
    message(FATAL_ERROR "no programs in ${root}/bin")
endif()
file(MAKE_DIRECTORY "${root}/games")
file(GLOB programs "${root}/bin/*")
foreach(program IN LISTS programs)
    get_filename_component(name "${program}" NAME)
    file(RENAME "${program}" "${root}/games/${name}")
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${root}/games/${name}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot strip ${name}")
    endif()
endforeach()
file(REMOVE_RECURSE "${root}/bin")

function(compress file)
    execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot compress ${file}")
    endif()
endfunction()

file(GLOB_RECURSE pages "${root}/share/man/*.[1-9]")
foreach(page IN LISTS pages)
    compress("${page}")
endforeach()
file(COPY_FILE "${MINARIS_DEBIAN_CHANGELOG}" "${root}/share/doc/minaris/changelog")
compress("${root}/share/doc/minaris/changelog")
