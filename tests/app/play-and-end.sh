#!/bin/bash
# Runs the program $1 in a real window: its title comes up, Play leads on, and SIGTERM ends it cleanly. Built with the
# sanitizers, a report of theirs or a crash ends it with another status, which fails this.
source "$(dirname "$0")/../support/checks.sh"
game=$1
source "$(dirname "$0")/../support/desktop.sh"

plays_from_the_title
# A few frames past the title, so that what Play built is drawn and updated before the end.
sleep 2
kill -TERM $game_pid
code=0
wait $game_pid || code=$?
((code == 0)) || fail "the game ended with status $code when asked to stop"
