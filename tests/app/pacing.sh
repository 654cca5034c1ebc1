#!/bin/bash
# Prints what the game's frames cost in a window whose showing does not wait for the display: the CPU of the game's
# process, in cores, on its title and minimised, and then the playtest's figures for the title and the busiest shift,
# with the spread of their frame times, there and where the frames are paced. It measures and does not judge, so a
# slow machine fails none of it; only a run that goes wrong does. $1 is the game, $2 the playtest program.
source "$(dirname "$0")/../support/checks.sh"
game=$1
playtest=$2
source "$(dirname "$0")/../support/desktop.sh"
# Where it cannot set the display's pace, SDL rests the frames itself; this asks it not to, as a driver that ignores
# the request would.
export SDL_RENDER_VSYNC=0
xserver_pid=$(jobs -p | head -1)

# ticks PID: the CPU time that the process has taken, all its threads, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# measure ID: prints the CPU of the game and of the X server over a few seconds.
measure() {
    local game_ticks server_ticks start
    game_ticks=$(ticks "$game_pid")
    server_ticks=$(ticks "$xserver_pid")
    start=$(date +%s%N)
    sleep 5
    awk -v id="$1" -v game=$(($(ticks "$game_pid") - game_ticks)) -v server=$(($(ticks "$xserver_pid") - server_ticks)) \
        -v ns=$(($(date +%s%N) - start)) -v hz="$(getconf CLK_TCK)" 'BEGIN {
            wall = ns / 1e9 * hz
            printf "{\"id\":\"%s\",\"cpuCores\":%.2f,\"xServerCpuCores\":%.2f}\n", id, game / wall, server / wall
        }'
}

start_game
xdotool windowsize "$window" 1280 720
eventually shows 1280 720 0 0 || fail "the title did not come up"
measure gameTitle
# What a window manager does to a minimised window.
xdotool windowunmap "$window"
sleep 1
measure gameMinimized
kill -TERM $game_pid
wait $game_pid || fail "the game did not end cleanly"

echo '{"id":"unpaced"}'
ALSOFT_DRIVERS=null "$playtest" bench --window || fail "the playtest's frames in a window went wrong"
# Under Xvfb, where GL cannot wait for the display, SDL's own rest then paces the frames.
echo '{"id":"paced"}'
SDL_RENDER_VSYNC=1 ALSOFT_DRIVERS=null "$playtest" bench --window || fail "the playtest's frames in a window went wrong"
