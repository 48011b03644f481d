#!/usr/bin/env bash
# Installs what the build needs, builds into build/ and starts TOLVARIN (without a display: makes
# a sample stereogram headless and says where it is).
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-packages.sh
ensure_packages

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

exec tools/start-tolvarin.sh build/bin "$@"
