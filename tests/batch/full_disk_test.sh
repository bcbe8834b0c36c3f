#!/bin/sh
# Every mode written to a full disk says so in one line on standard error and exits 1; a
# reader that goes away (| head -1) ends the runner quietly.
batch=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
study="--runs 30 --seed 5 --weeks 50 --game QP"
"$batch" $study --shard 0/1 >"$dir/shard.csv" || exit 1

expect_failure() {
    "$batch" "$@" >/dev/full 2>"$dir/err"
    status=$?
    [ "$status" -eq 1 ] || { echo "$*: exit status $status, not 1"; exit 1; }
    [ "$(wc -l <"$dir/err")" -eq 1 ] && grep -q "^quorvane2-batch: cannot write" "$dir/err" ||
        { echo "$*: not one line saying so"; cat "$dir/err"; exit 1; }
}
expect_failure --help
expect_failure --game QP --weeks 10 --seed 1
expect_failure --game QP --weeks 10 --seed 1 --json
expect_failure $study
expect_failure $study --json
expect_failure $study --shard 0/2
expect_failure --merge "$dir/shard.csv"
# A --csv or --series file on a full disk fails too.
"$batch" $study --csv /dev/full >/dev/null 2>"$dir/err"
[ $? -eq 1 ] && grep -q "cannot write \"/dev/full\"" "$dir/err" || { echo "--csv"; exit 1; }
"$batch" --game QP --weeks 60 --seed 1 --series /dev/full >/dev/null 2>"$dir/err"
[ $? -eq 1 ] && grep -q "series: cannot write" "$dir/err" || { echo "--series"; exit 1; }

# A closed pipe: no message.
"$batch" --runs 5000 --seed 5 --weeks 50 --game QP --shard 0/1 2>"$dir/err" | head -1 >/dev/null
[ ! -s "$dir/err" ] || { echo "a closed pipe is not quiet"; cat "$dir/err"; exit 1; }
