#!/bin/bash
# The program saves as a close does however a desktop ends it: SIGTERM, SIGHUP, SIGINT and
# SIGQUIT, its window destroyed by another program, and a kill two seconds after a change.
# The window parts need Xvfb and xdotool, and are skipped without them.
#   endings_test.sh PROGRAM
set -eu
set -m # background jobs keep SIGINT and SIGQUIT, as a program started from a desktop has them
program=$1
work=$(mktemp -d)
pid= xvfb=
# Whatever ended the test, no program or display it started outlives it.
clean_up() {
    set +e
    [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null
    [ -z "$xvfb" ] || kill "$xvfb"
    rm -rf "$work"
}
trap clean_up EXIT
chmod 755 "$work"

# A program folder of its own with a settings file that lacks most keys. As the superuser the
# program runs as "nobody", so that no lock of a copy someone runs by hand stands in the way.
fresh_copy() {
    folder=$(mktemp -d "$work/copy-XXXXXX")
    cp "$program" "$folder/"
    printf '[Options]\r\nWeeksToPlay=52\r\n' >"$folder/QV2.ini"
    mkdir "$folder/home"
    [ "$(id -u)" != 0 ] || chown -R 65534:65534 "$folder"
}
start() {
    local as_nobody=()
    [ "$(id -u)" != 0 ] || as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    HOME=$folder/home XDG_CONFIG_HOME=$folder/home "${as_nobody[@]}" "$folder/quorvane2" &
    pid=$!
}
# Until the program catches SIGTERM, a signal would end it before it could save.
wait_for_handlers() {
    for _ in $(seq 200); do
        mask=$(sed -n 's/^SigCgt:\t//p' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$mask" ] && (((0x$mask >> 14) & 1)) && return 0
        sleep 0.05
    done
    echo "the program never caught SIGTERM"
    exit 1
}
saved_as_a_close() {
    local text
    text=$(tr -d '\r' <"$folder/QV2.ini")
    for line in WeeksToPlay=52 StopOn=6 '\[Game\]' '\[QV\]' "$@"; do
        grep -qx "$line" <<<"$text" || { echo "$1: no $line in the file:"; echo "$text"; exit 1; }
    done
}

for signal in TERM HUP INT QUIT; do
    fresh_copy
    QT_QPA_PLATFORM=offscreen start
    wait_for_handlers
    kill -s "$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" = "$expected" ] || { echo "SIG$signal: status $status, not $expected"; exit 1; }
    saved_as_a_close
done

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "window endings skipped: no Xvfb or xdotool"
    exit 0
fi
exec 3<> >(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
xvfb=$!
read -r -t 20 display <&3
export DISPLAY=:$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
main_window() {
    for _ in $(seq 200); do
        window=$(xdotool search --pid "$pid" --name '^Quorvane 2$' 2>/dev/null | head -1)
        [ -n "$window" ] && return 0
        sleep 0.05
    done
    echo "no window"
    exit 1
}

fresh_copy
start
main_window
xdotool windowclose "$window"
for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && { echo "a destroyed window left the program running"; exit 1; }
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || { echo "destroyed window: status $status"; exit 1; }
saved_as_a_close

# The focus starts in game 1's first box; what is typed there is a change of the games.
fresh_copy
start
main_window
wait_for_handlers
xdotool windowfocus --sync "$window" type 07
sleep 2.5
kill -KILL "$pid"
wait "$pid" || true
saved_as_a_close 'Game1=0,07,,,,,'
