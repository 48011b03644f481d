#!/usr/bin/env bash
# Runs every benchmark program of a build once, briefly, so that one that crashes or fails is
# caught; the figures themselves are not looked at.
# Usage: bench/run-once.sh <build-dir>
set -euo pipefail
build=$1
for program in "$build"/bench/*_bench; do
  [ -x "$program" ] || continue
  echo "running $(basename "$program") briefly"
  if ! "$program" --benchmark_min_time=0.01 > /dev/null 2> "$build/bench/last-run.log"; then
    cat "$build/bench/last-run.log"
    echo "benchmark $(basename "$program") failed"
    exit 1
  fi
done
