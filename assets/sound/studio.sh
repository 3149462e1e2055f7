# What both renderers share. The build names the tools in SOX, ABC2MIDI, FLUIDSYNTH and SOUND_FONT.

set -euo pipefail
export LC_ALL=C

readonly RATE=44100
readonly CEILING_DB=-2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# SoX with seeded noise and no dither, so that every build gives the same bytes.
run_sox() {
    "${SOX:-sox}" -R -D -V1 "$@"
}

# perform SCORE WAV: plays an ABC score on the sound font, dry and with ample headroom.
perform() {
    local remarks
    remarks=$("${ABC2MIDI:-abc2midi}" "$1" -o "$scratch/score.mid")
    # abc2midi reports a bar of the wrong length, and much else, without failing.
    if grep -E 'Error|Warning' <<<"$remarks" >&2; then return 1; fi
    "${FLUIDSYNTH:-fluidsynth}" -niq -R 0 -C 0 -g 0.3 -r $RATE -O float -F "$2" \
        "$SOUND_FONT" "$scratch/score.mid"
}

# gain_to WAV MEASURE DB: the gain that brings a row of SoX's statistics to DB, or the peak to the
# ceiling if that comes first. The padding is there because the statistics skip the first moments.
gain_to() {
    run_sox "$1" -n pad 0.3 stats 2>&1 | awk -v measure="$2" -v target="$3" -v ceiling=$CEILING_DB '
        /^Pk lev dB/ { room = ceiling - $4 }
        index($0, measure) == 1 { wanted = target - $4 }
        END { print (wanted < room ? wanted : room) }'
}
