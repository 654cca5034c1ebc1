#!/bin/bash
# The audit notices a text or a placeholder that is gone from one language pack, and a misspelt key in a room's layout
# or a level's values, with the file and line that hold it.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1

cp "$playtest" "$scratch/playtest"
cp -rs "$(dirname "$playtest")/data" "$scratch/data"
# Changes a file of the copied data, which is a link to the build's until then.
edit() {
    local file=$scratch/data/$1
    shift
    cp --remove-destination "$(readlink -f "$file")" "$file"
    sed -i "$@" "$file"
}
edit de/script/text.tbl '/"BUTTON_PLAY"/d; /"VERSION_FMT"/s/%s//'
edit script/rooms/layouts/emergency.tbl '0,/usesStock = true/s//useStock = true/'
edit script/levels/ward_3.tbl '$a levelDesc.values.treatmentScor = 2'
edit script/rooms/defaults/hallway_roam.tbl '$a levelDesc.strolArea = "area0"'
edit script/animations/ep1_anim.tbl '0,/tipSide = "left"/s//tipSid = "left"/'
# The file and line of a planted key.
place() { echo "data/$1:$(grep -nw "$2" "$scratch/data/$1" | cut -d: -f1) $2"; }

! "$scratch/playtest" audit --no-screens >"$scratch/found" || fail "the audit passed"
expected=("$(place script/levels/ward_3.tbl treatmentScor)" "$(place script/rooms/defaults/hallway_roam.tbl strolArea)"
    "$(place script/rooms/layouts/emergency.tbl useStock)" "$(place script/animations/ep1_anim.tbl tipSid)"
    de/BUTTON_PLAY de/VERSION_FMT)
[[ $(cut -d'"' -f4 "$scratch/found" | sort) == "$(printf '%s\n' "${expected[@]}" | sort)" ]] || fail "$(cat "$scratch/found")"
grep -q "IngredientButton 'oxygen1' has the key 'useStock'" "$scratch/found" || fail "$(cat "$scratch/found")"
grep -q "values\` has the key 'treatmentScor'" "$scratch/found" || fail "$(cat "$scratch/found")"
