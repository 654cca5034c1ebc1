#!/bin/bash
# The audit notices a text or a placeholder that is gone from one language pack.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1

cp "$playtest" "$scratch/playtest"
cp -rs "$(dirname "$playtest")/data" "$scratch/data"
sed -i '/"BUTTON_PLAY"/d; /"VERSION_FMT"/s/%s//' "$scratch/data/de/script/text.tbl"

! "$scratch/playtest" audit --no-screens >"$scratch/found" || fail "the audit passed"
[[ $(cut -d'"' -f4 "$scratch/found" | sort | xargs) == "de/BUTTON_PLAY de/VERSION_FMT" ]] || fail "$(cat "$scratch/found")"
