#!/usr/bin/env bash
# plays.sh PLAYTEST: a good player completes the first level, an idle one fails it, a second run goes on from the
# saves of the first, a save folder named relative to where it runs and not made yet holds every store, and a good
# player beats enemies that stand still.
set -euo pipefail
playtest=$1
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

field() { sed -n "s/.*\"$1\":\"\{0,1\}\([^,\"}]*\).*/\1/p" <<<"$2"; }
expect() {
    if [[ "$2" != "$3" ]]; then
        echo "FAILED: $1: expected $3, got $2" >&2
        exit 1
    fi
}

line=$("$playtest" --saves "$saves/good" --seed 3 --attempts 1)
echo "$line"
expect "the good player's result" "$(field result "$line")" complete
expect "the good player's level" "$(field level "$line")" 1
hard=$(field hard "$line")

line=$("$playtest" --saves "$saves/good" --seed 4 --attempts 1)
echo "$line"
expect "the level after a restart" "$(field level "$line")" 2
expect "the second level's result" "$(field result "$line")" complete
((${hard%.*} < $(field hard "$line" | cut -d. -f1))) || { echo "FAILED: hard currency went back" >&2; exit 1; }

line=$("$playtest" --saves "$saves/idle" --seed 3 --attempts 1 --player idle)
echo "$line"
expect "the idle player's result" "$(field result "$line")" fail
expect "the idle player's level" "$(field level "$line")" 1

playtest=$(realpath "$playtest")
line=$(cd "$saves" && "$playtest" --saves relative --seed 3 --attempts 1 2>"$saves/relative.log")
echo "$line"
expect "the result on a relative save folder" "$(field result "$line")" complete
if grep -E "never reached the disk|Could not store" "$saves/relative.log" >&2; then
    echo "FAILED: stores were lost on a relative save folder" >&2
    exit 1
fi
[[ -f "$saves/relative/Saves/CrossLevel/Currencies.save" ]] || { echo "FAILED: no wallet on the disk" >&2; exit 1; }

# Enemies that stand still are a fair tune: the good player closes in on those that its shots do not reach.
standing="$saves/standing-assets"
cp -r "$(dirname "${BASH_SOURCE[0]}")/../../assets" "$standing"
sed -i 's/^moveSpeed: .*/moveSpeed: 0/' "$standing"/configs/enemies/*.yaml
line=$("$playtest" --saves "$saves/standing" --assets "$standing" --seed 3 --attempts 1)
echo "$line"
expect "the good player's result against standing enemies" "$(field result "$line")" complete
