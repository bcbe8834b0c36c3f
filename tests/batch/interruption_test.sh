#!/bin/sh
# Ctrl-C during a run prints the totals so far and the interruption message, and exits 130;
# during a study it prints the summary of the runs completed.
batch=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# Long enough that no machine finishes it before the signal.
endless="--weeks 20000000 --draws-per-week 7 --stop-on 0 --seed 1"
for game in 1 2 3 4 5 6 7 8 9 10; do endless="$endless --game QP"; done

# SIGINT after a second; a program that does not hear it is killed five seconds later.
expect_interrupted() {
    timeout --preserve-status -k 5 -s INT 1 "$batch" "$@" >"$out"
    status=$?
    [ "$status" -eq 130 ] || { echo "exit status $status, not 130"; cat "$out"; exit 1; }
}

expect_interrupted $endless
grep -q "^draws	[0-9,]*	Draws$" "$out" || { echo "no totals"; cat "$out"; exit 1; }
[ "$(tail -n 1 "$out")" = "$(printf 'message\tOperation Interrupted\tSimulation stopped prior to completion.\t')" ] ||
    { echo "the last line is not the interruption message"; cat "$out"; exit 1; }

expect_interrupted --runs 10000000 --game QP --seed 1
grep -q "^interrupted	[0-9,]* of 10,000,000	Runs completed before Ctrl-C$" "$out" ||
    { echo "no study summary"; cat "$out"; exit 1; }
grep -q "^runs	" "$out" || { echo "no runs line"; cat "$out"; exit 1; }
