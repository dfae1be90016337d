# Shared by the window test and the window benchmark (sourced, not run): a private virtual X
# display, the game in a window on it, and screenshots of that window. Every wait polls with a
# generous limit, so a loaded machine is slow but not wrong.

# start_display WORKDIR: a new Xvfb on a display number it picks itself; sets DISPLAY_NAME and XVFB_PID.
start_display() {
    local dir=$1
    : >"$dir/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if ! wait_for 30 test -s "$dir/display"; then
        echo "Xvfb did not start:" >&2
        cat "$dir/xvfb.log" >&2
        return 1
    fi
    DISPLAY_NAME=":$(head -n1 "$dir/display")"
}

# stop_pid PID: ends a process we started (TERM, then KILL after a few seconds).
stop_pid() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    wait_for 10 bash -c "! kill -0 $pid 2>/dev/null" || kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
}

# wait_for SECONDS COMMAND...: runs COMMAND every 0.2 s until it succeeds; false on timeout.
wait_for() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.2
    done
}

# start_game LOG ARGS...: the game in a window on our display (never the dummy video driver the
# unit tests use); sets GAME_PID.
start_game() {
    local log=$1
    shift
    env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy DISPLAY="$DISPLAY_NAME" "$@" >"$log" 2>&1 &
    GAME_PID=$!
}

# find_window: sets WINDOW to the game's visible window.
find_window() {
    WINDOW=$(DISPLAY="$DISPLAY_NAME" xdotool search --onlyvisible --name '^InkBlade$' 2>/dev/null | head -n1)
    [ -n "$WINDOW" ]
}

# window_size: prints "W H" of the game's window.
window_size() {
    DISPLAY="$DISPLAY_NAME" xdotool getwindowgeometry --shell "$WINDOW" | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w, h}'
}
