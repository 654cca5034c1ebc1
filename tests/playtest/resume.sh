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

# Killed at moments that a fixed seed picks, while it saves or not, the game starts again and has lost no more than the
# shift that was under way: the expert never plays a day twice, so the next day it plays is one it has not finished.
rm -rf "$saves"
RANDOM=17
finished=" "
for round in {1..8}; do
    "$playtest" campaign --save-dir "$saves" --levels 6 >"$scratch/killed" &
    delay_ms=$((200 + RANDOM % 2800))
    sleep "$((delay_ms / 1000)).$(printf %03d $((delay_ms % 1000)))"
    kill -KILL $!
    wait $! 2>/dev/null || true
    finished+="$(cut -d'"' -f4 "$scratch/killed" | xargs) "
    level=$(next_level) || fail "killed after $delay_ms ms, the game had faults at the next start"
    [[ $finished != *" $level "* ]] || fail "killed after $delay_ms ms, the game offered $level again:$finished"
    finished+="$level "
done
[[ -z $(find "$saves" -name '*damaged*' -o -name '*.tmp') ]] || fail "the kills left behind: $(ls "$saves")"
