#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the source (the tracked files, and new ones git
# does not ignore) and checks it as Debian's own tools do: lintian, the desktop entry and
# AppStream validators and the hardening check, each failing on any error or warning. Then
# unpacks it into a throw-away root and runs what it installed there: the batch runner and both
# manual pages.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash tools/install_packages.sh lintian desktop-file-utils appstream devscripts man-db

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/source"
git ls-files -z --cached --others --exclude-standard | tar --null -T - -c | tar -x -C "$work/source"
cmake -S "$work/source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DQV_WERROR=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/build" -j "$(nproc)"
(cd "$work/build" && cpack >/dev/null)
package=$(echo "$work"/build/quorvane2_*.deb)
echo "package: $(basename "$package")"

# Prints every tag it finds, down to pedantic ones and those the package overrides with its
# reason, and fails on an error or a warning.
lintian --display-info --pedantic --show-overrides --fail-on error,warning "$package"

root=$work/root
dpkg-deb -x "$package" "$root"
usr=$root/usr

# A validator's warning fails the step as its error does: each prints nothing when all is well.
quiet() {
    local said
    said=$("$@" 2>&1) || { echo "$said"; return 1; }
    [[ -z $said ]] || { echo "$said"; return 1; }
}
for entry in "$usr"/share/applications/*.desktop; do quiet desktop-file-validate "$entry"; done
for metainfo in "$usr"/share/metainfo/*.xml; do
    appstreamcli validate --no-net --pedantic "$metainfo"
done

# hardening-check finds the checked calls only where a call's size is known when compiling, and
# the control-flow mark only where every object linked carries it, which Debian 12's C start
# files do not: for these and for stack clash protection, every compile command is read instead.
hardening-check --nofortify --nocfprotection "$usr"/bin/*
commands=$work/build/compile_commands.json
for flag in -D_FORTIFY_SOURCE=2 -fcf-protection -fstack-clash-protection; do
    if [[ $(grep -c '"command"' "$commands") != $(grep -c -e "\"command\".* $flag " "$commands") ]]; then
        echo "hardening: a file was compiled without $flag"
        exit 1
    fi
done

# Each page renders without a warning from groff or man.
render() { MANWIDTH=80 man --warnings -l "$1" >/dev/null; }
for page in "$usr"/share/man/man1/*.1.gz; do
    quiet render "$page"
    echo "man: $(basename "$page") renders"
done

# The installed batch runner plays a run with the libraries the package depends on.
"$usr/bin/quorvane2-batch" --weeks 100 --seed 1 --game QP | grep -q $'^expected\t'
echo "package: every check passed"
