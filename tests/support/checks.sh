# Shared by the tests that run whole programs. `$scratch` is a folder that goes when the script ends, along with
# whatever the script left running.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses CODE COMMAND...: the command ends with that exit code and one line of error, and prints nothing else.
refuses() {
    local expected=$1 code=0
    shift
    timeout 60 "$@" >"$scratch/out" 2>"$scratch/err" || code=$?
    ((code == expected)) || fail "$*: exit code $code"
    [[ ! -s $scratch/out && $(wc -l <"$scratch/err") == 1 ]] || fail "$*: printed $(cat "$scratch/out" "$scratch/err")"
}

# eventually COMMAND...: tries the command until it succeeds, for half a minute at most.
eventually() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}
