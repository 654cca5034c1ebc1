#!/bin/bash
# Plays levels with every player over two seeds and three frame lengths, side by side:
# matrix.sh PLAYTEST LEVEL... No run may fault; the expert reaches the top threshold and the diamond, and the idle
# player earns no star. The casual player and the monkey need only finish.
source "$(dirname "$0")/../support/checks.sh"
playtest=$1
shift

# play LEVEL PLAYER SEED MS: one run, judged; a failure writes its line under $scratch/failed.
play() {
    local line
    line=$("$playtest" level "$1" --player "$2" --seed "$3" --frame-ms "$4" 2>&1) || line="exit $?: $line"
    judge "$2" "$line" || echo "$*: $line" >"$scratch/failed.$1.$2.$3.$4"
}

judge() {
    local player=$1 line=$2
    field() { grep -oP "\"$1\":\K[^,]*" <<<"$line"; }
    [[ $line == *'"finished":true'*'"faults":[]'* ]] || return 1
    case $player in
        expert) (($(field score) >= $(field topThreshold))) && [[ $(field diamond) == true ]] ;;
        idle) (($(field stars) == 0)) ;;
    esac
}
export -f play judge
export playtest scratch

# Longer levels first, so that the last runs to start are short ones.
for level in $(printf '%s\n' "$@" | tac); do
    for player in expert casual idle monkey; do
        for seed in 101 202; do
            for ms in 8 16 50; do
                echo "$level $player $seed $ms"
            done
        done
    done
done | xargs -P "$(($(nproc) < 6 ? $(nproc) : 6))" -L 1 bash -c 'play "$@"' play

if compgen -G "$scratch/failed.*" >/dev/null; then
    cat "$scratch"/failed.* >&2
    fail "$(ls "$scratch" | grep -c failed) runs"
fi
