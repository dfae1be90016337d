#!/bin/sh
# A monkey run is a function of its seed: the same seed twice records the same events, the
# lead-in of a late start and the monkey's own knock-off included.
#   repeat.sh <monkey program> <seed> <frames> <folder>
set -eu
[ -n "${INKBLADE_FULL_TESTS:-}" ] || { echo "skipped; set INKBLADE_FULL_TESTS=1 (./game.sh test does)"; exit 77; }
monkey=$1 seed=$2 frames=$3 dir=$4
rm -rf "$dir" && mkdir -p "$dir"
for n in 1 2; do
    XDG_DATA_HOME="$dir/$n" "$monkey" run --seed "$seed" --frames "$frames" --dir "$dir/$n" >"$dir/out$n.txt" 2>"$dir/err$n.txt" || {
        echo "run $n of seed $seed failed:"; tail -5 "$dir/out$n.txt"; exit 1; }
done
if ! cmp -s "$dir/1/monkey.input" "$dir/2/monkey.input"; then
    echo "seed $seed recorded different events in two runs:"
    diff "$dir/1/monkey.input" "$dir/2/monkey.input" | head -20
    exit 1
fi
grep -q "knocks" "$dir/1/monkey.input" || { echo "seed $seed: no knock-off in its lead-in"; exit 1; }
echo "seed $seed: the same $(wc -l <"$dir/1/monkey.input") lines in both runs"
