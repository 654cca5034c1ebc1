#!/bin/bash
# Runs clang-tidy, with the checks of .clang-tidy, over the game and its tools as the build folder $1 compiles them.
# Any finding fails; each is printed with its file and line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
found=$(mktemp)
trap 'rm -f "$found"' EXIT
# The build gives GCC's warning options, which clang does not all know.
run-clang-tidy-16 -p "$build" -quiet -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option \
    "$root/src/" "$root/tools/" >"$found" 2>&1 || true
# Each finding once, though a header is read by many files.
if grep -E '^/.*: (warning|error):' "$found" | sort -u | grep .; then
    echo "FAILED: clang-tidy has findings" >&2
    exit 1
fi
if grep -q "^Error\|clang-tidy-16 .*failed" "$found"; then
    cat "$found" >&2
    exit 1
fi
