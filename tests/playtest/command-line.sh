#!/bin/bash
# The output, exit codes and pictures of playtest.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1

[[ $("$playtest" screen text) == '{"id":"text","faults":[]}' ]] || fail "screen text"
[[ $("$playtest" list languages | wc -l) == 12 ]] || fail "list languages"
refuses 2 "$playtest"
refuses 2 "$playtest" dance
refuses 2 "$playtest" screen nowhere
refuses 2 "$playtest" screen text --size 12
refuses 2 "$playtest" screen text --lang xx
grep -q 'Unknown language "xx"; choose from de en es fr id it ja ko nl pl pt ru$' "$scratch/err" || fail "--lang xx: $(cat "$scratch/err")"
refuses 2 "$playtest" screen text --player cat

"$playtest" screen fixture --film "$scratch/fixture" --every 250 >/dev/null || fail "screen fixture"
[[ -s "$scratch/fixture/sheet.png" ]] || fail "the fixture room was not filmed"
"$playtest" screen fixture --film "$scratch/stretch" --every 250 --from 500 --until 1000 >/dev/null || fail "--from"
frames=$(cd "$scratch/stretch" && ls 0*.png | tr '\n' ' ')
[[ $frames =~ ^00005[0-9][0-9].png\ 00007[0-9][0-9].png\ (0001000.png\ )?$ ]] || fail "--from 500 --until 1000 filmed $frames"

film() {
    "$playtest" screen widgets --player monkey --seed "$1" --for 4000 --film "$scratch/$2" --every 2000 >/dev/null
}
film 5 first
film 5 again
film 6 other
cmp -s "$scratch"/{first,again}/sheet.png || fail "the same options gave another film"
! cmp -s "$scratch"/{first,other}/sheet.png || fail "another seed gave the same film"

# A copy of the program finds a copy of the data beside it, which can be spoilt.
mkdir "$scratch/spoilt"
cp "$playtest" "$scratch/spoilt/"
cp -rs "$(dirname "$playtest")/data" "$scratch/spoilt/"
echo 'spoilt = {{image = "no_image", soundId = "no_sound", textId = "NO_TEXT", setup = "no_style"}, "no_id:game"}' \
    >"$scratch/spoilt/data/script/Spoilt.tbl"
echo 'texts["RUNE"] = "ᚠ"' | cat "$(dirname "$playtest")/data/de/script/text.tbl" - >"$scratch/text.tbl"
mv "$scratch/text.tbl" "$scratch/spoilt/data/de/script/text.tbl"
code=0
"$scratch/spoilt/playtest" audit --no-screens >"$scratch/audit" || code=$?
((code == 1)) || fail "the audit of spoilt data ended with $code"
for id in no_image no_sound NO_TEXT no_style no_id:game U+16A0; do
    grep -qF "\"id\":\"$id\"" "$scratch/audit" || fail "the audit missed $id"
done
