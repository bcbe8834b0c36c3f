#!/bin/sh
# A study's peak memory per run, measured with /usr/bin/time -v: a study of RUNS one-week runs
# (default 1,000,000) as text and as JSON, less the same study of one run, over RUNS; then a
# shard of RUNS runs beside a shard of one run, which should hold the same memory.
# Usage: study_memory.sh path/to/quorvane2-batch [RUNS]
batch=$1
runs=${2:-1000000}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)"; exit 1; }

peak_kb() {
    /usr/bin/time -v "$batch" --weeks 1 --game QP --game 1,2,3,4,5,6 --seed 1 "$@" \
        2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'
}

one=$(peak_kb --runs 1)
for form in "" --json "--stop-on 1"; do
    many=$(peak_kb --runs "$runs" $form)
    echo "study${form:+ $form}: $runs runs peak ${many} kB, one run ${one} kB:" \
        "$(( (many - one) * 1024 / runs )) bytes a run"
done
shard_one=$(peak_kb --runs 1 --shard 0/1)
shard_many=$(peak_kb --runs "$runs" --shard 0/1)
echo "shard: $runs runs peak ${shard_many} kB, one run ${shard_one} kB:" \
    "$(( (shard_many - shard_one) * 1024 / runs )) bytes a run"
