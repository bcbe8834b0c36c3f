#!/usr/bin/env bash
# A study submitted through tools/cluster/slurm_study.sh to a private single-node Slurm, merged,
# must print byte for byte what one machine playing the whole study prints. Installs Debian's
# slurm-wlm and munge when missing, starts munged, slurmctld and slurmd as root with their own
# configuration, sockets, ports and logs in a temporary folder, and stops the daemons it started
# by their process ids. Where Slurm cannot be installed or started, it says so and reports the
# test as skipped, never as passed.
#   tools/ci/slurm.sh [BATCH-RUNNER]   (default build/bin/quorvane2-batch)
set -uo pipefail
cd "$(dirname "$0")/../.."
batch=$(realpath "${1:-build/bin/quorvane2-batch}")
started=$SECONDS

skip() {
    echo "slurm: skipped: $*"
    echo "slurm: 0 passed, 0 failed, 1 skipped"
    exit 0
}
fail() {
    echo "slurm: FAILED: $*"
    for log in "$dir"/*.log "$dir"/out/*.err; do
        [[ -s $log ]] && { echo "--- $log"; tail -n 20 "$log"; }
    done
    echo "slurm: 0 passed, 1 failed"
    exit 1
}

[[ -x $batch ]] || { echo "slurm: no batch runner at $batch" >&2; exit 1; }
if ! command -v slurmctld >/dev/null || ! command -v slurmd >/dev/null ||
    ! command -v munged >/dev/null || ! command -v sbatch >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    { apt-get update -qq && apt-get install -y -qq slurm-wlm munge; } >/dev/null 2>&1 ||
        skip "slurm-wlm and munge cannot be installed here"
fi

dir=$(mktemp -d)
chmod 0700 "$dir"
pids=()
stop_daemons() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
    done
    rm -rf "$dir"
}
trap stop_daemons EXIT

# munge: its own key, socket and files; --force, as it runs as root here.
dd if=/dev/urandom of="$dir/munge.key" bs=1024 count=1 status=none
chmod 0400 "$dir/munge.key"
munged --foreground --force --key-file="$dir/munge.key" --socket="$dir/munge.socket" \
    --pid-file="$dir/munged.pid" --log-file="$dir/munged.log" --seed-file="$dir/munge.seed" \
    >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -S $dir/munge.socket ]] && break; sleep 0.1; done
[[ -S $dir/munge.socket ]] || skip "munged did not start ($(tail -n 1 "$dir/munged.log" 2>/dev/null))"

# Ports of their own, so this cluster answers no other one on the machine.
port=$((20000 + RANDOM % 20000))
host=$(hostname -s)
mkdir -p "$dir/state" "$dir/spool" "$dir/out"
cat >"$dir/slurm.conf" <<CONF
ClusterName=qvci
SlurmctldHost=$host
SlurmUser=root
SlurmdUser=root
SlurmctldPort=$port
SlurmdPort=$((port + 1))
AuthType=auth/munge
AuthInfo=socket=$dir/munge.socket
CredType=cred/munge
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd.pid
SlurmctldLogFile=$dir/slurmctld.log
SlurmdLogFile=$dir/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
MpiDefault=none
ReturnToService=2
JobCompType=jobcomp/none
AccountingStorageType=accounting_storage/none
NodeName=$host CPUs=$(nproc) State=UNKNOWN
PartitionName=ci Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF=$dir/slurm.conf
slurmctld -D -i -f "$SLURM_CONF" >/dev/null 2>&1 &
pids+=($!)
slurmd -D -f "$SLURM_CONF" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    sinfo -h -o %T 2>/dev/null | grep -q idle && break
    sleep 0.2
done
sinfo -h -o %T 2>/dev/null | grep -q idle ||
    skip "the private Slurm did not start ($(tail -n 1 "$dir/slurmctld.log" 2>/dev/null))"
echo "slurm: single-node Slurm up on $host:$port after $((SECONDS - started)) s"

study=(--runs 40 --seed 11 --weeks 300 --high 40 --stop-on 5 --game QP --game 1,2,3,4,5,6)
"$batch" "${study[@]}" >"$dir/whole.txt" || fail "the study on one machine"
QV2_BATCH=$batch timeout 300 tools/cluster/slurm_study.sh --wait 4 "$dir/out" "${study[@]}" ||
    fail "the job array or its merge"
cmp "$dir/whole.txt" "$dir/out/summary.txt" || fail "the merged summary differs from one machine's"
echo "slurm: 4 shards merged equal one machine's summary ($((SECONDS - started)) s in all)"
echo "slurm: 1 passed, 0 failed"
