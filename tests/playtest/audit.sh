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

! "$scratch/playtest" audit --no-screens >"$scratch/found" || fail "the audit passed"
[[ $(cut -d'"' -f4 "$scratch/found" | sort | xargs) == "data/script/levels/ward_3.tbl:$(wc -l <"$scratch/data/script/levels/ward_3.tbl") data/script/rooms/layouts/emergency.tbl:$(grep -n useStock "$scratch/data/script/rooms/layouts/emergency.tbl" | cut -d: -f1) de/BUTTON_PLAY de/VERSION_FMT" ]] ||
    fail "$(cat "$scratch/found")"
grep -q "IngredientButton 'oxygen1' has the key 'useStock'" "$scratch/found" || fail "$(cat "$scratch/found")"
grep -q "values\` has the key 'treatmentScor'" "$scratch/found" || fail "$(cat "$scratch/found")"
