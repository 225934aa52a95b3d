#!/usr/bin/env bash
# measure.sh WHAT: times and weighs the release build on Mesa's software renderer, without a display.
#   launch [RUNS]      seconds from launch to the first picture and to the playable menu, and the peak memory of
#                      launching and then showing the menu for ten seconds; each run with fresh saves (5 runs)
#   level              the peak memory of the playtest's good player through one level, drawing what it meets
#   growth [ATTEMPTS]  the playtest's memory after each attempt, and its growth from the 10th attempt on (100)
# Build first: tools/build.sh release
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=build/release
export SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Peak resident memory in MB, from the report of /usr/bin/time -v.
peak_mb() { awk -F': ' '/Maximum resident set size/ { printf "%.0f", $2 / 1024 }' "$1"; }

# Peak resident memory of a running process so far, in MB.
high_water_mb() { awk '/^VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }

launch_once() {
    local saves=$scratch/saves-$1 log=$scratch/log-$1 start line picture="" ready="" game log_lines
    mkdir -p "$saves"
    mkfifo "$log"
    start=$EPOCHREALTIME
    XDG_DATA_HOME=$saves "$build/emberhall" 2>"$log" &
    game=$!
    exec {log_lines}<"$log"
    # Each log line is stamped as it arrives.
    while [[ -z $ready ]] && IFS= read -r -u "$log_lines" line; do
        [[ $line == *"first picture is shown"* ]] && picture=$(bc <<<"$EPOCHREALTIME - $start")
        [[ $line == *"ready to play"* ]] && ready=$(bc <<<"$EPOCHREALTIME - $start")
    done
    sleep 10
    local peak
    peak=$(high_water_mb "$game")
    # The game quits on SIGTERM as it does when its window is closed.
    kill -TERM "$game"
    wait "$game"
    exec {log_lines}<&-
    printf 'run %d: first picture %.3f s, playable menu %.3f s, peak after 10 s of menu %s MB\n' "$1" "$picture" \
        "$ready" "$peak"
}

case ${1:-} in
launch)
    for ((run = 1; run <= ${2:-5}; ++run)); do launch_once "$run"; done
    ;;
level)
    /usr/bin/time -v -o "$scratch/level.log" "$build/playtest" --saves "$scratch/saves" --shots "$scratch/shots"
    printf 'one level, drawn: peak %s MB\n' "$(peak_mb "$scratch/level.log")"
    ;;
growth)
    attempts=${2:-100}
    mkfifo "$scratch/lines"
    "$build/playtest" --saves "$scratch/saves" --attempts "$attempts" >"$scratch/lines" &
    playtest=$!
    attempt=0
    while IFS= read -r line; do
        ((++attempt))
        rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$playtest/status")
        ((attempt == 10)) && tenth=$rss
        echo "attempt $attempt: $rss kB  $line"
    done <"$scratch/lines"
    wait "$playtest"
    awk -v last="$attempt" -v from="$tenth" -v to="$rss" \
        'BEGIN { printf "growth from the 10th attempt to the %dth: %.1f MB (%d kB)\n", last, (to - from) / 1024, to - from }'
    ;;
*)
    sed -n '2,7s/^# \{0,1\}//p' "$0" >&2
    exit 1
    ;;
esac
