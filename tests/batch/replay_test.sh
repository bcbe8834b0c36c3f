#!/bin/sh
# An unseeded run and study print the seed they drew and the settings in effect: given back,
# they play the same output byte for byte.
batch=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for mode in "--weeks 300" "--weeks 30 --runs 20 --json"; do
    "$batch" --game QP --game 5,9,13,22,31,40 $mode >"$dir/first" || exit 1
    if [ "${mode#*--json}" != "$mode" ]; then
        seed=$(sed 's/.*"Seed":"\([0-9]*\)".*/\1/' "$dir/first")
        settings=$(sed 's/.*"Settings":"\([^"]*\)".*/\1/' "$dir/first")
        extra="--runs 20 --json"
    else
        seed=$(grep '^seed	' "$dir/first" | cut -f2)
        settings=$(grep '^settings	' "$dir/first" | cut -f2)
        extra=""
    fi
    "$batch" $settings --seed "$seed" $extra >"$dir/again" || exit 1
    cmp "$dir/first" "$dir/again" || { diff "$dir/first" "$dir/again"; exit 1; }
done
