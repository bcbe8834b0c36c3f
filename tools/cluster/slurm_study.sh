#!/usr/bin/env bash
# Submits a study to Slurm as a job array of M shards, one task a shard, and its merge as a job
# that starts once every task has ended well (afterok). Each task writes its shard's CSV into
# FOLDER, which every node must see (a shared file system); the merge writes the summary that
# one machine playing the whole study would print to FOLDER/summary.txt.
#
#   tools/cluster/slurm_study.sh [--wait] M FOLDER STUDY-OPTIONS...
#   tools/cluster/slurm_study.sh 12 ~/studies/qp --runs 1000000 --seed 7 --game QP --weeks 2964
#
# The study's options are passed to every task and to the merge as given (--runs and --seed at
# least, so the shards are parts of one study). QV2_BATCH names the batch runner (default:
# quorvane2-batch on the PATH); sbatch's own SBATCH_* variables choose the partition, the time
# limit and so on. --wait returns once the merge has ended, with its exit status.
set -euo pipefail

wait=()
if [[ ${1-} == --wait ]]; then
    wait=(--wait)
    shift
fi
if (($# < 3)) || ! [[ $1 =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [--wait] M FOLDER STUDY-OPTIONS..." >&2
    exit 2
fi
shards=$1
folder=$(realpath -m "$2")
shift 2
batch=${QV2_BATCH:-quorvane2-batch}
mkdir -p "$folder"

study=$(printf '%q ' "$@")
shard_files=""
for ((k = 0; k < shards; k++)); do
    shard_files+=" $(printf '%q' "$folder/shard$k.csv")"
done

# Task K of an array 0..M-1 is shard K/M: --shard auto reads both from the task's variables.
array_job=$(sbatch --parsable --job-name=qv2-study --array="0-$((shards - 1))" \
    --output="$folder/shard%a.csv" --error="$folder/shard%a.err" \
    --wrap="exec $(printf '%q' "$batch") $study --shard auto")
array_job=${array_job%%;*}
echo "study: job array $array_job, $shards shards into $folder"

merge_job=$(sbatch --parsable "${wait[@]}" --job-name=qv2-merge \
    --dependency="afterok:$array_job" --kill-on-invalid-dep=yes \
    --output="$folder/summary.txt" --error="$folder/merge.err" \
    --wrap="exec $(printf '%q' "$batch") $study --merge$shard_files")
echo "merge: job ${merge_job%%;*}, summary in $folder/summary.txt"
