#!/usr/bin/env bash
# CPU the windowed game costs at rest on the title, on a private virtual display: the process's
# CPU time (all threads) over a stretch of seconds after start-up, in cores (1.0 = one core busy).
#   bench/window_cpu.sh [GAME_BINARY] [SECONDS]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/inkblade}
seconds=${2:-10}
. "$root/tests/window/virtual_display.sh"

work=$(mktemp -d)
XVFB_PID="" GAME_PID=""
trap 'stop_pid "$GAME_PID"; stop_pid "$XVFB_PID"; rm -rf "$work"' EXIT
start_display "$work" || exit 1
# Long enough for start-up and the measurement on the slowest machine; ended as soon as we are done.
start_game "$work/game.log" "$game" --prefs "$work/prefs.db" --frames $((60 * (seconds + 120)))
wait_for 60 find_window || { echo "no game window" >&2; cat "$work/game.log" >&2; exit 1; }
sleep 3  # the title settles
ticks() { awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"; }
hz=$(getconf CLK_TCK)
a=$(ticks)
sleep "$seconds"
b=$(ticks)
awk -v t=$((b - a)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "windowed title at rest: %.2f cores (%.1f s of CPU in %d s)\n", t / hz / s, t / hz, s }'
