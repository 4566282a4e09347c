#!/usr/bin/env bash
# vorlix-drive under each view: a message box the script sets off is recorded and answered
# as without a view, so the script goes on at once and `messages` prints the box.
#
#   drive_view_messages_test.sh VORLIX_DRIVE
set -uo pipefail
drive=$1
work=$(mktemp -d -t vorlix-drive-view.XXXXXX)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A virtual screen of its own for xcb; Xvfb picks a free display and names it once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 20 display <"$work/display" || true
[ -n "$display" ] || { cat "$work/xvfb.log"; echo "FAIL: the virtual screen (Xvfb) did not start"; exit 1; }

# No lottery chosen: the refresh button says so in a box. Port 1 has no data server, so the
# program starts at once with empty lists.
script='click Vorlix智能系统 超级按钮44
messages
get Vorlix智能系统 组合框3 itemCount'
expected=': 请先选择彩种后再刷新数据
0'
failed=0
for view in offscreen xcb; do
  printf '%s\n' "$script" | DISPLAY=":$display" timeout 20 "$drive" --data-server http://127.0.0.1:1 --view "$view" \
    >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" != 0 ] || [ "$(cat "$work/out")" != "$expected" ]; then
    echo "FAIL ($view): exit status $status (124: still waiting after 20 s), printed:"
    sed 's/^/  /' "$work/out" "$work/err"
    failed=1
  else
    echo "$view: the box was recorded and answered"
  fi
done
exit "$failed"
