#!/usr/bin/env bash
# Runs the tests of the foundation, the engine, the game and its sound and the kept fuzz cases, starts the game in a
# window, and plays it under the address and undefined-behaviour sanitizers: a short tour, or with --all the whole of it.
# Any report fails it. It uses the assets that ./check has packed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target core_tests engine_tests game_tests sound_tests fuzz_tests playtest cresswyn

# The runtime's own record of the thread storage that libraries loaded later allocate goes wrong with this C library,
# and the leak check then reads memory at a nonsense address and stops the run. Left alone, that storage is still found
# through the threads' own records of it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"

# The leak check stops the process's threads to read their memory, which it cannot do where the process is already
# traced (under a debugger, or a runner that watches through ptrace) or where the machine forbids it. A program that
# ends at once shows whether it can; where it cannot, the other checks still run.
if ! probe=$(ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=1 build-sanitize/engine_tests --gtest_list_tests 2>&1) &&
    grep -q "LeakSanitizer has encountered a fatal error" <<<"$probe"; then
    echo "The leak check cannot run on this machine; the address and undefined-behaviour checks still do"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi

# tests PROGRAM: runs a test program in one shard a core, as its tests are many and none is long. A shard's output is
# shown only where it fails.
tests() {
    local program=build-sanitize/$1 shards
    shards=$(nproc)
    rm -f "$program".*.log
    seq 0 $((shards - 1)) | GTEST_TOTAL_SHARDS=$shards xargs -P "$shards" -I{} bash -c '
        GTEST_SHARD_INDEX=$1 timeout 20m "$2" --gtest_brief=1 >"$2.$1.log" 2>&1 || { cat "$2.$1.log"; exit 1; }' \
        shard {} "$program" || { echo "$1 failed under the sanitizers" >&2; exit 1; }
    echo "$1: $(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' "$program".*.log | awk '{ n += $1 } END { print n }') passed"
}

# Nodes that go in their own callbacks, and steps that outlive the nodes they name, are where memory goes wrong.
tests core_tests
tests fuzz_tests
tests engine_tests
tests game_tests
tests sound_tests

# The real program in a window, on the desktop's video and audio paths that the playtest passes by.
tests/app/play-and-end.sh build-sanitize/cresswyn || { echo "cresswyn failed under the sanitizers" >&2; exit 1; }

short_tour() {
    echo campaign --levels 2 --frame-ms 50
    echo screen all --player monkey --frame-ms 50
    echo minigame Boss --player monkey --frame-ms 50
    for room in ward pharmacy emergency physio radiology surgery kitchen; do
        echo level "${room}_2" --player monkey --frame-ms 50
    done
    echo level ward_1 --frame-ms 250
}

whole_game() {
    echo campaign --frame-ms 50
    echo cutscene all --frame-ms 50
    for kind in screen minigame level; do
        for id in $(build/playtest list "${kind}s" | cut -d'"' -f4); do
            echo "$kind" "$id" --player monkey --frame-ms 50
        done
    done
}

# The playtest's watchdog sees only stalls of the game's clock. A hang inside one frame meets this limit instead, and
# fails with the run's name rather than stalling CI.
run() {
    local status=0
    timeout --kill-after=30 "$limit" build-sanitize/playtest "$@" || status=$?
    [ $status = 0 ] || { echo "playtest $* ended with status $status (124: over $limit)" >&2; exit 1; }
}
export -f run

if [ "${1:-}" = --all ]; then tour=whole_game limit=${RUN_LIMIT:-60m}; else tour=short_tour limit=${RUN_LIMIT:-10m}; fi
export limit
$tour | xargs -L 1 -P "$(nproc)" bash -c 'run "$@"' run >build-sanitize/runs.log ||
    { grep -v '"faults":\[\]' build-sanitize/runs.log; exit 1; }
echo "$(wc -l <build-sanitize/runs.log) runs under the sanitizers gave no report"
