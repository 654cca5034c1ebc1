#!/bin/bash
# Plays the endless mode to its high scores twice: over a fresh profile, then over a file that somebody has tampered
# with. Each time the file must come out in the game's own form, and nothing written in it may run.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1
shift
file=$scratch/saves/secretscores.dat

play() {
    local line
    line=$("$playtest" minigame RandomGame --save-dir "$scratch/saves" "$@") || fail "$line"
    [[ $line == *'"finished":true,'*'"faults":[]}' ]] || fail "$line"
}

# The byte-order mark, the list, then each entry with those of its games, name and score that it has, the best first
# and those without a score last, and an empty line.
checkForm() {
    [[ $(head -c 3 "$file" | od -An -tx1 | tr -d ' \n') == efbbbf ]] || fail "no byte-order mark"
    [[ $(tail -c 2 "$file" | od -An -tx1 | tr -d ' \n') == 0a0a ]] || fail "no empty line at the end"
    tail -c +4 "$file" | awk '
        function bad(why) { print "line " NR ": " why ": " $0; failed = 1; exit }
        function closeEntry() { if (n > 0 && !scored) unscored = 1 }
        NR == 1 { if ($0 != "secretScores = secretScores or {}") bad("not the list"); next }
        $0 == "" { ended = 1; next }
        ended { bad("after the end") }
        $0 == "secretScores[" n + 1 "] = secretScores[" n + 1 "] or {}" { closeEntry(); n++; field = 0; scored = 0; next }
        {
            prefix = "^secretScores\\[" n "\\]\\."
            if ($0 ~ prefix "games = [0-9]+$" && field < 1) { field = 1; next }
            if ($0 ~ prefix "name = \"[A-Z0-9!?&@*$#+._ -]*\"$" && field < 2) { field = 2; next }
            if ($0 ~ prefix "score = [0-9]+$" && field < 3) {
                field = 3; scored = 1
                if (unscored || (n > 1 && $3 + 0 > last)) bad("out of order")
                last = $3 + 0
                next
            }
            bad("not a field of entry " n)
        }
        END { if (failed) exit 1; if (!ended || n > 10) { print "no end, or too many entries"; exit 1 } }
    ' || fail "$(cat -A "$file")"
}

play "$@"
checkForm
grep -q '^secretScores\[1\]\.score = [1-9]' "$file" || fail "the run is not listed: $(cat "$file")"

printf '%s\n' 'OV.savePlayer()' "os.execute(\"touch $scratch/ran\")" 'while true do end' \
    'secretScores = secretScores or {}' 'secretScores[1] = {name = "KEEP", score = 1000000, games = 9}' \
    'secretScores[999999999] = {name = "FAR", score = 2}' 'secretScores[2] = {name = 7, score = "x", foo = 1}' \
    'secretScores[3] = {score = 1e400, games = -4}' 'secretScores[4] = {name = "HALF", score = 2.5}' \
    'secretScores[5] = secretScores[5] or {}' 'secretScores[5].name = "CUT' >"$file"
head -c 64 /dev/urandom >>"$file"
play "$@"
checkForm
[[ ! -e $scratch/ran ]] || fail "the file was run"
grep -qx 'secretScores\[1\]\.name = "KEEP"' "$file" || fail "the sound entry was lost: $(cat "$file")"
grep -qx 'secretScores\[1\]\.score = 1000000' "$file" || fail "the sound entry was changed: $(cat "$file")"
