#!/usr/bin/env bash
# Starts Quorvane 2 under Xvfb from a scratch copy of the program's folder (so no settings of
# yours are touched), shows each page in turn and the help, and writes one PNG of each into a
# folder outside the repository.
#
#     tools/screenshots.sh [PROGRAM_FOLDER] [OUTPUT_FOLDER]    (defaults: build/bin, /tmp/qv-shots)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../build/bin}" && pwd)
out=${2:-/tmp/qv-shots}
[[ -x $bin/quorvane2 ]] || { echo "no program at $bin/quorvane2: build it first" >&2; exit 1; }

mkdir -p "$out"
scratch=$(mktemp -d)
cp -r "$bin/quorvane2" "$bin/Help" "$scratch/"

# A display number nobody uses.
display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=
cleanup() {
    [[ -n $program ]] && kill "$program" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
QT_QPA_PLATFORM=xcb "$scratch/quorvane2" &
program=$!

# The window is found by its title, as a second copy of the program finds it.
geometry=
for _ in $(seq 100); do
    if info=$(xwininfo -name "Quorvane 2" 2>/dev/null); then
        geometry=$(awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                        /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}' <<<"$info")
        break
    fi
    sleep 0.1
done
[[ -n $geometry ]] || { echo "the window did not appear" >&2; exit 1; }
read -r x y width height <<<"$geometry"
echo "window at $x,$y, $width x $height pixels"
[[ $width == 486 && $height == 274 ]] || echo "warning: the window should be 486 x 274" >&2

shoot() {
    sleep 0.6
    import -window root -crop "${width}x${height}+$x+$y" +repage "$out/$1.png"
    echo "$out/$1.png"
}
click() { python3 "$here/x_input.py" click $((x + $1)) $((y + $2)); }

# The page buttons stand just below the top strip: Games, Results, Options.
shoot games
click 384 28 && shoot results
click 432 28 && shoot options
click 336 28 && shoot games-again
# The help for the page shown, in its own window.
python3 "$here/x_input.py" key F1
sleep 1.5
import -window root "$out/help.png"
echo "$out/help.png"
