#!/bin/bash
# Runs the game in a real window and reads the screen's pixels to see that its layout follows a resize.
source "$(dirname "$0")/../support/checks.sh"
game=$1
screen_width=1600
screen_height=1000
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

Xvfb -displayfd 3 -screen 0 ${screen_width}x${screen_height}x24 -fbdir "$scratch" 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$scratch/display")

ALSOFT_DRIVERS=null "$game" --save-dir "$scratch/saves" &
game_pid=$!
find_window() { window=$(xdotool search --onlyvisible --name Cresswyn); }
eventually find_window || fail "no window opened"

# row Y WIDTH: a row of the screen, one 0xRRGGBB number a line. The pixels are the last part of Xvfb's file.
row() {
    local file=$scratch/Xvfb_screen0
    local start=$(($(stat -c %s "$file") - 4 * screen_width * (screen_height - $1)))
    od -An -v -tu4 -w4 -j $start -N $((4 * $2)) "$file" | awk '{ print $1 % 16777216 }'
}

# shows WIDTH HEIGHT BAR: across the window's middle lie two black bars of that width, and between them a backdrop
# with a logo in its middle.
shows() {
    row $(($2 / 2)) "$1" | awk -v width="$1" -v bar="$3" '
        function near(a, b, slack) { return a - b <= slack && b - a <= slack }
        { pixel[NR] = $1 }
        $1 != 0 { if (!left) left = NR; right = NR }
        END {
            for (x = left + 2; x <= right - 2; ++x) {
                if (pixel[x] != pixel[left + 2]) { if (!logoLeft) logoLeft = x; logoRight = x }
            }
            exit !(logoLeft && near(left - 1, bar, 2) && near(width - right, bar, 2) &&
                   near((logoLeft + logoRight) / 2, width / 2, width / 25))
        }'
}

xdotool windowmove "$window" 0 0
for case in "1280 720 0" "800 600 0" "1500 540 270" "700 900 0"; do
    read -r width height bar <<<"$case"
    xdotool windowsize "$window" "$width" "$height"
    eventually shows "$width" "$height" "$bar" || fail "the layout does not fit a window of ${width}x${height}"
done

kill -TERM $game_pid
wait $game_pid || fail "the game did not end cleanly when asked to"
