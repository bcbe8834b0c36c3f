#!/usr/bin/env bash
# Installs what Quorvane 2 needs on Debian 12 (as root), builds it, then either starts the
# program ("run") or runs every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-run}
case "$what" in run|test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

bash tools/install_packages.sh build-essential cmake pkg-config qt6-base-dev qt6-charts-dev \
    qt6-svg-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-wine fonts-dejavu-core \
    help2man clang-14 libclang-rt-14-dev clang-format time xvfb xdotool

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQV_WERROR=ON
cmake --build build -j "$(nproc)"

if [[ $what == test ]]; then
    # Window tests run on Qt's offscreen platform, so no display is needed.
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"
else
    exec build/bin/quorvane2
fi
