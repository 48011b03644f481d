#!/usr/bin/env bash
# TOLVARIN's start-up on the offscreen display: the time from starting the program to its first
# waiting for a message (it tells a starter so through the pipe WinExec gives it), RUNS times
# (11 by default) on the cores CORES names (taskset, when given), with its median. The runs share
# one prefix, as a user's starts do, after a first start that is not counted (it writes the
# profiles); the program is ended after its signal. The platform's own floor is timed in the same
# runs: the build's bench/qt_floor (from platform/host) showing a window with a menu bar, to its
# first wait.
# Usage: bench/tolvarin_startup.sh <build-dir>     environment: RUNS, CORES
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${RUNS:-11}
pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/started"

: > "$work/tolvarin.times"
: > "$work/floor.times"
mkdir "$work/prefix"

# to_first_wait <times-file> <program> [arguments...]: starts the program, waits for its signal,
# ends it, and adds the time to the signal in microseconds to the file.
to_first_wait() {
  local times=$1 start end program
  shift
  start=$(date +%s%N)
  TOLVARIN_PREFIX="$work/prefix" QT_QPA_PLATFORM=offscreen TOLVARIN_STARTUP_FD=3 \
    "${pin[@]}" "$@" 3> "$work/started" > /dev/null 2>&1 &
  program=$!
  head -c 1 "$work/started" > /dev/null
  end=$(date +%s%N)
  kill "$program" 2> /dev/null || true
  wait "$program" 2> /dev/null || true
  [ -z "$times" ] || echo $(((end - start) / 1000)) >> "$times"
}

to_first_wait "" "$build/bin/tolvarin.exe"
for ((i = 0; i < runs; ++i)); do
  to_first_wait "$work/tolvarin.times" "$build/bin/tolvarin.exe"
  to_first_wait "$work/floor.times" "$build/bench/qt_floor" window
done
summary() {
  sort -n "$1" | awk -v what="$2" '{ v[NR] = $1 } END {
    printf "%s to its first wait for a message: median %.1f ms (%d runs, %.1f to %.1f ms)\n",
           what, v[int((NR + 1) / 2)] / 1000, NR, v[1] / 1000, v[NR] / 1000 }'
}
summary "$work/tolvarin.times" "TOLVARIN start-up"
summary "$work/floor.times" "Qt Widgets alone, a window with a menu bar,"
