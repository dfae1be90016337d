#!/usr/bin/env bash
# The game in a real window on a private virtual display, at two window sizes: the one the game
# opens with (portrait) and a landscape one it is resized to. At each size the window must show
# the whole headless frame scaled into the letterbox, and a click on PLAY where the window shows
# it must open the hub.
#   window_test.sh GAME_BINARY
set -uo pipefail
game=${1:?usage: window_test.sh GAME_BINARY}
# A minute of real windows: ./game.sh test (and so CI) runs it; a plain ctest run while working
# skips it unless asked.
[ -n "${INKBLADE_FULL_TESTS:-}" ] || { echo "skipped: set INKBLADE_FULL_TESTS=1 (./game.sh test does)"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/virtual_display.sh"

for tool in Xvfb xdotool import compare convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool: install xvfb, xdotool and imagemagick (./game.sh test does)" >&2; exit 1; }
done

screen_w=750 screen_h=1334
# The tap on PLAY that opens the hub's play script: its frame and place in screen pixels
# (origin bottom left).
play_script="$here/../content/hub_play.input"
read -r tap_frame _ _ play_x play_y < <(grep -m1 -E '^[0-9]+ down ' "$play_script")
tap_up=$(grep -m1 -E '^[0-9]+ up ' "$play_script")
[ -n "${play_y:-}" ] && [ -n "$tap_up" ] || { echo "no tap on PLAY in $play_script" >&2; exit 1; }
# Normalised RMSE between a window and its expected picture. The same bilinear scaling as the
# game's leaves about 0.002 and the hub's pulse up to 0.01 more; the frame one pixel off is
# 0.07, scaled 1% wrong 0.15, cut off or the title where the hub should be above 0.3.
tolerance=0.03
# The title stands still well after the tap would come. The hub pulses (badges, the
# drawing hint), so the window is compared with hub frames over 1.6 seconds, every other frame,
# and the closest counts.
title_frame=$((tap_frame + 99))
hub_frames=$(seq $((tap_frame + 300)) 2 $((tap_frame + 395)))
limit=120  # seconds for any one wait

work=$(mktemp -d)
XVFB_PID="" GAME_PID=""
failed=0
cleanup() {
    stop_pid "$GAME_PID"
    stop_pid "$XVFB_PID"
    if [ $failed -eq 0 ]; then rm -rf "$work"; else echo "pictures and logs kept in $work" >&2; fi
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    failed=1
    exit 1
}

# The references: the settled title and the hub after a tap on PLAY, drawn headless.
printf '%s %s %s %s %s\n%s\n' $tap_frame down 0 $play_x $play_y "$tap_up" >"$work/play.input"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --seed 7 --frames $((title_frame + 1)) \
    --prefs "$work/ref1.db" --screenshot "$work/title.png@$title_frame" >"$work/ref.log" 2>&1 || fail "headless title run"
shots=()
for f in $hub_frames; do shots+=(--screenshot "$work/hub$f.png@$f"); done
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --seed 7 --frames $((tap_frame + 396)) --prefs "$work/ref2.db" \
    --input "$work/play.input" "${shots[@]}" >>"$work/ref.log" 2>&1 || fail "headless hub run"
for f in title $(printf 'hub%s ' $hub_frames); do [ -s "$work/$f.png" ] || fail "no headless frame $f"; done

# letterbox W H: prints "x y w h" of the frame's place in a W x H window, as the game places it.
letterbox() {
    awk -v W="$1" -v H="$2" -v sw=$screen_w -v sh=$screen_h 'BEGIN {
        s = W / sw; if (H / sh < s) s = H / sh
        w = sw * s; h = sh * s
        printf "%d %d %d %d\n", int((W - w) / 2), int((H - h) / 2), int(w + 0.5), int(h + 0.5) }'
}

# expect REF W H OUT: the reference frame scaled into the letterbox of a W x H window.
expect() {
    read -r bx by bw bh < <(letterbox "$2" "$3")
    convert -size "$2x$3" xc:black \( "$1" -interpolate Bilinear -interpolative-resize "${bw}x${bh}!" \) -geometry "+$bx+$by" -composite "$4"
}

