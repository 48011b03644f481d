#!/usr/bin/env bash
# Starts TOLVARIN from a built installation. On a machine without a display TOLVARIN says so;
# a sample stereogram is then made headless with velkstool instead, and its place is named.
# Usage: tools/start-tolvarin.sh BIN_DIR [ARGUMENTS...]
set -uo pipefail
bin=$1
shift
said=$(mktemp)
trap 'rm -f "$said"' EXIT
# TOLVARIN's standard error reaches the terminal and is kept, to see whether it lacked a display.
{ "$bin/tolvarin.exe" "$@" 2>&1 1>&3 3>&- | tee "$said" >&2 3>&-; } 3>&1
status=${PIPESTATUS[0]}
if [ "$status" -ne 1 ] || ! grep -q "needs an X11 display" "$said"; then
  exit "$status"
fi
sample="$(cd "$bin/.." && pwd)/sample-stereogram.bmp"
echo "Making a sample stereogram without a display instead (tools/velkstool, figure 10)..."
"$bin/velkstool" figure 10 "$sample" || exit 1
echo "The sample stereogram is $sample"
