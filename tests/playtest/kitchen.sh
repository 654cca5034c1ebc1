#!/bin/bash
# The expert gets three stars in every kitchen, and the fullest menu survives neglect and the monkey.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1

# check LEVEL PLAYER STARS, where STARS is a pattern.
check() {
    local line
    line=$("$playtest" level "$1" --player "$2" --frame-ms 32) || fail "$2: $line"
    [[ $line == *'"finished":true'*'"stars":'$3* ]] || fail "$2: $line"
}

for episode in {1..6}; do check "kitchen_$episode" expert 3; done
check kitchen_3 idle 0
check kitchen_3 monkey '?'
