#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given seconds, from its committed seed corpus.
# Usage: tools/run-fuzzers.sh <build-dir> <seconds>
set -euo pipefail
build=$1
seconds=$2
list="$build/fuzz/targets.txt"
[ -f "$list" ] || { echo "no fuzz targets"; exit 0; }
while read -r name corpus; do
  [ -n "$name" ] || continue
  work=$(mktemp -d)
  seeds=()
  if [ -n "${corpus:-}" ] && [ -d "$corpus" ]; then
    seeds=("$corpus")
  fi
  echo "fuzzing $name for ${seconds}s"
  set +e
  ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/$name" -max_total_time="$seconds" -timeout=30 \
    -rss_limit_mb=2048 -print_final_stats=1 "$work" "${seeds[@]}" 2>&1 | tail -n 12
  rc=${PIPESTATUS[0]}
  set -e
  rm -rf "$work"
  [ "$rc" -eq 0 ] || { echo "fuzz target $name failed"; exit 1; }
done < "$list"