# matches SHOT EXPECTED...: takes a screenshot of the window and compares it with each expected
# picture; true when the closest is within the tolerance. Its score is in $work/score.
matches() {
    local shot=$1
    shift
    DISPLAY="$DISPLAY_NAME" import -window "$WINDOW" "$shot" 2>/dev/null || return 1
    local best=9 out score
    for expected in "$@"; do
        out=$(compare -metric RMSE "$expected" "$shot" null: 2>&1)
        score=$(sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' <<<"$out")
        [ -n "$score" ] || { echo "$out" >"$work/score"; return 1; }
        best=$(awk -v a="$best" -v b="$score" 'BEGIN { print (b < a ? b : a) }')
    done
    echo "$best" >"$work/score"
    awk -v s="$best" -v t=$tolerance 'BEGIN { exit !(s <= t) }'
}

has_size() { [ "$(window_size)" = "$1 $2" ]; }

start_display "$work" || fail "no virtual display"

# run_size NAME [W H]: a fresh game; resized to W x H when given, else the size it opens with.
run_size() {
    local name=$1 want_w=${2:-} want_h=${3:-}
    start_game "$work/$name.log" timeout 900 "$game" --seed 7 --prefs "$work/$name.db"
    wait_for $limit find_window || fail "$name: no game window (log: $(cat "$work/$name.log"))"
    if [ -n "$want_w" ]; then
        DISPLAY="$DISPLAY_NAME" xdotool windowsize "$WINDOW" "$want_w" "$want_h"
        wait_for $limit has_size "$want_w" "$want_h" || fail "$name: the window did not take $want_w x $want_h"
    fi
    read -r w h < <(window_size)
    echo "$name: window $w x $h, frame at $(letterbox "$w" "$h")"

    expect "$work/title.png" "$w" "$h" "$work/$name-title-expected.png"
    wait_for $limit matches "$work/$name-title.png" "$work/$name-title-expected.png" ||
        fail "$name: the window does not show the title frame letterboxed (RMSE $(cat "$work/score"))"
    echo "$name: title matches (RMSE $(cat "$work/score"))"

    read -r bx by bw bh < <(letterbox "$w" "$h")
    local cx cy
    cx=$(awk -v b="$bx" -v s="$bw" -v p=$play_x -v n=$screen_w 'BEGIN { printf "%d", b + (p + 0.5) * s / n }')
    cy=$(awk -v b="$by" -v s="$bh" -v p=$play_y -v n=$screen_h 'BEGIN { printf "%d", b + (n - p - 0.5) * s / n }')
    local hubs=()
    for f in $hub_frames; do
        expect "$work/hub$f.png" "$w" "$h" "$work/$name-hub$f-expected.png"
        hubs+=("$work/$name-hub$f-expected.png")
    done
    DISPLAY="$DISPLAY_NAME" xdotool mousemove --window "$WINDOW" "$cx" "$cy" click 1
    # A slow machine can show the settled title before the game takes taps again (the title
    # ignores taps while its fade runs): while the title still shows, the click is made again.
    local tries=1
    until wait_for 20 matches "$work/$name-hub.png" "${hubs[@]}"; do
        [ $tries -lt 6 ] || fail "$name: a click on PLAY at $cx,$cy did not open the hub (RMSE $(cat "$work/score"))"
        tries=$((tries + 1))
        if matches "$work/$name-again.png" "$work/$name-title-expected.png"; then
            echo "$name: the title still shows; PLAY clicked again"
            DISPLAY="$DISPLAY_NAME" xdotool mousemove --window "$WINDOW" "$cx" "$cy" click 1
        fi
    done
    echo "$name: PLAY clicked at $cx,$cy; hub matches (RMSE $(cat "$work/score"))"
    stop_pid "$GAME_PID"
    GAME_PID=""
}

run_size portrait
run_size landscape 640 480
echo "window test passed"
