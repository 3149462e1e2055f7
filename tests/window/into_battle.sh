#!/usr/bin/env bash
# Starts the real game on a virtual display, and clicks it from the title into a running battle.
# Usage: into_battle.sh GAME
set -euo pipefail

game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 480x800x24 -fbdir "$work" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
read -r display <"$work/display"
export DISPLAY=:$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

# Whether the pixel at X Y meets a condition on r, g and b. The pixels are the end of Xvfb's screen file.
shows() {
    local screen=$work/Xvfb_screen0 b g r
    read -r b g r < <(od -An -tu1 -N3 -j $(($(stat -c %s "$screen") - 4 * (480 * (800 - $2) - $1))) "$screen")
    (($3))
}

# await X Y CONDITION [SECONDS]
await() {
    local end=$((SECONDS + ${4:-60}))
    until shows "$1" "$2" "$3"; do
        ((SECONDS < end)) && kill -0 "$pid" || return 1
        sleep 0.1
    done
}

expect() { await "${@:2}" || { echo "Never saw $1." >&2 && exit 1; }; }
click() { xdotool mousemove "$1" "$2" click 1; }

gold='r > 200 && g > 140 && b < 130'
teal='r < 120 && g > 140 && b > 110'
deployment='r < 90 && g > 200 && b < 90'

set_out() {
    expect "the title" 130 560 "$gold" && click 240 550
    expect "the camp" 145 665 "$teal" && click 240 720
    expect "the team selection" 168 620 "$gold" && click 110 285
    expect "the hero picker" 359 358 "$gold" && click 380 357
    expect "the team again" 168 620 "$gold" && click 240 615
    expect "the question" 125 468 "$gold" && click 165 463
    expect "the map" 150 745 'r > 120 && r < 160 && g < 100' && click 240 745
}

# The die may land on a stop that is no battle; then a new player tries again.
for attempt in $(seq 20); do
    XDG_DATA_HOME=$work/player$attempt "$game" &
    pid=$!
    set_out
    if await 65 470 "$deployment" 15; then
        xdotool mousemove 50 685 mousedown 1 sleep 0.5 mousemove 240 470 sleep 0.5 mouseup 1 sleep 0.5
        click 450 672
        expect "the battle begin" 65 610 "!($deployment)"
        kill "$pid"
        wait "$pid"
        if grep -rE -A1 '\[(Error|Exception)\]' "$work/player$attempt/Quorvane/fileSave/logs"; then exit 1; fi
        echo "Reached a battle on attempt $attempt."
        exit 0
    fi
    kill "$pid"
    wait "$pid"
done
echo "Never saw a battle." >&2
exit 1
