#!/usr/bin/env bash
# render_music.sh SCORE OGG: renders an ABC score as a seamless stereo loop.
# A score lists its sections in its first P: line, and each section is eight bars of 4/4.

source "$(dirname "$0")/studio.sh"

readonly MUSIC_DB=-21
readonly SECTION_BEATS=32
readonly TAIL_SECONDS=6
readonly score=$1 output=$2

form=$(sed -n '/^P:/{s///p;q;}' "$score")
tempo=$(sed -n 's|^Q:1/4=||p' "$score")
samples=$((${#form} * SECTION_BEATS * 60 * RATE / tempo))

perform "$score" "$scratch/dry.wav"
run_sox "$scratch/dry.wav" "$scratch/hall.wav" pad 0 $TAIL_SECONDS highpass 40 reverb 55 50 90 80 15 -3

# What rings on after the last bar is laid under the first, where it is heard when the loop comes round.
run_sox "$scratch/hall.wav" "$scratch/tail.wav" trim ${samples}s
run_sox -m -v 1 "$scratch/hall.wav" -v 1 "$scratch/tail.wav" "$scratch/loop.wav" trim 0 ${samples}s

mkdir -p "$(dirname "$output")"
run_sox "$scratch/loop.wav" -C 4 "$output" gain "$(gain_to "$scratch/loop.wav" 'RMS lev dB' $MUSIC_DB)"
