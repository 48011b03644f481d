#!/usr/bin/env bash
# Whole-process runs in pairs: `velkstool picture` against netpbm's pamstereogram on the same
# depth maps (a raised disc on a slope) at 600, 1200, 2400 and 4800 pixels a side, each program
# writing its stereogram to a file. The runs alternate, RUNS times each (7 by default), on the
# cores CORES names (taskset, when given); the medians, their ratios, the cost per pixel (the
# slope from 1200 to 4800) and the fixed start-up (a 16 x 16 map) are printed, the latter beside
# the platform's own floor (the build's bench/qt_floor, from platform/host: Qt Widgets alone making
# its application, timed in the same runs), with the peak memory of a 4000 x 3000 picture stereogram.
# Usage: bench/whole_process_pairs.sh <build-dir>     environment: RUNS, CORES
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${RUNS:-7}
pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# depth_map <width> <height>: the map as PGM and as an 8-bit BMP.
depth_map() {
  local w=$1 h=$2
  awk -v w="$w" -v h="$h" 'BEGIN {
    printf "P2\n%d %d\n255\n", w, h
    for (y = 0; y < h; ++y) {
      line = ""
      for (x = 0; x < w; ++x) {
        r = sqrt((x - w / 2) ^ 2 + (y - h / 2) ^ 2) / w
        line = line (r < 0.3 ? 200 : int(60 + 80 * x / w)) " "
      }
      print line
    }
  }' | pnmtopnm -quiet > "$work/map${w}x$h.pgm" 2>/dev/null || true
  convert "$work/map${w}x$h.pgm" -type Palette BMP3:"$work/map${w}x$h.bmp"
}

ours() { "${pin[@]}" "$build/bin/velkstool" picture "$work/map$1.bmp" "$work/ours.bmp" DepthSel=2 > /dev/null; }
peer() { "${pin[@]}" pamstereogram "$work/map$1.pgm" > "$work/peer.pam" 2> /dev/null; }
floor() { QT_QPA_PLATFORM=offscreen "${pin[@]}" "$build/bench/qt_floor" application 2> /dev/null; }

# elapsed <command...>: wall time of one run in microseconds.
elapsed() {
  local start end
  start=$(date +%s%N)
  "$@"
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A ours_us peer_us
for size in 16 600 1200 2400 4800; do
  depth_map "$size" "$size"
  key="${size}x$size"
  : > "$work/ours.times"
  : > "$work/peer.times"
  for ((i = 0; i < runs; ++i)); do
    rm -f "$work/ours.bmp"  # so that no overwrite question is asked
    elapsed ours "$key" >> "$work/ours.times"
    elapsed peer "$key" >> "$work/peer.times"
    [ "$size" -ne 16 ] || elapsed floor >> "$work/floor.times"
  done
  ours_us[$size]=$(median < "$work/ours.times")
  peer_us[$size]=$(median < "$work/peer.times")
  rm -f "$work/map$key".*
done

printf '%-10s %12s %12s %8s\n' size "velkstool ms" "peer ms" ratio
for size in 16 600 1200 2400 4800; do
  awk -v s="$size" -v o="${ours_us[$size]}" -v p="${peer_us[$size]}" \
    'BEGIN { printf "%-10s %12.1f %12.1f %8.2f\n", s "^2", o / 1000, p / 1000, o / p }'
done
awk -v o1="${ours_us[1200]}" -v o4="${ours_us[4800]}" -v p1="${peer_us[1200]}" -v p4="${peer_us[4800]}" 'BEGIN {
  pixels = 4800 * 4800 - 1200 * 1200
  ours = (o4 - o1) * 1000 / pixels
  peer = (p4 - p1) * 1000 / pixels
  printf "cost per pixel (1200^2 to 4800^2): velkstool %.2f ns, peer %.2f ns, ratio %.2f\n", ours, peer, ours / peer
}'
floor_us=$(median < "$work/floor.times")
awk -v o="${ours_us[16]}" -v p="${peer_us[16]}" -v f="$floor_us" \
  'BEGIN { printf "fixed start-up (16^2): velkstool %.1f ms, peer %.1f ms; Qt Widgets alone %.1f ms\n", o / 1000, p / 1000, f / 1000 }'

depth_map 4000 3000
rm -f "$work/ours.bmp"
peak=$( { /usr/bin/time -f "%M" "$build/bin/velkstool" picture "$work/map4000x3000.bmp" "$work/ours.bmp" \
          DepthSel=2 > /dev/null; } 2>&1 | tail -n 1)
echo "peak memory of a 4000 x 3000 picture stereogram: $((peak / 1024)) MB"
