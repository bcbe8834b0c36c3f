#!/bin/sh
# Installs the build into a folder of its own, laid out as the package lays it out under /usr,
# then checks that every file is where a desktop looks for it and that the installed batch
# runner plays the same run as the built one.
#   install_test.sh CMAKE BUILD_FOLDER BUILT_BATCH_RUNNER
set -eu
cmake=$1 build=$2 built_batch=$3

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >/dev/null
usr=$stage/usr

for file in bin/quorvane2 bin/quorvane2-batch \
            share/quorvane2/Help/14.html share/quorvane2/Help/16.html \
            share/quorvane2/Help/17.html share/quorvane2/Help/help.css \
            share/icons/hicolor/256x256/apps/quorvane2.png \
            share/applications/quorvane2.desktop share/metainfo/quorvane2.metainfo.xml; do
    [ -f "$usr/$file" ] || { echo "not installed: $file"; exit 1; }
done
for program in quorvane2 quorvane2-batch; do
    [ -x "$usr/bin/$program" ] || { echo "not a program: bin/$program"; exit 1; }
done
# A desktop starts the program and finds its icon by name, wherever the package put them.
entry=$usr/share/applications/quorvane2.desktop
grep -qx 'Exec=quorvane2' "$entry" || { echo "Exec is not plain in $entry"; exit 1; }
grep -qx 'Icon=quorvane2' "$entry" || { echo "Icon is not the theme name in $entry"; exit 1; }
if grep -q "$build" "$entry" "$usr/share/metainfo/quorvane2.metainfo.xml"; then
    echo "a build path was installed"
    exit 1
fi

play() { "$1" --game QP --game 07,12,23,31,40,45 --weeks 500 --seed 7; }
installed=$(play "$usr/bin/quorvane2-batch")
built=$(play "$built_batch")
[ -n "$installed" ] && [ "$installed" = "$built" ] || { echo "the installed runner differs"; exit 1; }
