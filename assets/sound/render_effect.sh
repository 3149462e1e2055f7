#!/usr/bin/env bash
# render_effect.sh NAME WAV: renders one recipe of effects.sh as 16-bit mono.

here=$(dirname "$0")
source "$here/studio.sh"
source "$here/effects.sh"

readonly EFFECT_DB=-14
readonly FLOAT=(-e floating-point -b 32)
readonly output=$2
layers=()

# add_layer AT DB EFFECT...: shapes the raw take and sets its peak DB below that of a full layer.
add_layer() {
    local layer="$scratch/layer${#layers[@]}.wav"
    run_sox "$scratch/take.wav" "$layer" "${@:3}" reverse fade h 0.003 reverse gain -n $(($2 - 18)) pad "$1"
    layers+=(-v 1 "$layer")
}

# wave AT DB SECONDS 'SYNTH' EFFECT...: a synthesised layer; SYNTH is what SoX's synth takes.
wave() {
    local synth
    read -ra synth <<<"$4"
    run_sox -r $RATE -c 1 -n "${FLOAT[@]}" "$scratch/take.wav" synth "$3" "${synth[@]}" gain -18
    add_layer "$1" "$2" "${@:5}"
}

# hit AT DB SECONDS 'SYNTH' EFFECT...: a wave that starts at once and dies away along a cubic.
hit() {
    wave "${@:1:4}" fade t 0 "$3" "$3" fade t 0 "$3" "$3" fade t 0.002 "$3" "$3" "${@:5}"
}

# swell AT DB SECONDS RISE 'SYNTH' EFFECT...: a wave that grows for RISE seconds and then ebbs.
swell() {
    wave "$1" "$2" "$3" "$5" fade h "$4" "$3" "$(awk "BEGIN { print $3 - $4 - 0.001 }")" "${@:6}"
}

# notes AT DB PROGRAM 'ABC' EFFECT...: a phrase on a General MIDI instrument; a unit note lasts 50 ms.
notes() {
    printf '%s\n' X:1 M:none L:1/16 Q:1/4=300 K:C "%%MIDI program $3" '%%MIDI beat 110 110 110 1' "$4" \
        >"$scratch/phrase.abc"
    perform "$scratch/phrase.abc" "$scratch/phrase.wav"
    run_sox "$scratch/phrase.wav" "$scratch/take.wav" remix -
    add_layer "$1" "$2" "${@:5}"
}

# master SECONDS REVERB [DB]: mixes the layers and levels their loudest moment, DB off the usual.
master() {
    run_sox -m "${layers[@]}" "$scratch/mix.wav" pad 0 "$1" highpass 60 lowpass 12000 \
        reverb "$2" 50 60 trim 0 "$1" fade h 0.002 "$1" "$(awk "BEGIN { print $1 / 3 }")"
    mkdir -p "$(dirname "$output")"
    run_sox "$scratch/mix.wav" -e signed -b 16 "$output" \
        gain "$(gain_to "$scratch/mix.wav" 'RMS Pk dB' $((EFFECT_DB + ${3:-0})))"
}

"$1"
