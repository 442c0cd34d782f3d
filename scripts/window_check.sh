#!/bin/bash
# window_check.sh [PALACE]: plays the real game in a real window, on a display of its own.
# Its screenshots and the game's log are left in build/window_check.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/own_display.sh

palace=${1:-build/release/bin/palace}
out=build/window_check
patience=30 # seconds
scratch=$(mktemp -d)
display_pid='' game_pid='' window=''

clean_up() {
    [[ -z $game_pid ]] || kill -KILL "$game_pid" 2>/dev/null || true
    [[ -z $display_pid ]] || kill "$display_pid" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "window check: $1" >&2
    cat "$out"/*.log >&2
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited $patience s for $what"
        sleep 0.1
    done
}

has_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
require_running() { if has_ended; then fail "the game ended early"; fi; }

find_window() {
    require_running
    window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1) && [[ -n $window ]]
}

shot() {
    require_running
    import -window "$window" "$out/$1.png"
}

# is_drawn NAME: takes that shot. A window that nothing was drawn in has a single colour.
is_drawn() { shot "$1" && (($(identify -format %k "$out/$1.png") > 16)); }

# click X Y, in the game's own 480 by 800 units.
click() {
    local width height
    read -r width height < <(xdotool getwindowgeometry "$window" | awk -F '[ x]+' '/Geometry/ { print $3, $4 }')
    xdotool mousemove --window "$window" $(($1 * width / 480)) $(($2 * height / 800)) click 1
}

start_game() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$palace" --data "$scratch/data" --no-keyring --simulator \
        >"$out/palace.log" 2>&1 &
    game_pid=$!
    await "the window" find_window
}

has_logged() { grep -q "$1" "$out/palace.log"; }

# leads_to PATTERN X Y...: clicks each point in turn until the game logs PATTERN. A click that comes too early is lost.
leads_to() {
    local pattern=$1
    shift
    while (($#)); do
        require_running
        has_logged "$pattern" && return
        click "$1" "$2"
        sleep 0.4
        shift 2
    done
    has_logged "$pattern"
}

play() {
    await "the first picture" is_drawn start
    await "a quick account" leads_to '"cmd":"1000"' 330 435
    shot title
    await "the role login" leads_to 'scene.*kaichangScene' 250 672 243 440
    await "the story's end" leads_to 'scene.*throneRoomScene' 240 400
    shot court
    # Out of the court, past the edict and the heroine's line.
    await "the hub" leads_to 'scene.*viewMainScene' 240 400 441 72
    sleep 1
    await "the hub's picture" is_drawn hub
}

# There is no window manager to offer a close button; the game gets this signal as the same event.
close_game() {
    require_running
    kill -TERM "$game_pid"
    await "the game to close" has_ended
    wait "$game_pid" || fail "the game closed with status $?"
    game_pid=''
}

rm -rf "$out"
mkdir -p "$out"
start_own_display "$scratch" "$out/display.log" || fail "no display"
start_game
play
close_game
echo "window check: passed"
