#!/usr/bin/env bash
# Runs the engine's tests and plays the game under the address and undefined-behaviour sanitizers: a short tour, or
# with --all the whole of it. Any report fails it. It uses the assets that ./check has packed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target engine_tests playtest

# Nodes that go in their own callbacks, and steps that outlive the nodes they name, are where memory goes wrong.
build-sanitize/engine_tests --gtest_brief=1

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

if [ "${1:-}" = --all ]; then whole_game; else short_tour; fi |
    xargs -L 1 -P "$(nproc)" build-sanitize/playtest >build-sanitize/runs.log ||
    { grep -v '"faults":\[\]' build-sanitize/runs.log; exit 1; }
echo "$(wc -l <build-sanitize/runs.log) runs under the sanitizers gave no report"
