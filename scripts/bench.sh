#!/usr/bin/env bash
# Builds the benchmark programs (optimised, no tests) and runs each one, printing for every
# case its figure, the floor measured in the same run, their ratio and the target.
# Usage: scripts/bench.sh [name ...]   (default: every bench/bench_*.cpp)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
dir=$root/build-bench
"$root/scripts/build.sh" "$dir" -DVANTRELO_BENCH=ON -DVANTRELO_TESTS=OFF
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$root"/bench/bench_*.cpp; do names+=("$(basename "$f" .cpp)"); done
fi
for n in "${names[@]}"; do
  echo "== $n"
  "$dir/bench/$n"
done
# Start-up: the program's own start window and main window under Xvfb.
if [ $# -eq 0 ] && command -v Xvfb >/dev/null; then
  echo "== start-up (scripts/measure-startup.sh; target: no worse than before)"
  "$root/scripts/measure-startup.sh" "$dir/vantrelo"
fi
