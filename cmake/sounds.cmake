# Renders the recipes and scores of assets/sound into the effects and music that the game plays.

find_program(QUORVANE_SOX sox REQUIRED)
find_program(QUORVANE_ABC2MIDI abc2midi REQUIRED)
find_program(QUORVANE_FLUIDSYNTH fluidsynth REQUIRED)
find_file(QUORVANE_SOUND_FONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)

# Adds the rule by which `script` renders `subject` to `output`; further arguments are its sources.
function(quorvane_render_sound output script subject)
  set(folder "${PROJECT_SOURCE_DIR}/assets/sound")
  add_custom_command(
    OUTPUT "${QUORVANE_BUILT_ASSETS}/${output}"
    COMMAND "${CMAKE_COMMAND}" -E env
            "SOX=${QUORVANE_SOX}" "ABC2MIDI=${QUORVANE_ABC2MIDI}"
            "FLUIDSYNTH=${QUORVANE_FLUIDSYNTH}" "SOUND_FONT=${QUORVANE_SOUND_FONT}"
            bash "${folder}/${script}" "${subject}" "${QUORVANE_BUILT_ASSETS}/${output}"
    DEPENDS "${folder}/${script}" "${folder}/studio.sh" ${ARGN}
    COMMENT "Rendering ${output}"
    VERBATIM)
  target_sources(quorvane_sounds PRIVATE "${QUORVANE_BUILT_ASSETS}/${output}")
endfunction()

function(quorvane_render_effects recipes)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${recipes}")
  file(STRINGS "${recipes}" headings REGEX "^[A-Za-z]+\\(\\)")
  foreach(heading IN LISTS headings)
    string(REGEX MATCH "^[A-Za-z]+" name "${heading}")
    quorvane_render_sound("sound/${name}.wav" render_effect.sh "${name}" "${recipes}")
  endforeach()
endfunction()

function(quorvane_render_music folder)
  file(GLOB scores CONFIGURE_DEPENDS "${folder}/*.abc")
  foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    quorvane_render_sound("music/${name}.ogg" render_music.sh "${score}" "${score}")
  endforeach()
endfunction()

add_custom_target(quorvane_sounds)
add_dependencies(quorvane_assets quorvane_sounds)
quorvane_render_effects("${PROJECT_SOURCE_DIR}/assets/sound/effects.sh")
quorvane_render_music("${PROJECT_SOURCE_DIR}/assets/sound/music")
