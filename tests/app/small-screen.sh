#!/bin/bash
# Runs the game on a screen smaller than its window: small-screen.sh GAME. The window opens shrunk to its own shape,
# all of it on the screen.
source "$(dirname "$0")/../support/checks.sh"
game=$1
screen_width=1024
screen_height=768
source "$(dirname "$0")/../support/desktop.sh"

start_game
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH <= screen_width && HEIGHT <= screen_height)) || fail "a window of ${WIDTH}x${HEIGHT} on a ${screen_width}x${screen_height} screen"
((WIDTH * 9 == HEIGHT * 16)) || fail "the window lost its shape: ${WIDTH}x${HEIGHT}"
kill -TERM $game_pid
wait $game_pid || fail "the game did not end cleanly when asked to"
