# Writes OUTPUT, a line "name path-data" for each glyph of the icon package that SOURCES/icons.txt uses.
# The package is fetched with NPM once and kept in DOWNLOADS; SCRATCH is a folder to work in.

cmake_minimum_required(VERSION 3.25)

set(package "@iconify-json/game-icons@1.2.4")
set(archive_name "iconify-json-game-icons-1.2.4.tgz")
set(archive_sha256 "f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4")
set(archive "${DOWNLOADS}/${archive_name}")

function(is_intact path result)
    set(sum "")
    if(EXISTS "${path}")
        file(SHA256 "${path}" sum)
    endif()
    string(COMPARE EQUAL "${sum}" "${archive_sha256}" intact)
    set(${result} ${intact} PARENT_SCOPE)
endfunction()

function(fetch_archive)
    execute_process(COMMAND "${NPM}" pack "${package}" --ignore-scripts --loglevel=error
                    WORKING_DIRECTORY "${SCRATCH}" RESULT_VARIABLE failure OUTPUT_QUIET)
    if(failure)
        message(FATAL_ERROR "Could not fetch ${package} (${failure}). The first build needs npm and a network.")
    endif()
    is_intact("${SCRATCH}/${archive_name}" intact)
    if(NOT intact)
        message(FATAL_ERROR "${package} does not have the expected checksum.")
    endif()
    file(COPY_FILE "${SCRATCH}/${archive_name}" "${archive}")
endfunction()

# The last word of each row of the icon table, less the glyphs that we draw ourselves.
function(list_wanted_glyphs result)
    file(STRINGS "${SOURCES}/icons.txt" wanted REGEX "^[a-z]")
    list(TRANSFORM wanted REPLACE "^.* ([^ ]+) *$" "\\1")
    file(STRINGS "${SOURCES}/shapes.txt" own REGEX "^[a-z]")
    list(TRANSFORM own REPLACE " .*$" "")
    list(REMOVE_ITEM wanted ${own})
    list(REMOVE_DUPLICATES wanted)
    set(${result} "${wanted}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}" "${DOWNLOADS}")
is_intact("${archive}" intact)
if(NOT intact)
    fetch_archive()
endif()
file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${SCRATCH}" PATTERNS "package/icons.json")

# string(JSON) would parse all six megabytes again for every glyph. The pinned file has each name on one line
# and its single path on the next, so one pass over the lines does.
list_wanted_glyphs(wanted)
file(STRINGS "${SCRATCH}/package/icons.json" lines REGEX "^\t\t")
file(REMOVE_RECURSE "${SCRATCH}")
set(glyphs "# Glyphs from game-icons.net, CC BY 3.0.\n")
foreach(line IN LISTS lines)
    if(line MATCHES "^\t\t\"([^\"]+)\": {")
        set(name "${CMAKE_MATCH_1}")
    elseif(name IN_LIST wanted AND line MATCHES " d=..([^\\]+)")
        string(APPEND glyphs "${name} ${CMAKE_MATCH_1}\n")
        list(REMOVE_ITEM wanted "${name}")
    endif()
endforeach()
if(wanted)
    message(FATAL_ERROR "${package} has no glyph named: ${wanted}")
endif()
file(WRITE "${OUTPUT}" "${glyphs}")
