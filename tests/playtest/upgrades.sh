#!/bin/bash
# The casual player plays the first department from a new profile, through the real shops, and the balance still holds
# with what it buys there: a star on every story day, and three on fewer than half of them.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1

"$playtest" campaign --player casual --episodes 1 --frame-ms 32 --save-dir "$scratch/saves" >"$scratch/levels" ||
    fail "$(cat "$scratch/levels")"

field() { grep -oP "\"$1\":\K[^,}]*" <<<"$line"; }
story_days=0
three_star_days=0
while read -r line; do
    case $(cut -d'"' -f4 <<<"$line") in
        *_c* | kitchen_*) ;;
        *)
            ((++story_days))
            (($(field stars) > 0)) || fail "no star: $line"
            (($(field stars) < 3)) || ((++three_star_days))
            ;;
    esac
done <"$scratch/levels"
((story_days >= 10)) || fail "played only $story_days story days: $(cat "$scratch/levels")"
((three_star_days * 2 < story_days)) || fail "three stars on $three_star_days of $story_days days"
line=$(tail -n 1 "$scratch/levels")
(($(field upgrades) > 0)) || fail "bought nothing: $line"
