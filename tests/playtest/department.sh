#!/bin/bash
# Has one player play a department's levels, and checks its balance: department.sh PLAYTEST ROOM PLAYER
source "$(dirname "$0")/../support/checks.sh"
playtest=$1
room=$2
player=$3

field() { grep -oP "\"$1\":\K[^,]*" <<<"$line"; }

levels=$("$playtest" list levels | grep -oP "\"id\":\"\K${room}_\w+")
[[ -n $levels ]] || fail "$room has no levels"
three_star_days=0

for level in $levels; do
    line=$("$playtest" level "$level" --player "$player") || fail "$line"
    [[ $(field finished) == true ]] || fail "$line"
    case $player:$level in
        expert:*_c* | expert:kitchen_*) (($(field score) >= $(field topThreshold))) || fail "short of the target: $line" ;;
        expert:*) [[ $(field stars) == 3 && $(field diamond) == true ]] || fail "short of three stars and the diamond: $line" ;;
        casual:*_c* | casual:kitchen_*) ;;
        casual:*)
            (($(field stars) > 0)) || fail "no star: $line"
            (($(field stars) < 3)) || ((++three_star_days))
            ;;
        idle:*) (($(field stars) == 0)) || fail "a star for nothing: $line" ;;
    esac
done
((three_star_days < 5)) || fail "casual got three stars on $three_star_days days"
