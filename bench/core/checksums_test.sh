#!/bin/sh
# A speed change must leave every result as it was: each benchmark run of the core (both
# builds of its loop) and of the plain loop must print the checksum stored here for its games.
# One iteration of each run of 100,000 weeks.
bench=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$bench" --benchmark_filter='/100000$' --benchmark_min_time=0 --benchmark_format=csv \
    >"$out" 2>/dev/null || { echo "core_bench failed"; exit 1; }

status=0
expect() { # benchmark checksum
    line=$(grep "^\"$1/100000\"," "$out")
    case $line in
    *"\"checksum $2\""*) echo "$1: checksum $2" ;;
    "") echo "$1: did not run"; status=1 ;;
    *) echo "$1: expected checksum $2, got $line"; status=1 ;;
    esac
}
for run in FavoriteGames FavoriteGamesBaseline LoopFavoriteGames; do
    expect $run 43b1ce7b60d15b73
done
for run in QuickPickGames QuickPickGamesBaseline LoopQuickPickGames; do
    expect $run 83a8832120bb929b
done
expect HalfAndHalf 9784ca402a10c40a
exit $status
