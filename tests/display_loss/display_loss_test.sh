#!/usr/bin/env bash
# Opens the program on a virtual screen of its own, against the sample data server, and takes the
# screen away at a chosen moment: the program must end by itself within a bounded time, with an
# exit status and not by a signal, and no sanitizer may report a fault. The moments:
#   start-up     the main window is shown while the splash is still up, and the program asks for
#                the second banner picture: start-up has paused after the first and will pause again
#   complete     the splash has just gone: start-up is over, the draw-poll worker has started
#   idle         two seconds after that, the worker ticking
#   message-box  a message box is open (the view busy answering the program)
#
#   display_loss_test.sh BUILD_DIR [MOMENT...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
shift
moments=("$@")
[ ${#moments[@]} -gt 0 ] || moments=(start-up complete idle message-box)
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
  if [ -n "${program_pid:-}" ] && ! ended; then
    echo "  the program still runs; its windows on the screen:"
    xwininfo -root -children 2>/dev/null | grep '("vorlix"' | sed 's/^ */    /'
    echo "  its child processes:"
    ps -o pid=,stat=,args= --ppid "$program_pid" | sed 's/^/    /'
    echo "  its threads:"
    timeout 30 gdb -p "$program_pid" -batch -ex 'thread apply all bt 12' 2>/dev/null | grep '^#\|^Thread' | sed 's/^/    /'
  fi
  exit 1
}

. "$here/../wait_for.sh"
. "$here/../x_tools.sh"

"$server_program" --port 0 --interval 0 --log-requests >"$work/server.log" 2>&1 &
pids+=($!)
case=start
wait_for 10 grep -q '^serving ' "$work/server.log" || fail "the sample data server did not start"
server=$(sed -n 's/^serving //p' "$work/server.log")
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# No session bus: one that refuses at once. With no address at all, D-Bus forks the running
# program to launch one, and in a sanitizer build that child can hang before it execs, the
# program's start with it (seen on a loaded machine).
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

# The X tools below act on $DISPLAY.
main_shown() { [ -n "$(window_named --onlyvisible "$title")" ]; }
# Top-level windows of the program that are shown: the main window, and the splash during
# start-up or a message box (no window manager here, so each sits straight on the root).
shown_count() {
  local w n=0
  for w in $(xwininfo -root -children 2>/dev/null | awk '/ \("vorlix" "vorlix"\) /{print $1}'); do
    xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && n=$((n + 1))
  done
  echo "$n"
}
requests_for() { grep -c "^request $1\$" "$work/server.log"; }
asked_again() { [ "$(requests_for "$1")" -gt "$2" ]; }
starting() { main_shown && [ "$(shown_count)" -ge 2 ]; }
started() { main_shown && [ "$(shown_count)" = 1 ]; }
box_shown() { [ "$(shown_count)" -ge 2 ]; }
ended() { ! kill -0 "$program_pid" 2>/dev/null; }

for case in "${moments[@]}"; do
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  display=""
  read -r -t 20 display <"$work/display" || fail "the virtual screen did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$display"

  banners_before=$(requests_for /banner/2.jpg)
  "$program" --data-server "$server" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  case $case in
    start-up)
      wait_for 60 asked_again /banner/2.jpg "$banners_before" || fail "the program did not ask for the second banner"
      # A second's pause follows that picture, and a third picture with its pause.
      starting || fail "the main window and the splash were not shown together while the banners came"
      ;;
    complete | idle)
      wait_for 60 starting || fail "the main window and the splash were not shown together"
      wait_for 60 started || fail "the splash did not go once start-up was over"
      [ "$case" = idle ] && sleep 2
      ;;
    message-box)
      wait_for 60 started || fail "start-up did not end"
      # 彩种切换 with no lottery chosen answers with a box.
      main=$(window_named "$title")
      for _ in $(seq 30); do
        xdotool mousemove --window "$main" 305 199 click 1
        wait_for 1 box_shown && break
      done
      box_shown || fail "no message box from 彩种切换 with no lottery chosen"
      ;;
    *) fail "no such moment" ;;
  esac

  kill -KILL "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null
  gone_at=$(date +%s%N)
  wait_for 20 ended || fail "the program did not end within 20 s of its screen going away"
  wait "$program_pid" 2>/dev/null
  status=$?
  [ "$status" -lt 128 ] || fail "the program ended by signal $((status - 128)) when its screen went away"
  # A sanitizer build reports a fault and then exits with a status of its own.
  ! grep -q 'Sanitizer\|runtime error:' "$work/program.log" || fail "a sanitizer reported a fault at the program's end"
  took=$((($(date +%s%N) - gone_at) / 1000000))
  echo "$case: the program ended (status $status) $((took / 1000)).$(printf '%03d' $((took % 1000))) s after its screen went away"
done
