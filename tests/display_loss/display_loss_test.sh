#!/usr/bin/env bash
# Opens the program on a virtual screen of its own, against the sample data server, and takes the
# screen away once the main window is shown: the program must end within a bounded time, not hang.
# Twice: with the main window alone, and with a message box open (the view busy answering the
# program when the screen goes).
#
#   display_loss_test.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
program="$build/app/vorlix"
server_program="$build/tools/data_server/vorlix-data-server"
title="Vorlix智能系统"
work=$(mktemp -d -t vorlix-display-loss.XXXXXX)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case): $*"
  sed 's/^/  program: /' "$work/program.log" 2>/dev/null
  exit 1
}

. "$(dirname "$0")/../wait_for.sh"

"$server_program" --port 0 --interval 0 >"$work/server.log" 2>&1 &
pids+=($!)
case=start
wait_for 10 grep -q '^serving ' "$work/server.log" || fail "the sample data server did not start"
server=$(sed -n 's/^serving //p' "$work/server.log")
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

shown() { xwininfo -display "$display" -root -tree 2>/dev/null | grep -q "\"$1\""; }
# A box: a second window of the program shown on the root beside the main window.
box_shown() {
  local w n=0
  for w in $(xwininfo -display "$display" -root -children 2>/dev/null | awk '/ \("vorlix" "vorlix"\) /{print $1}'); do
    xwininfo -display "$display" -id "$w" 2>/dev/null | grep -q IsViewable && n=$((n + 1))
  done
  [ "$n" -ge 2 ]
}
ended() { ! kill -0 "$program_pid" 2>/dev/null; }

for case in main-window message-box; do
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  display=""
  read -r -t 20 display <"$work/display" || fail "the virtual screen did not start: $(cat "$work/xvfb.log")"
  display=":$display"

  DISPLAY=$display "$program" --data-server "$server" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  wait_for 60 shown "$title" || fail "the main window was not shown on $display"
  if [ "$case" = message-box ]; then
    # 彩种切换 with no lottery chosen answers with a box, once start-up has loaded the names.
    main=$(DISPLAY=$display xdotool search --name "^$title\$" 2>/dev/null | head -1)
    for _ in $(seq 30); do
      DISPLAY=$display xdotool mousemove --window "$main" 305 199 click 1
      wait_for 1 box_shown && break
    done
    box_shown || fail "no message box from 彩种切换 with no lottery chosen"
  fi
  sleep 4

  kill -KILL "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null
  if ! wait_for 15 ended; then
    echo "  the program still runs 15 s after its screen went; its threads:"
    timeout 30 gdb -p "$program_pid" -batch -ex 'thread apply all bt 8' 2>/dev/null | grep '^#\|^Thread' | sed 's/^/    /'
    fail "the program did not end when its screen went away"
  fi
  wait "$program_pid" 2>/dev/null
  status=$?
  [ "$status" -lt 128 ] || fail "the program crashed (status $status) when its screen went away"
  echo "$case: the program ended (status $status) after its screen went away"
done
