#!/usr/bin/env bash
# TOLVARIN's start-up on the offscreen display: the time from starting the program to its first
# waiting for a message (it tells a starter so through the pipe WinExec gives it), RUNS times
# (11 by default) on the cores CORES names (taskset, when given), with its median. The runs share
# one prefix, as a user's starts do, after a first start that is not counted (it writes the
# profiles); the program is ended after its signal.
# Usage: bench/tolvarin_startup.sh <build-dir>     environment: RUNS, CORES
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${RUNS:-11}
pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/started"

: > "$work/times"
mkdir "$work/prefix"
for ((i = 0; i <= runs; ++i)); do
  start=$(date +%s%N)
  TOLVARIN_PREFIX="$work/prefix" QT_QPA_PLATFORM=offscreen TOLVARIN_STARTUP_FD=3 \
    "${pin[@]}" "$build/bin/tolvarin.exe" 3> "$work/started" > /dev/null 2>&1 &
  program=$!
  head -c 1 "$work/started" > /dev/null
  end=$(date +%s%N)
  kill "$program"
  wait "$program" 2> /dev/null || true
  [ "$i" -eq 0 ] || echo $(((end - start) / 1000)) >> "$work/times"
done
sort -n "$work/times" | awk '{ v[NR] = $1 } END {
  printf "TOLVARIN start-up to its first wait for a message: median %.1f ms (%d runs, %.1f to %.1f ms)\n",
         v[int((NR + 1) / 2)] / 1000, NR, v[1] / 1000, v[NR] / 1000 }'
