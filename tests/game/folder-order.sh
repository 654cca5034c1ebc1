#!/bin/bash
# The folders of src/game include one another only in the order that ARCHITECTURE.md gives: a folder may include
# those of its own rank and below. Prints each include against the order; with --count, only how many there are.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

# The ranks, from the lines between the markers in ARCHITECTURE.md: "rank: folder folder ...".
declare -A rank=()
while read -r number folders; do
    for folder in $folders; do rank[$folder]=${number%:}; done
done < <(sed -n '/<!-- folder order -->/,/<!-- end -->/{/^ *[0-9]\+:/p}' "$root/ARCHITECTURE.md")
((${#rank[@]} > 0)) || { echo "FAILED: ARCHITECTURE.md gives no folder order" >&2; exit 1; }

wrong=0
for folder in "${!rank[@]}"; do
    [[ -d $root/src/game/$folder ]] || { echo "the folder order names src/game/$folder/, which is not there"; wrong=$((wrong + 1)); }
done
for dir in "$root"/src/game/*/; do
    from=$(basename "$dir")
    [[ -n ${rank[$from]:-} ]] || { echo "src/game/$from/ has no place in the folder order"; wrong=$((wrong + 1)); continue; }
    while IFS=: read -r file line include; do
        [[ $include =~ \"game/([a-z]+)/ ]] || continue
        to=${BASH_REMATCH[1]}
        [[ -n ${rank[$to]:-} ]] || continue
        if ((rank[$to] > rank[$from])); then
            [[ ${1:-} == --count ]] || echo "${file#"$root"/}:$line: $from includes $to, which stands above it"
            wrong=$((wrong + 1))
        fi
    done < <(grep -rn '^ *# *include *"game/[a-z]*/' "$dir" || true)
done
if [[ ${1:-} == --count ]]; then echo "$wrong"; exit 0; fi
((wrong == 0)) || { echo "FAILED: $wrong includes against the folder order of ARCHITECTURE.md" >&2; exit 1; }
echo "The folders of src/game keep the order of ARCHITECTURE.md"
