# Builds glyphs.txt: the outlines of those game-icons.net glyphs that assets/icons/icons.txt names.

find_program(QUORVANE_NPM npm)

set(glyphs "${QUORVANE_BUILT_ASSETS}/glyphs.txt")
set(icon_sources "${PROJECT_SOURCE_DIR}/assets/icons")
set(glyph_script "${CMAKE_CURRENT_LIST_DIR}/scripts/extract_glyphs.cmake")

add_custom_command(
    OUTPUT "${glyphs}"
    COMMAND "${CMAKE_COMMAND}"
            "-DNPM=${QUORVANE_NPM}"
            "-DDOWNLOADS=${PROJECT_SOURCE_DIR}/build/downloads"
            "-DSCRATCH=${PROJECT_BINARY_DIR}/icon-package"
            "-DSOURCES=${icon_sources}"
            "-DOUTPUT=${glyphs}"
            -P "${glyph_script}"
    DEPENDS "${icon_sources}/icons.txt" "${icon_sources}/shapes.txt" "${glyph_script}"
    COMMENT "Extracting the icon glyphs"
    VERBATIM)
add_custom_target(quorvane_icons DEPENDS "${glyphs}")
add_dependencies(quorvane_assets quorvane_icons)
