#!/bin/bash
# The expert plays the first episode from a new profile, through the real screens and stories, and wins all there is.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1

"$playtest" campaign --episodes 1 --frame-ms 32 >"$scratch/levels" || fail "$(cat "$scratch/levels")"

order=$(cut -d'"' -f4 "$scratch/levels" | xargs)
expected="ward_1 ward_2 kitchen_1 ward_3 ward_4 ward_c2 ward_5 ward_6 ward_c3 ward_7 ward_8 ward_c4 ward_9 ward_c5 ward_10"
[[ $order == "$expected" ]] || fail "played $order"

field() { grep -oP "\"$1\":\K[^,]*" <<<"$line"; }

while read -r line; do
    (($(field score) >= $(field topThreshold))) || fail "short of the top threshold: $line"
    [[ ! $(field id) =~ ward_[0-9] || $(field diamond) == true ]] || fail "no diamond: $line"
done <"$scratch/levels"
