#!/usr/bin/env bash
# Opens the game's window on a virtual display (Xvfb), lets it run for a few seconds, ends it
# with SIGTERM as a desktop session would, and checks that it quit cleanly with the save written.
#   scripts/windowed-smoke.sh [path/to/towers] [seconds]
set -euo pipefail
exe=${1:-./build/ci/towers}
seconds=${2:-8}
command -v xvfb-run >/dev/null || { echo "windowed smoke: xvfb-run is missing (scripts/install-deps.sh)" >&2; exit 1; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The privacy terms count as accepted, so the start-up runs through to the game.
mkdir -p "$home/persistent"
echo '{"is_privacy_accepted": 1}' >"$home/persistent/prefs.json"
export QUIB_HOME="$home" exe seconds
# The display's own libraries (D-Bus, the GL driver) keep allocations until exit; the game's leaks
# are checked by the tests and the headless run.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
  "$exe" >"$QUIB_HOME/stdout.txt" 2>"$QUIB_HOME/stderr.txt" &
  pid=$!
  sleep "$seconds"
  kill -0 "$pid" 2>/dev/null || { echo "windowed smoke: the game ended by itself" >&2; cat "$QUIB_HOME/stderr.txt" >&2; exit 1; }
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "windowed smoke: exit $status after SIGTERM" >&2; cat "$QUIB_HOME/stderr.txt" >&2; exit 1; }
'
[ -s "$home/files/saves/save.qsv" ] || { echo "windowed smoke: no save written on quit" >&2; cat "$home/stderr.txt" >&2; exit 1; }
echo "windowed smoke: window opened, SIGTERM quit cleanly, save written"
