#!/bin/sh
# The merge command: refuses, in one line naming the difference, shards of another study and
# a merge line that is not theirs; takes the settings from the shards when the line has none.
batch=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
settings="--weeks 80 --high 20 --stop-on 5 --game QP --game 1,2,3,4,5,6"
study="$settings --runs 12 --seed 7"
for k in 0 1; do "$batch" $study --shard $k/2 >"$dir/s$k.csv" || exit 1; done
"$batch" $study >"$dir/whole" || exit 1

"$batch" --merge "$dir/s0.csv" "$dir/s1.csv" >"$dir/merged" || exit 1
cmp "$dir/whole" "$dir/merged" || { echo "settings taken from the shards"; exit 1; }

refused() {
    expected=$1
    shift
    "$batch" "$@" >"$dir/out" 2>"$dir/err"
    status=$?
    [ "$status" -ne 0 ] && [ ! -s "$dir/out" ] && [ "$(wc -l <"$dir/err")" -eq 1 ] &&
        grep -qF -- "$expected" "$dir/err" ||
        { echo "$*: status $status"; cat "$dir/err"; exit 1; }
}

refused "the shards hold a study of --runs 12, not 13" --runs 13 --merge "$dir/s0.csv" "$dir/s1.csv"
refused "the shards were played with --seed 7, not 1234" --seed 1234 --merge "$dir/s0.csv" "$dir/s1.csv"
refused "the merge line has --weeks 500 where the shards have --weeks 80" \
    --weeks 500 --high 20 --stop-on 5 --game QP --game 1,2,3,4,5,6 --merge "$dir/s0.csv" "$dir/s1.csv"
refused "shard 1/2 is missing" --merge "$dir/s0.csv"
"$batch" --weeks 999 --high 20 --stop-on 5 --game QP --game 1,2,3,4,5,6 --runs 12 --seed 7 \
    --shard 1/2 >"$dir/other.csv" || exit 1
refused "is of another study: --weeks 999 where the others have --weeks 80" \
    --merge "$dir/s0.csv" "$dir/other.csv"
