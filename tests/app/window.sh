#!/bin/bash
# Installs the build in the folder $1 and runs it in a real window. It reads the screen's pixels to see that the title
# comes up, follows a resize and answers clicks.
source "$(dirname "$0")/../support/checks.sh"
cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
game=$scratch/prefix/bin/cresswyn
# Each font's licence goes with it in full, not as a pointer to a file that only Debian has.
for font in main japanese korean; do
    licence=$scratch/prefix/share/cresswyn/data/fonts/$font.licence.txt
    grep -qE "TERMS AND CONDITIONS|SIL OPEN FONT LICENSE" "$licence" || fail "$licence lacks the licence's text"
done
screen_width=1600
screen_height=1000
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

Xvfb -displayfd 3 -screen 0 ${screen_width}x${screen_height}x24 -fbdir "$scratch" 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$scratch/display")

find_window() { window=$(xdotool search --onlyvisible --name Cresswyn); }
start_game() {
    ALSOFT_DRIVERS=null "$game" --save-dir "$scratch/saves" &
    game_pid=$!
    eventually find_window || fail "no window opened"
    xdotool windowmove "$window" 0 0
}
click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1 sleep 0.5; }

# row Y WIDTH: a row of the screen, one 0xRRGGBB number a line. The pixels are the last part of Xvfb's file.
row() {
    local file=$scratch/Xvfb_screen0
    local start=$(($(stat -c %s "$file") - 4 * screen_width * (screen_height - $1)))
    od -An -v -tu4 -w4 -j $start -N $((4 * $2)) "$file" | awk '{ print $1 % 16777216 }'
}

# shows WIDTH HEIGHT BAR TOP: the title fills the window but for black bars of width BAR at the sides and TOP above and
# below, and its green Play button stands in the middle, a third of the picture's height wide.
shows() {
    local height=$(($2 - 2 * $4))
    row $(($4 + height * 1266 / 1536)) "$1" | awk -v width="$1" -v bar="$3" -v height="$height" '
        function near(a, b, slack) { return a - b <= slack && b - a <= slack }
        $1 != 0 { if (!left) left = NR; right = NR }
        {
            red = int($1 / 65536); green = int($1 / 256) % 256; blue = $1 % 256
            run = green > red + 15 && green > blue + 25 ? run + 1 : 0
            if (run > longest) { longest = run; middle = NR - run / 2 }
        }
        END {
            exit !(near(left - 1, bar, 2) && near(width - right, bar, 2) && near(middle, width / 2, width / 25) &&
                   near(longest, height * 0.3, height / 12))
        }'
}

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
eventually find_box || fail "a second instance showed no box"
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

start_game
xdotool windowsize "$window" 1280 720
eventually shows 1280 720 0 0 || fail "the title did not come up again"
play_leaves_the_title() { click 640 620 && ! shows 1280 720 0 0; }
eventually play_leaves_the_title || fail "Play did nothing"

kill -TERM $game_pid
wait $game_pid || fail "the game did not end cleanly when asked to"
