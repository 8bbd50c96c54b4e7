#!/usr/bin/env bash
# Measures, under a private Xvfb display, the time from process start to the start window
# being shown, and the peak memory with the main window open.
# Usage: scripts/measure-startup.sh [program]   (default: build/vantrelo)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/vantrelo}
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
# A real window on that display, whatever platform the caller had chosen.
export QT_QPA_PLATFORM=xcb
sleep 0.5

log=$(mktemp)
start=$(date +%s%N)
/usr/bin/time -v "$program" 2>"$log" &
runner=$!
window=
until [ -n "$window" ]; do window=$(xdotool search --onlyvisible --class vantrelo 2>/dev/null | head -n 1 || true); done
shown=$(date +%s%N)
echo "start window shown after $(( (shown - start) / 1000000 )) ms"

# Press the label of the start window, wait for the main window, then close it.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 160)) $((Y + 95)) click 1
main=$(xdotool search --sync --onlyvisible --name 'Vantrelo软件综合版' | head -n 1)
sleep 1
# Without a window manager nothing can ask the window to close; end the program instead.
pkill -TERM -P $runner || true
wait $runner || true
grep -E 'Maximum resident set size' "$log" | sed 's/^\s*/peak /'
rm -f "$log"
