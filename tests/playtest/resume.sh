#!/bin/bash
# Plays the start of the campaign, then mistreats its save folder and sees what the next start makes of it.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1
saves=$scratch/saves

play() { "$playtest" campaign --save-dir "$saves" "$@"; }
# The level that the game offers next, which it then plays.
next_level() { play --levels 1 | cut -d'"' -f4; }
restore() { rm -rf "$saves" && cp -r "$scratch/two-days" "$saves"; }

[[ $(play --levels 1 | cut -d'"' -f4) == ward_1 ]] || fail "a new profile did not begin with the first day"
[[ $(next_level) == ward_2 ]] || fail "the second start did not go on with the second day"
cp -r "$saves" "$scratch/two-days"

for damage in "truncate -s 150" "truncate -s 0" "shred -n 1"; do
    restore
    $damage "$saves/profile.dat"
    cp "$saves/profile.dat" "$scratch/damaged"
    level=$(next_level) || fail "$damage: the game had faults"
    [[ $level != ward_1 ]] || fail "$damage: more than the last shift was lost"
    cmp -s "$scratch/damaged" "$saves/profile.damaged1.dat" || fail "$damage: the damaged profile was not kept"
done

# With no room on the disk the shift is played all the same, and what was saved before stays whole.
restore
level=$(trap '' XFSZ && ulimit -f 0 && next_level 2>&1)
[[ $level == *"Error writing file"*kitchen_1 ]] || fail "full disk: $level"
cmp -s "$scratch/two-days/profile.dat" "$saves/profile.dat" || fail "full disk: the profile was changed"
