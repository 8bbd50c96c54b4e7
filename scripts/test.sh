#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs every suite;
# then builds them again with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them once more. Any failure or sanitizer finding fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export QT_QPA_PLATFORM=offscreen

"$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"

# The web engine's own processes do not run under the sanitizers, and the X server's keyboard
# library (libxkbcommon-x11) trips AddressSanitizer's string checks itself: suites labelled
# webengine or x11 are left out of this run.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$root/scripts/build.sh" "$root/build-sanitize" -DVANTRELO_SANITIZE=ON
ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$(nproc)" -LE "webengine|x11"
