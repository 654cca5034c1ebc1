#!/bin/bash
# The game's options, and its way of saying that there is no display.
source "$(dirname "$0")/../support/checks.sh"
game=$1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

[[ $("$game" --version) =~ ^cresswyn\ [0-9.]+$ ]] || fail "--version"
[[ $("$game" --help) == *--save-dir* ]] || fail "--help"
refuses 2 "$game" --fast
refuses 2 "$game" --lang xx
grep -q 'Unknown language "xx"; choose from de en es fr id it ja ko nl pl pt ru$' "$scratch/err" || fail "--lang xx: $(cat "$scratch/err")"
refuses 2 "$game" --save-dir

refuses 1 "$game" --lang=de --save-dir "$scratch/saves"
grep -q display "$scratch/err" || fail "the error does not name the display"
DISPLAY=:9999 refuses 1 "$game" --save-dir "$scratch/saves"
