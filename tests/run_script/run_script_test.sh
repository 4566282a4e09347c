#!/usr/bin/env bash
# Starts scripts/run as a new user would (no DISPLAY), waits until the main window is shown on the
# virtual screen the script started, ends the script and checks that nothing it started is left.
#
#   run_script_test.sh BUILD_DIR [ROUNDS]
# The rounds end the script in turn by SIGTERM, by Ctrl-C (SIGINT to its process group) and by the
# program ending on its own.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
rounds=${2:-3}
title="Vorlix智能系统"
work=$(mktemp -d -t vorlix-run-test.XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL (round $round): $*"; cat "$work/out" 2>/dev/null | sed 's/^/  run: /'; exit 1; }

session_processes() {  # every process of the session but ourselves
  ps -o pid= -s "$1" 2>/dev/null | tr -d ' ' | grep -v "^$$\$" || true
}

for round in $(seq 1 "$rounds"); do
  : >"$work/out"
  # A session of its own, so that whatever the script starts can be found afterwards.
  env -u DISPLAY VORLIX_SERVER_PORT=0 VORLIX_BUILD_DIR="$build" setsid "$root/scripts/run" >"$work/out" 2>&1 &
  script_pid=$!
  display=""
  shown=0
  for _ in $(seq 600); do
    kill -0 "$script_pid" 2>/dev/null || fail "scripts/run ended before the window was shown"
    [ -n "$display" ] || display=$(sed -n 's/^No DISPLAY: the program runs on a virtual screen, Xvfb \(:[0-9]*\).*/\1/p' "$work/out")
    if [ -n "$display" ] && xwininfo -display "$display" -root -tree 2>/dev/null | grep -q "\"$title\""; then
      shown=1
      break
    fi
    sleep 0.1
  done
  [ "$shown" = 1 ] || { kill -TERM "$script_pid"; fail "the main window was not shown on ${display:-no display} within 60 s"; }
  started=$(session_processes "$script_pid")
  echo "round $round: window shown on $display; processes of the run: $(echo $started)"

  case $((round % 3)) in
    1) kill -TERM "$script_pid" ;;
    2) kill -INT -- "-$script_pid" ;;
    0) pkill -TERM -s "$script_pid" -x vorlix || fail "no program process to end" ;;
  esac
  for _ in $(seq 100); do kill -0 "$script_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$script_pid" 2>/dev/null && fail "scripts/run still running 10 s after it was told to end"
  wait "$script_pid" 2>/dev/null
  left=""
  for _ in $(seq 50); do
    left=$(session_processes "$script_pid")
    [ -z "$left" ] && break
    sleep 0.1
  done
  if [ -n "$left" ]; then
    ps -o pid=,args= -p $(echo $left | tr ' ' ',') | sed 's/^/  left: /'
    kill -KILL $left 2>/dev/null
    fail "processes left running after scripts/run ended"
  fi
done
echo "scripts/run opened the main window and cleaned up in $rounds of $rounds rounds"
