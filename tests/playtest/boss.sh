#!/usr/bin/env bash
# Plays both variations of the boss battle with the playtest program given as $1. The other arguments go to playtest.
set -euo pipefail
playtest=$1
shift

lines=$("$playtest" minigame Boss "$@") || { echo "$lines"; exit 1; }
if [ "$(grep -c '"finished":true,"won":true' <<<"$lines")" != 2 ]; then
    echo "$lines"
    echo "Both variations should have been won"
    exit 1
fi
