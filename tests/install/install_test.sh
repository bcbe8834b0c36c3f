#!/bin/sh
# Installs the build into a folder of its own, laid out as the package lays it out under /usr,
# then checks that every file is where a desktop looks for it and that the installed batch
# runner plays the same run as the built one.
#   install_test.sh CMAKE BUILD_FOLDER BUILT_BATCH_RUNNER APP_ID
set -eu
cmake=$1 build=$2 built_batch=$3 id=$4

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >/dev/null
usr=$stage/usr

for file in bin/quorvane2 bin/quorvane2-batch \
            share/quorvane2/Help/14.html share/quorvane2/Help/16.html \
            share/quorvane2/Help/17.html share/quorvane2/Help/help.css \
            share/icons/hicolor/16x16/apps/quorvane2.png \
            share/icons/hicolor/24x24/apps/quorvane2.png \
            share/icons/hicolor/32x32/apps/quorvane2.png \
            share/icons/hicolor/48x48/apps/quorvane2.png \
            share/icons/hicolor/64x64/apps/quorvane2.png \
            share/icons/hicolor/128x128/apps/quorvane2.png \
            share/icons/hicolor/256x256/apps/quorvane2.png \
            share/icons/hicolor/scalable/apps/quorvane2.svg \
            share/man/man1/quorvane2.1.gz share/man/man1/quorvane2-batch.1.gz \
            share/doc/quorvane2/copyright share/doc/quorvane2/changelog.gz \
            share/applications/$id.desktop share/metainfo/$id.metainfo.xml; do
    [ -f "$usr/$file" ] || { echo "not installed: $file"; exit 1; }
done
for program in quorvane2 quorvane2-batch; do
    [ -x "$usr/bin/$program" ] || { echo "not a program: bin/$program"; exit 1; }
done
# A desktop starts the program and finds its icon by name, wherever the package put them.
entry=$usr/share/applications/$id.desktop
grep -qx 'Exec=quorvane2' "$entry" || { echo "Exec is not plain in $entry"; exit 1; }
grep -qx 'Icon=quorvane2' "$entry" || { echo "Icon is not the theme name in $entry"; exit 1; }
if grep -q "$build" "$entry" "$usr/share/metainfo/$id.metainfo.xml"; then
    echo "a build path was installed"
    exit 1
fi

play() { "$1" --game QP --game 07,12,23,31,40,45 --weeks 500 --seed 7; }
installed=$(play "$usr/bin/quorvane2-batch")
built=$(play "$built_batch")
[ -n "$installed" ] && [ "$installed" = "$built" ] || { echo "the installed runner differs"; exit 1; }
