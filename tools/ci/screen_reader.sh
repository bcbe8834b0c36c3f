#!/usr/bin/env bash
# What a screen reader says when a message box appears: Orca, Debian's screen reader, runs
# under Xvfb on a private session bus beside a scratch copy of the program; F3 asks "Clear All
# Games", and the script fails unless Orca spoke the box's title as a dialog, both its texts
# and its focused button (No).
#
#     tools/ci/screen_reader.sh [PROGRAM_FOLDER]    (default: build/bin, built by tools/build.sh)
#
# Orca runs with speech output off: it still logs every utterance ("SPEECH OUTPUT: ...") to its
# debug file, and there is no sound device to wait on. It writes that file in blocks, so the
# script presses Tab a few times after the box to push the lines out before reading them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../../build/bin}" && pwd)
[[ -x $bin/quorvane2 ]] || { echo "no program at $bin/quorvane2: build it first" >&2; exit 1; }

packages=(orca at-spi2-core dbus xvfb x11-utils libxtst6)
if ! dpkg -s "${packages[@]}" >/dev/null 2>&1; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null ||
        { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${packages[@]}"; }
fi

scratch=$(mktemp -d)
mkdir -m 700 "$scratch/run"
mkdir "$scratch/home" "$scratch/program"
cp -r "$bin/quorvane2" "$bin/Help" "$scratch/program/"

display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
export DISPLAY=:$display XDG_RUNTIME_DIR=$scratch/run HOME=$scratch/home
# Qt speaks to the accessibility bus whether or not the desktop says a screen reader is on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# Everything on the private bus runs here; the bus and what it started end with this script.
# The bus's own chatter goes to a file.
export here scratch
dbus-run-session -- bash -euo pipefail -c '
    log=$scratch/orca.log
    key() { python3 "$here/../x_input.py" key "$1"; sleep "${2:-0.3}"; }
    orca --replace --disable speech --debug-file "$log" >"$scratch/orca.out" 2>&1 &
    orca=$!
    sleep 4
    "$scratch/program/quorvane2" >"$scratch/program.out" 2>&1 &
    program=$!
    trap "kill $program $orca 2>/dev/null || true" EXIT
    for _ in $(seq 100); do xwininfo -name "Quorvane 2" >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 2

    expected=("Clear All Games dialog" "Are you SURE you want to erase all current games?"
              "(This action cannot be undone)" "No push button")
    # A screen reader that was not listening yet misses the first box: ask again, twice at most.
    for attempt in 1 2 3; do
        key F3 2
        key Escape 1
        for _ in $(seq 20); do key Tab 0.2; done
        sleep 1
        spoken=$(grep -a "SPEECH OUTPUT" "$log" || true)
        missing=()
        for text in "${expected[@]}"; do
            grep -qF -- "$text" <<<"$spoken" || missing+=("$text")
        done
        if ((${#missing[@]} == 0)); then
            echo "screen reader: the Clear All Games box is read out in full (attempt $attempt)"
            grep -a "SPEECH OUTPUT" "$log" | grep -F -A1 "Clear All Games dialog" | sed "s/^/  /"
            exit 0
        fi
    done
    echo "screen reader: Orca did not say: ${missing[*]}"
    echo "what it said:"
    grep -a "SPEECH OUTPUT" "$log" | sed "s/^/  /" || true
    exit 1
' 2>"$scratch/bus.log"
