#!/bin/bash
# Runs the game on a 4:3 screen smaller than its window: small-screen.sh GAME. The window opens on all of the screen,
# and the game shows its 4:3 view there.
source "$(dirname "$0")/../support/checks.sh"
game=$1
screen_width=1024
screen_height=768
source "$(dirname "$0")/../support/desktop.sh"

start_game
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH <= screen_width && HEIGHT <= screen_height)) || fail "a window of ${WIDTH}x${HEIGHT} on a ${screen_width}x${screen_height} screen"
((WIDTH == screen_width && HEIGHT == screen_height)) || fail "a window of ${WIDTH}x${HEIGHT} leaves part of the screen unused"
eventually shows "$WIDTH" "$HEIGHT" 0 0 || fail "the title did not fill the 4:3 window"
kill -TERM $game_pid
wait $game_pid || fail "the game did not end cleanly when asked to"
