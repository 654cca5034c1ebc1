#!/bin/bash
# Has one player play a department's levels, and checks its balance: department.sh PLAYTEST ROOM PLAYER
# Every other level is played on a 4:3 screen, the expert's and the casual player's in turn, so that each level is
# played at both shapes. The expert must reach the top without what the guinea pig gave, and a caught guinea pig must
# have given something, or that would be no test.
# The casual player must get a star on every day but the challenges, the kitchen's among them, and three stars on
# fewer than half of those days.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1
room=$2
player=$3

field() { grep -oP "\"$1\":\K[^,]*" <<<"$line"; }

levels=$("$playtest" list levels | grep -oP "\"id\":\"\K${room}_\w+")
[[ -n $levels ]] || fail "$room has no levels"
days=0
three_star_days=0
narrow=0
[[ $player == casual ]] && narrow=1

for level in $levels; do
    size=1280x720
    ((narrow++ % 2)) && size=1024x768
    line=$("$playtest" level "$level" --player "$player" --size "$size") || fail "at $size: $line"
    [[ $(field finished) == true ]] || fail "at $size: $line"
    if [[ $(field guineaPig) == true ]] && (($(field guineaPigPoints) <= 0)); then
        fail "the guinea pig was caught for no points at $size: $line"
    fi
    if [[ $player == expert ]] && (($(field score) - $(field guineaPigPoints) < $(field topThreshold))); then
        fail "short of the target without the guinea pig at $size: $line"
    fi
    case $player:$level in
        expert:*_c* | expert:kitchen_*) ;;
        expert:*) [[ $(field stars) == 3 && $(field diamond) == true ]] || fail "short of three stars and the diamond at $size: $line" ;;
        casual:*_c*) ;;
        casual:*)
            ((++days))
            (($(field stars) > 0)) || fail "no star at $size: $line"
            (($(field stars) < 3)) || ((++three_star_days))
            ;;
        idle:*) (($(field stars) == 0)) || fail "a star for nothing at $size: $line" ;;
    esac
done
((days == 0 || 2 * three_star_days < days)) || fail "casual got three stars on $three_star_days of $days days"
