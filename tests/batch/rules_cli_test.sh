#!/bin/sh
# The runner's rules runs as a user meets them: the presets listed and played, a replay byte
# for byte, a bad file or option refused in one line with status 2, and the presets found by
# an installed runner.
#   rules_cli_test.sh BATCH_RUNNER CMAKE BUILD_FOLDER
set -eu
batch=$1 cmake=$2 build=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

[ "$("$batch" --list-rules | cut -f1 | tr '\n' ' ')" = "5-of-50+2-of-12 5-of-69+1-of-26 6-of-49+bonus " ] ||
    fail "--list-rules does not list the three presets"

"$batch" --rules 5-of-69+1-of-26 --game 3,14,15,27,59+8 --game QP --weeks 52 >"$work/first"
grep -q '^tier:5+1	[0-9]*	Hits; 1 in 292,201,338.00;' "$work/first" || fail "no jackpot tier line"
grep -q '^odds	1 in 24.87	' "$work/first" || fail "no overall odds"
seed=$(sed -n 's/^seed	\([0-9]*\)	.*/\1/p' "$work/first")
settings=$(sed -n 's/^settings	\([^	]*\)	.*/\1/p' "$work/first")
# shellcheck disable=SC2086
"$batch" $settings --seed "$seed" >"$work/again"
cmp -s "$work/first" "$work/again" || fail "the seed and settings lines do not replay the run"

"$batch" --rules 6-of-49+bonus --game 1,2,3,4,5,6 --weeks 10 --seed 1 --json >"$work/json"
grep -q '"Tiers":\[{"Name":"6+\*","Probability":7.15112' "$work/json" || fail "no Tiers in JSON"
"$batch" --rules 6-of-49+bonus --game 1,2,3,4,5,6 --weeks 10 --seed 1 >"$work/text"
grep -q '^tier:5+0	[0-9]*	Hits; 1 in 55,491.33; shares a pool of 1% of sales;' "$work/text" ||
    fail "a whole percentage is not written as one"

"$batch" --rules 5-of-50+2-of-12 --game QP --stop-on 2+0 --weeks 100000 --seed 3 >"$work/stop"
grep -q '^message	Success!	You have hit your target goal of 2+0' "$work/stop" || fail "--stop-on did not stop"

# --series: the money and the next draw's jackpot as the run starts and at the end of each of
# its ten years, the last the run's own totals.
"$batch" --rules 5-of-69+1-of-26 --game QP --weeks 520 --seed 3 --json \
    --series "$work/series.csv" >"$work/series.json"
won=$(sed 's/.*"TotalWon":\([0-9]*\).*/\1/' "$work/series.json")
jackpot=$(sed 's/.*"NextJackpot":\([0-9]*\).*/\1/' "$work/series.json")
[ "$(head -n 2 "$work/series.csv" | tr '\n' ' ')" = "years,spent_cents,won_cents,jackpot_cents 0.0000,0,0,2000000000 " ] &&
    [ "$(wc -l <"$work/series.csv")" -eq 12 ] &&
    [ "$(tail -n 1 "$work/series.csv")" = "10.0000,312000,$won,$jackpot" ] ||
    fail "--series does not hold the run's years"

printf '[Lottery]\nName=x\nTicketPrice=1.00\nDrawsPerWeek=2\nTicketsPerDraw=9\n[Drums]\nDrum=7 of 1-6\n' >"$work/bad.ini"
refused() {
    status=0
    "$batch" "$@" >/dev/null 2>"$work/error" || status=$?
    [ "$status" -eq 2 ] && [ "$(wc -l <"$work/error")" -eq 1 ] || fail "not refused in one line: $*"
}
refused --rules "$work/bad.ini" --game QP
grep -q "bad.ini:7: draws 7 numbers of the 6 in 1-6" "$work/error" || fail "the fault's line is not named"
refused --rules no-such-lottery --game QP
refused --rules "$work/" --game QP
refused --rules "$work/missing.ini" --game QP
refused --rules 5-of-69+1-of-26 --game QP --runs 10 --series "$work/series.csv"
refused --rules 5-of-69+1-of-26 --game QP --runs 10 --shard 0/2
refused --rules 5-of-69+1-of-26 --game QP --cost 3
refused --rules 5-of-69+1-of-26 --game QP --stop-on 6
refused --rules 5-of-69+1-of-26 --game 1,2,3,4,5

# The shards of a rules file's study name the file's check: a shard played with another rules
# file, or with this one changed, is refused by the merge in one line, status 1.
printf '[Lottery]\nName=own\nTicketPrice=1.00\nDrawsPerWeek=2\nTicketsPerDraw=50\n[Drums]\nDrum=2 of 1-9\n[Tiers]\n2=5.00\n1=10%%\n' >"$work/own.ini"
sed 's/^2=5.00/2=6.00/' "$work/own.ini" >"$work/other.ini"
study="--game QP --weeks 20 --runs 9 --seed 4"
shard() { # shard K of 3 played with the rules file $1
    # shellcheck disable=SC2086
    "$batch" --rules "$1" $study --shard "$2/3" >"$work/shard$2.csv"
}
merge_refused() { # what the merge of the three shards must say
    status=0
    "$batch" --merge "$work"/shard0.csv "$work"/shard1.csv "$work"/shard2.csv >/dev/null \
        2>"$work/error" || status=$?
    [ "$status" -eq 1 ] && [ "$(wc -l <"$work/error")" -eq 1 ] && grep -q "$1" "$work/error" ||
        fail "the merge did not refuse with \"$1\": $(cat "$work/error")"
}
for k in 0 1 2; do shard "$work/own.ini" $k; done
"$batch" --merge "$work"/shard*.csv >/dev/null || fail "the shards of a rules file do not merge"
shard "$work/other.ini" 2
merge_refused "shard2.csv\" is of another study: --rules $work/other.ini where the others have --rules $work/own.ini"
cp "$work/own.ini" "$work/kept.ini"
cp "$work/other.ini" "$work/own.ini"
shard "$work/own.ini" 2
merge_refused "shard2.csv\" is of another study: rules file check [0-9a-f]* where the others have"
cp "$work/kept.ini" "$work/own.ini"
shard "$work/own.ini" 2
cp "$work/other.ini" "$work/own.ini"
merge_refused "was played with another rules file than $work/own.ini is now"

for part in src/batch resources/rules; do
    DESTDIR=$work/stage "$cmake" --install "$build/$part" --prefix /usr >/dev/null
done
[ "$("$work/stage/usr/bin/quorvane2-batch" --list-rules | wc -l)" -eq 3 ] ||
    fail "the installed runner does not find its presets"
