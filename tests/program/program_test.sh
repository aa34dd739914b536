#!/usr/bin/env bash
# Tests of the real program, from the outside: program_test.sh PROGRAM CASE [ARGUMENT]
set -euo pipefail

program=$(readlink -f "$1")
work=$(mktemp -d)
data=$work/data
log=$work/log
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export ALSOFT_DRIVERS=null

fail() {
    echo "FAILED: $*"
    cat "$log"
    exit 1
}

start() {
    : >"$log"
    env --default-signal=INT "$program" --data-dir "$data" "$@" 2>>"$log" &
    game=$!
}

# The bridge logs where the player is: 2 has entered a world, 7 has paused, 5 plays on.
await_state() {
    for _ in {1..3000}; do
        grep -q "changeState$1\$" "$log" && return
        kill -0 "$game" 2>/dev/null || fail "the program ended before state $1"
        sleep 0.02
    done
    fail "state $1 never came"
}

stop_with() {
    kill "-$1" "$game"
    wait "$game" || fail "exit code $? after SIG$1"
    ! grep -q '^\[error\]' "$log" || fail "errors in the log"
}

refuses() {
    local complaint=$1
    shift
    ! "$@" >"$log" 2>&1 || fail "no failure from $*"
    grep -q "$complaint" "$log" || fail "no '$complaint' from $*"
}

saved() { grep -o "\"$1\":[^,}]*" "$data/Saves/Test/player" | head -n 1; }

BadInputIsRefusedClearly() {
    "$program" --version | grep -q '^Vornhold [0-9]' || fail "no version"
    refuses Usage "$program" --size big
    refuses Usage "$program" --world ../escape
    refuses 'Cannot open a display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" --data-dir "$data"
    refuses 'data folder' "$program" --data-dir /dev/null/data
    echo '{"flyMode": ' >settings.json
    refuses settings.json env SDL_VIDEODRIVER=offscreen "$program" --data-dir "$data" --debug-settings settings.json
}

MouseAndKeysPlayInAWindow() {
    Xvfb -displayfd 3 -screen 0 640x360x24 3>display 2>/dev/null &
    until [[ -s display ]]; do sleep 0.05; done
    export DISPLAY=":$(<display)" SDL_VIDEODRIVER=x11
    echo '{"noGenerateEnemies": true, "noGenerateTrees": true, "noGeneratePOI": true}' >settings.json
    local options=(--size 640x360 --seed 1 --world Test --debug-settings settings.json)

    # The second start has no help screen in the way.
    start "${options[@]}"
    await_state 2
    stop_with INT
    local place=$(saved z) heading=$(saved ry)

    start "${options[@]}"
    await_state 2
    # Escape pauses, unless the walk has met a reward point: then it closes that popup, and the walk is tried again.
    for _ in {1..8}; do
        xdotool mousemove 400 150 sleep 1 keydown w mousedown 1
        for x in {410..500..10}; do xdotool sleep 0.2 mousemove "$x" 150; done
        xdotool mouseup 1 keyup w key Escape sleep 1
        grep -q 'changeState7$' "$log" && break
    done
    await_state 7
    stop_with TERM
    [[ $(saved z) != "$place" ]] || fail "the keys did not walk"
    [[ $(saved ry) != "$heading" ]] || fail "the mouse did not look"
}

KillsWhileSavingLeaveAWorldThatLoads() {
    export SDL_VIDEODRIVER=offscreen
    local options=(--size 320x180 --fps 0 --world Test)
    start "${options[@]}"
    await_state 2
    stop_with TERM
    local seed=$(grep -o '"seed":[^,]*' "$data/Saves/Test/world")

    # Asked to quit, the program saves; the kill comes somewhere in the middle of that.
    for _ in $(seq "${1:-5}"); do
        start "${options[@]}"
        await_state 2
        kill -TERM "$game"
        sleep "$(printf '0.%03d' $((RANDOM % 30)))"
        kill -KILL "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
        ! grep -q '^\[error\]' "$log" || fail "errors in the log"
    done

    start "${options[@]}"
    await_state 2
    stop_with TERM
    grep -q "$seed" "$data/Saves/Test/world" || fail "the world was replaced by a new one"
}

RaftAnswersTheMouseInAWindow() {
    Xvfb -displayfd 3 -screen 0 640x360x24 3>display 2>/dev/null &
    until [[ -s display ]]; do sleep 0.05; done
    export DISPLAY=":$(<display)" SDL_VIDEODRIVER=x11
    # The raft's menu says 1 each time it opens, a new game 2, the backpack 3 and a crafting panel 5.
    said() { (($(grep -c "changeState$1\$" "$log") >= $2)); }
    # Taps a place until the state has been said that often: a scene may still be loading at the first tap.
    tap_until() {
        for _ in {1..30}; do
            xdotool mousemove "$3" "$4" click 1 sleep 1
            said "$1" "$2" && return
            kill -0 "$game" 2>/dev/null || fail "the program ended before state $1"
        done
        fail "state $1 never came $2 times"
    }
    start --size 640x360 --seed 1 --scene Select
    tap_until 1 1 444 295
    tap_until 2 1 155 175
    tap_until 3 1 604 205
    xdotool mousemove 572 66 click 1 sleep 0.5

    # A drag turns the view to the workbench, which then offers its panel.
    xdotool mousemove 320 200 mousedown 1
    for x in {330..450..10}; do xdotool sleep 0.05 mousemove "$x" 210; done
    xdotool mouseup 1 sleep 0.5
    tap_until 5 1 415 183
    xdotool mousemove 602 66 click 1 sleep 0.5

    # Out through the game's menu and the raft's menu to the game select.
    xdotool mousemove 616 22 click 1 sleep 1.5
    tap_until 1 2 320 257
    # Once only: where the home button was, the game select has its exit button. It shows its age badge again.
    xdotool mousemove 610 27 click 1
    for _ in {1..300}; do
        (($(grep -c 'getAge' "$log") >= 2)) && break
        sleep 0.1
    done
    (($(grep -c 'getAge' "$log") >= 2)) || fail "the game select never came back"
    stop_with INT
}

"${@:2}"
