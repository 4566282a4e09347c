# Sourced by the shell tests that look at a virtual screen. The X tools act on $DISPLAY.
#
# Window titles are read as bytes. The X tools turn names into the caller's locale, and with no
# locale set print "(failure in conversion from UTF8_STRING ...)" instead; WM_NAME itself, which
# xdotool's --name matches, depends on the program's locale. _NET_WM_NAME holds the title's
# UTF-8 bytes whatever either locale is, so windows are found by it, compared as numbers.
xdotool() { LC_ALL=C command xdotool "$@"; }
xwininfo() { LC_ALL=C command xwininfo "$@"; }
xprop() { LC_ALL=C command xprop "$@"; }

byte_values() { printf '%s' "$1" | od -An -tu1 -v | tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
title_byte_values() {
  xprop -id "$1" -notype -f _NET_WM_NAME 8c ' $0+' _NET_WM_NAME 2>/dev/null |
    sed -n 's/^_NET_WM_NAME //p' | tr -d ',' | tr -s ' ' | sed 's/ $//'
}

# The id of the program's window titled exactly TITLE, mapped or not (with --onlyvisible: shown);
# nothing when there is none.
window_named() {
  local only=() want w
  [ "$1" = --onlyvisible ] && { only=(--onlyvisible); shift; }
  want=$(byte_values "$1")
  for w in $(xdotool search "${only[@]}" --classname '^vorlix$' 2>/dev/null); do
    [ "$(title_byte_values "$w")" = "$want" ] && { echo "$w"; return 0; }
  done
}
