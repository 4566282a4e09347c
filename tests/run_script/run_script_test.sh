#!/usr/bin/env bash
# Starts scripts/run as a new user would (no DISPLAY), waits until the main window is shown on the
# virtual screen the script started, ends the script and checks that nothing it started is left.
# On that screen a window manager must answer and its process must end with the rest. In the
# first round the desktop is used as a person would, by clicks: a filter window gets a frame and
# closes from it, a tool window's own minimise button makes it iconic and its home-tab button
# brings it back, and the main window's minimise button makes it iconic and the window manager
# brings it back, twice.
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

fail() {
  echo "FAIL (round $round): $*"
  sed 's/^/  run: /' "$work/out" 2>/dev/null
  [ -n "${display:-}" ] && xwininfo -display "$display" -root -tree 2>/dev/null | grep '"' | sed 's/^/  screen: /'
  [ -n "${script_pid:-}" ] && kill -TERM "$script_pid" 2>/dev/null
  exit 1
}

session_processes() {  # every process of the session but ourselves
  ps -o pid= -s "$1" 2>/dev/null | tr -d ' ' | grep -v "^$$\$" || true
}

. "$root/tests/wait_for.sh"
. "$root/tests/x_tools.sh"

# The X tools below act on $DISPLAY.
shown() { [ -n "$(window_named "$1")" ]; }
gone() { ! shown "$1"; }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
in_state() { [ "$(wm_state "$1")" = "$2" ]; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
frame_top() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *[0-9]*, *[0-9]*, *\([0-9]*\), *[0-9]*$/\1/p'; }
framed() { [ "$(frame_top "$1")" -gt 0 ] 2>/dev/null; }
# A combo box's list: a window of the program straight on the root, not framed.
list_open() {
  local w
  for w in $(xwininfo -root -children | awk '/ \("vorlix" "vorlix"\) /{print $1}'); do
    xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && return 0
  done
  return 1
}
list_closed() { ! list_open; }
parent_of() { xwininfo -id "$1" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
root_window() { xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p'; }

# The main window's controls at their designed places (its client area, in pixels).
lottery_combo=(173 200)   # 组合框3
switch_button=(305 199)   # 超级按钮44, 彩种切换
minimise_main=(1124 28)   # 超级按钮28
two_digit_button=(349 638)  # home tab, 二星缩水
bet_calc_button=(460 590)   # home tab, 倍投计算
bet_calc_minimise=(500 21)  # 倍投计算's own 超级按钮1

use_desktop() {
  local -x DISPLAY=$display
  local main filter bet x y w top
  main=$(window_named "$title")
  # The home-tab buttons do nothing until a lottery is switched to. The combo box's list opens
  # once the program has fetched the lottery names; then a lottery is picked and switched to,
  # and 二星缩水 is pressed until the switch has gone through.
  for _ in $(seq 30); do
    click "$main" "${lottery_combo[@]}"
    wait_for 2 list_open && break
  done
  list_open || fail "the lottery combo box's list did not open"
  xdotool key Down Return
  wait_for 2 list_closed || fail "the lottery combo box's list did not close on Return"
  click "$main" "${switch_button[@]}"
  for _ in $(seq 30); do
    click "$main" "${two_digit_button[@]}"
    wait_for 1 shown 二星缩水 && break
  done
  filter=$(window_named 二星缩水)
  [ -n "$filter" ] || fail "二星缩水 did not open from the home tab after a lottery switch"

  wait_for 5 framed "$filter" || fail "二星缩水 has no frame from the window manager"
  [ "$(parent_of "$filter")" != "$(root_window)" ] || fail "二星缩水 is not inside a frame"
  # The frame's close button: the rightmost of its title bar.
  for _ in $(seq 3); do
    top=$(frame_top "$filter")
    eval "$(xwininfo -id "$filter" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4} /Width/{print "w="$2}')"
    xdotool mousemove "$((x + w - 10))" "$((y - top / 2))" click 1
    wait_for 3 gone 二星缩水 && break
  done
  gone 二星缩水 || fail "二星缩水 did not close from its frame's close button"

  click "$main" "${bet_calc_button[@]}"
  wait_for 10 shown Vorlix-倍投计算 || fail "倍投计算 did not open from the home tab"
  bet=$(window_named Vorlix-倍投计算)
  wait_for 5 in_state "$bet" Normal || fail "倍投计算 is not shown normally: $(wm_state "$bet")"
  click "$bet" "${bet_calc_minimise[@]}"
  wait_for 5 in_state "$bet" Iconic || fail "倍投计算's minimise button left it $(wm_state "$bet")"
  click "$main" "${bet_calc_button[@]}"
  wait_for 5 in_state "$bet" Normal || fail "倍投计算's home-tab button left it $(wm_state "$bet")"

  # Twice, so that the second minimise shows the program took the window manager's restore.
  for time in 1 2; do
    click "$main" "${minimise_main[@]}"
    wait_for 5 in_state "$main" Iconic || fail "the main window's minimise button left it $(wm_state "$main") (time $time)"
    xdotool windowactivate "$main"
    wait_for 5 in_state "$main" Normal || fail "the window manager did not bring the main window back (time $time)"
  done
  echo "round $round: 二星缩水 framed and closed from its frame; 倍投计算 and the main window minimised and brought back"
}

for round in $(seq 1 "$rounds"); do
  : >"$work/out"
  display=""
  script_pid=""
  # A session of its own, so that whatever the script starts can be found afterwards. A command
  # started with & here ignores Ctrl-C (SIGINT), which one started from a terminal does not.
  env -u DISPLAY -u XDG_RUNTIME_DIR --default-signal=INT,QUIT VORLIX_SERVER_PORT=0 VORLIX_BUILD_DIR="$build" \
    setsid "$root/scripts/run" >"$work/out" 2>&1 &
  script_pid=$!
  session=$script_pid
  shown=0
  for _ in $(seq 600); do
    kill -0 "$script_pid" 2>/dev/null || fail "scripts/run ended before the window was shown"
    [ -n "$display" ] || display=$(sed -n 's/^No DISPLAY: the program runs on a virtual screen, Xvfb \(:[0-9]*\).*/\1/p' "$work/out")
    if [ -n "$display" ] && [ -n "$(DISPLAY=$display window_named "$title")" ]; then
      shown=1
      break
    fi
    sleep 0.1
  done
  [ "$shown" = 1 ] || fail "the main window was not shown on ${display:-no display} within 60 s"
  grep -q 'XDG_RUNTIME_DIR not set' "$work/out" && fail "the program was started without a runtime folder"
  started=$(session_processes "$session")
  echo "round $round: window shown on $display; processes of the run: $(echo $started)"

  # A window manager answers on the screen (EWMH), and its process is one of the run's.
  check=$(xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
  [ -n "$check" ] || fail "no window manager answers on $display (_NET_SUPPORTING_WM_CHECK)"
  wm=$(xprop -display "$display" -id "$check" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p' | tr 'A-Z' 'a-z')
  ps -o comm= -p "$(echo $started | tr ' ' ',')" | grep -qx "$wm" || fail "the window manager ($wm) is not a process of the run"

  [ "$round" = 1 ] && use_desktop

  case $((round % 3)) in
    1) kill -TERM "$script_pid" ;;
    2) kill -INT -- "-$script_pid" ;;
    0) pkill -TERM -s "$session" -x vorlix || fail "no program process to end" ;;
  esac
  for _ in $(seq 100); do kill -0 "$script_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$script_pid" 2>/dev/null; then
    ps -o pid=,args= -s "$session" | sed 's/^/  running: /'
    fail "scripts/run still running 10 s after it was told to end"
  fi
  wait "$script_pid" 2>/dev/null
  script_pid=""
  left=""
  for _ in $(seq 50); do
    left=$(session_processes "$session")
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
