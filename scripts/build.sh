#!/usr/bin/env bash
# Configures and builds one build tree. Usage: scripts/build.sh <build dir> [extra cmake args]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
# CI sets VANTRELO_WERROR=ON so a new warning fails its build.
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRELO_WERROR="${VANTRELO_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$dir" --parallel
