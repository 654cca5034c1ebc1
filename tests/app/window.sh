#!/bin/bash
# Installs the build in the folder $1 and runs it in a real window. It reads the screen's pixels to see that the title
# comes up, follows a resize and answers clicks.
source "$(dirname "$0")/../support/checks.sh"
cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
game=$scratch/prefix/bin/cresswyn
# Each font's licence goes with it in full, not as a pointer to a file that only Debian has.
for font in main cyrillic japanese korean; do
    licence=$scratch/prefix/share/cresswyn/data/fonts/$font.licence.txt
    grep -qE "TERMS AND CONDITIONS|SIL OPEN FONT LICENSE" "$licence" || fail "$licence lacks the licence's text"
done
source "$(dirname "$0")/../support/desktop.sh"

start_game
# A player who starts it again from the desktop sees no error output, so a box says it as well.
"$game" --save-dir "$scratch/saves" >"$scratch/out" 2>"$scratch/err" &
second_pid=$!
# The box's name is of a type that a search by name passes over, so every window is looked at.
find_box() {
    for box in $(xdotool search --onlyvisible --class ''); do
        [[ $box != "$window" && $(xdotool getwindowname "$box") == Cresswyn* ]] && return 0
    done
    return 1
}
# The box draws its words in the X server's own fonts, which xfonts-base installs.
eventually find_box || fail "a second instance showed no box: has the X server its fonts?"
closes_box() {
    xdotool key --window "$box" Return 2>/dev/null || true
    sleep 0.5
    ! kill -0 $second_pid 2>/dev/null
}
eventually closes_box || fail "Return did not close the box"
code=0
wait $second_pid || code=$?
((code == 1)) || fail "a second instance ended with $code"
[[ ! -s $scratch/out && $(cat "$scratch/err") == *"already running"* ]] || fail "a second instance said: $(cat "$scratch/err")"

for case in "800 600 0 0" "1500 540 270 0" "700 900 0 187" "1280 720 0 0"; do
    read -r width height bar top <<<"$case"
    xdotool windowsize "$window" "$width" "$height"
    eventually shows "$width" "$height" "$bar" "$top" || fail "the layout does not fit a window of ${width}x${height}"
done

quits_by_clicks() { click 1233 45 && click 775 447 && ! kill -0 $game_pid 2>/dev/null; }
eventually quits_by_clicks || fail "the quit button and Yes did not end the game"
wait $game_pid || fail "the game did not end cleanly"

plays_from_the_title

kill -TERM $game_pid
wait $game_pid || fail "the game did not end cleanly when asked to"
