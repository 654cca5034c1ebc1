#!/bin/bash
# The expert plays from a new profile to the credits, through the real screens, stories and shops.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1

play() { "$playtest" campaign --frame-ms 32 --save-dir "$scratch/saves"; }
play >"$scratch/levels" || fail "$(cat "$scratch/levels")"

order=$(cut -d'"' -f4 "$scratch/levels" | xargs)
first="ward_1 ward_2 kitchen_1 ward_3 ward_4 ward_c2 ward_5 ward_6 ward_c3 ward_7 ward_8 ward_c4 ward_9 ward_c5 ward_10"
[[ $order == "$first pharmacy_1 "*" surgery_10" ]] || fail "played $order"
# The last day ends in the credits, every line of them.
credits=$(grep -o 'textId = "CREDITS[^"]*"' "$(dirname "$0")/../../data/script/scenes/Blueprints.tbl" | sort -u | wc -l)
[[ $(tail -n 1 "$scratch/levels") == *"\"creditLines\":$credits,"* ]] || fail "credits: $(tail -n 1 "$scratch/levels")"
[[ $(grep -c creditLines "$scratch/levels") == 1 ]] || fail "the credits were shown after another day"

# Started again, the game has it all and nothing left to play.
standing=$(play)
[[ $standing == *'"passed":90,'* ]] || fail "$standing"
