#!/usr/bin/env bash
# Fails when a C++ file under src, tests, bench or tools differs from what clang-format makes
# of it with the checked-in .clang-format; prints each difference as a warning.
set -euo pipefail
cd "$(dirname "$0")/../.."

files=()
while IFS= read -r -d '' file; do files+=("$file"); done \
    < <(git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
        'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h')
# Outside a git checkout (a tar copy, say) git finds nothing: checking no file is no pass.
if ((${#files[@]} == 0)); then
    echo "format: no C++ file found; run it in a git checkout" >&2
    exit 1
fi
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files as .clang-format wants them"
