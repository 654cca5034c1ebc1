#!/bin/bash
# Has one player play the ward's days, and checks the stars that the scoring is fitted to.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1
player=$2

# play DAY OPTION...: prints the stars of a run that finishes without a fault.
play() {
    local line
    line=$("$playtest" level "ward_$1" --player "$player" "${@:2}") || fail "$*: $line"
    [[ $line == *'"finished":true'* ]] || fail "$*: $line"
    grep -oP '"stars":\K\d' <<<"$line"
}

declare -A allowed=([expert]=3 [casual]=123 [idle]=0 [monkey]=0123)
three_star_days=0

check() {
    stars=$(play "$@")
    [[ ${allowed[$player]} == *$stars* ]] || fail "$player got $stars stars on day $*"
}

# episode1.sh has the expert play them all.
if [[ $player == casual ]]; then
    for day in {1..10}; do
        check "$day"
        ((stars < 3)) || ((++three_star_days))
    done
    ((three_star_days < 5)) || fail "casual got three stars on $three_star_days days"
fi

check 1 --seed 2 --frame-ms 8
check 5 --seed 3 --frame-ms 16 --size 1024x768
check 7 --seed 4 --frame-ms 50
check 10 --seed 5 --frame-ms 50
