#!/bin/bash
# Neither the length of a frame nor the window's size decides a shift, and extreme frames break nothing.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1

# check STARS LEVEL OPTION..., where STARS is a pattern.
check() {
    local line
    line=$("$playtest" level "${@:2}") || fail "$*: $line"
    [[ $line == *'"finished":true'*'"stars":'$1* ]] || fail "$*: $line"
}

check 3 ward_1 --seed 2 --frame-ms 1
check 3 ward_5 --seed 3 --size 1024x768
check 3 ward_7 --seed 4 --frame-ms 50
check '?' ward_10 --seed 5 --frame-ms 250
check '?' surgery_8 --seed 6 --frame-ms 250
