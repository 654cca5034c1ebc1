# Shared by the tests that run the game in a real window: a screen of Xvfb's, the game started on it, clicks, and a
# look at its pixels. Source it after checks.sh, with `$game` set to the program.
screen_width=${screen_width:-1600}
screen_height=${screen_height:-1000}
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

# plays_from_the_title: starts the game, waits for its title and clicks Play.
plays_from_the_title() {
    start_game
    xdotool windowsize "$window" 1280 720
    eventually shows 1280 720 0 0 || fail "the title did not come up"
    play_leaves_the_title() { click 640 620 && ! shows 1280 720 0 0; }
    eventually play_leaves_the_title || fail "Play did nothing"
}
