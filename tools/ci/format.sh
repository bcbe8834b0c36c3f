#!/usr/bin/env bash
# Fails when a C++ file under src, tests, bench or tools differs from what clang-format makes
# of it with the checked-in .clang-format; prints each difference as a warning.
set -euo pipefail
cd "$(dirname "$0")/../.."

files=()
while IFS= read -r -d '' file; do files+=("$file"); done \
    < <(git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
        'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h')
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files as .clang-format wants them"
