#!/usr/bin/env bash
# Plays every variation and every tutorial of the treatment games with the playtest program given as $1.
set -euo pipefail
playtest=$1

# Fails on a fault, and on any line that does not match the pattern $1. The other arguments go to playtest.
expect() {
    local pattern=$1 lines
    shift
    lines=$("$playtest" minigame "$@") || { echo "$lines"; exit 1; }
    if grep -vE "$pattern" <<<"$lines"; then
        echo "With '$*', the lines above do not match $pattern"
        exit 1
    fi
}

for game in $("$playtest" list minigames | cut -d'"' -f4 | grep -vE '^(Boss|RandomGame)$'); do
    for ms in 8 16 50; do
        expect '"won":true' "$game" --frame-ms $ms --seed $ms
        expect '"won":true' "$game" --frame-ms $ms --seed $ms --tutorial
    done
    expect '"won":false,"hearts":0,"takenOver":false' "$game" --player idle
    expect '"finished":true' "$game" --player casual
    expect '"finished":true' "$game" --player monkey
    expect '"finished":true' "$game" --player monkey --tutorial
done

# The games that ask for many quick taps must be within an ordinary player's reach.
for game in MakePills BubbleTap; do
    expect '"won":true' $game --player casual
done
