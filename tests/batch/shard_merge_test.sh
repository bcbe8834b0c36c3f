#!/bin/sh
# Three machines each playing a shard of a study, merged, print exactly what one machine
# playing the whole study prints, in text and in JSON, on any number of threads.
#   shard_merge_test.sh BATCH_RUNNER [SETTINGS...]   (a study of 60 runs of these settings)
batch=$1
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
settings=${*:-"--weeks 500 --high 40 --stop-on 5 --game QP --game 1,2,3,4,5,6"}
study="--runs 60 --seed 42 $settings"

for form in "" --json; do
    "$batch" $study $form --threads 1 >"$dir/whole" || exit 1
    "$batch" $study $form --threads 3 >"$dir/threads" || exit 1
    cmp "$dir/whole" "$dir/threads" || { echo "another number of threads"; exit 1; }
    for k in 0 1 2; do
        "$batch" $study --shard $k/3 >"$dir/shard$k.csv" || exit 1
    done
    "$batch" $study $form --merge "$dir/shard2.csv" "$dir/shard0.csv" "$dir/shard1.csv" \
        >"$dir/merged" || exit 1
    cmp "$dir/whole" "$dir/merged" || { diff "$dir/whole" "$dir/merged"; exit 1; }
done

# --csv writes every run: the header lines, the column names, 60 runs and the end line.
"$batch" $study --csv "$dir/all.csv" >/dev/null || exit 1
[ "$(grep -c '^[0-9]' "$dir/all.csv")" -eq 60 ] || { echo "not one line per run"; exit 1; }
tail -n 1 "$dir/all.csv" | grep -q '^# end: 60 rows, check ' || { echo "no end line"; exit 1; }
