# Shared by ./play and ./check. Expects $root to be the top of the checkout.

# Prints the packages that the command $1 ("play" or "check") needs.
needed_packages() {
    local stop='^\[check\]'
    [ "$1" = check ] && stop='^\[end\]'
    sed -e "/$stop/,\$d" -e '/^[[#]/d' -e '/^$/d' "$root/packages.txt"
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure you have the equivalents of the packages in packages.txt." >&2
        return
    fi
    local installed missing
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(needed_packages "$1" | grep -vxFf <(echo "$installed"))
    [ ${#missing[@]} -eq 0 ] && return

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    local by_hand="Install them as root and try again: apt-get install --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        # A machine whose installer was given a root password has no sudo.
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing, and without sudo they cannot be installed from here. $by_hand" >&2
            exit 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    echo "Installing ${missing[*]}"
    if ! { "${as_root[@]}" apt-get update && "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; }; then
        echo "Could not install these packages. $by_hand" >&2
        exit 1
    fi
}

# Builds the target $1 in build/.
build() {
    [ -f "$root/build/build.ninja" ] || cmake -S "$root" --preset release
    cmake --build "$root/build" --target "$1"
}
