#!/usr/bin/env bash
# Start-up and peak memory of the headless game, whole process, medians of five runs:
# - launch to the first title frame (frame 6; the loading screen's frames come first), beside
#   the baseline of the same program stopping after its first frame (process start, libraries,
#   SDL set-up and the loading screen: what no content work can take off);
# - peak memory (max RSS): through the scripted battle play (title, hub, a fight; five runs), and
#   through the whole loop (title, hub, a won fight, result, hub, a lost fight, result, back to
#   the hub: tests/content/full_loop.input with its seed 3; one run, about a minute, as the
#   figure hardly moves from run to run). The target is 80 MB.
#   bench/startup.sh [GAME_BINARY] [OLD_GAME_BINARY]   (an old binary is measured in the same run)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Wall ms (or peak KB with KB) of RUNS runs (five unless set) of the game with the given flags,
# each on a fresh store.
measure() {
    local game=$1 what=$2
    shift 2
    for i in $(seq "${RUNS:-5}"); do
        rm -f "$work/prefs.db"*
        /usr/bin/time -f "%e %M" -o "$work/time" "$game" --headless --prefs "$work/prefs.db" "$@" >/dev/null 2>&1
        if [ "$what" = KB ]; then awk '{ print $2 }' "$work/time"; else awk '{ print $1 * 1000 }' "$work/time"; fi
    done | median
}
report() {
    local game=$1
    echo "$game"
    echo "  first frame only (baseline):  $(measure "$game" ms --frames 1) ms"
    echo "  launch to first title frame:  $(measure "$game" ms --frames 7) ms"
    echo "  same, two title frames:       $(measure "$game" ms --frames 8) ms"
    echo "  peak memory, battle loop:     $(measure "$game" KB --frames 1150 --input "$root/tests/content/battle_play.input") KB"
    echo "  peak memory, whole loop:      $(RUNS=1 measure "$game" KB --seed 3 --frames 7300 --input "$root/tests/content/full_loop.input") KB"
}
report "${1:-$root/build/inkblade}"
[ $# -ge 2 ] && report "$2"
exit 0
