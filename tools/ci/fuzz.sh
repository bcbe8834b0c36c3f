#!/usr/bin/env bash
# Builds the fuzz harnesses of tests/fuzz with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each on its seed corpus for a few
# seconds (FUZZ_SECONDS, default 5). Findings stop the script with the fuzzer's report.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${FUZZ_SECONDS:-5}
sanitizers=address,undefined
harnesses=(profile number study_csv batch_arguments)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQV_FUZZ=ON \
    -DQV_HARDENING=OFF \
    -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,$sanitizers -fno-sanitize-recover=all"
cmake --build build-fuzz -j "$(nproc)" --target "${harnesses[@]/%/_fuzz}"

for harness in "${harnesses[@]}"; do
    # New inputs go to a scratch folder, so the corpus in the repository stays as it is.
    found=$(mktemp -d)
    # A harness may have a dictionary of the words its input is made of.
    dictionary=()
    [[ -f tests/fuzz/$harness.dict ]] && dictionary=(-dict="$PWD/tests/fuzz/$harness.dict")
    # Paths are whole: a harness may work in a folder of its own.
    build-fuzz/bin/${harness}_fuzz -max_total_time="$seconds" -print_final_stats=1 \
        "${dictionary[@]}" -artifact_prefix="$PWD/build-fuzz/" \
        "$found" "$PWD/tests/fuzz/corpus/$harness"
    rm -rf "$found"
done
