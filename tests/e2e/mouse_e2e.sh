#!/usr/bin/env bash
# Runs the real pronset4 in tmux at 80 x 25 and drives it with mouse
# reports written into the pane, in both encodings that ncurses reads:
# SGR (ESC [ < b ; column ; row M, release with m) for TERM=xterm-256color,
# and the older X10 form (ESC [ M, then 32 + button, 32 + column, 32 + row;
# a release is button code 3) for TERM=screen-256color. Then once without
# mouse support (TERM=vt100).
#   usage: mouse_e2e.sh path/to/pronset4 path/to/demo [TERM...]
# The terminals default to all three; the suite runs each on its own.
set -euo pipefail
binary=$(realpath "$1")
demo=$(realpath "$2")
shift 2
terminals=("$@")
[ ${#terminals[@]} -gt 0 ] || terminals=(xterm-256color screen-256color vt100)
wanted() { [[ " ${terminals[*]} " == *" $1 "* ]]; }
source "$(dirname "$0")/tmux_harness.sh"

# Starts pronset4 in a fresh copy of the demo under TERM=$1.
start() {
  label=$1
  dir="$work/copy$((run + 1))"
  cp -r "$demo" "$dir"
  run_in "$dir" "$1" "$binary"
}

# A mouse report: press or release of button $2 (0 left, 1 middle, 2 right)
# at column $3, row $4.
report() {
  local action=$1 b=$2 c=$3 r=$4
  if [[ $label == xterm* ]]; then
    local end=M
    [ "$action" = release ] && end=m
    tm send-keys -t e2e -l $'\e'"[<$b;$c;$r$end"
  else
    [ "$action" = release ] && b=3
    tm send-keys -t e2e -H 1b 5b 4d "$(printf %x $((32 + b)))" "$(printf %x $((32 + c)))" "$(printf %x $((32 + r)))"
  fi
}
click() { report press "$@"; report release "$@"; }

main_menu="ESC=Quit  C)lean  F)iling  S)ort  H)elp  P)rint  R)edefine  T)urn Page"
filing_menu="ESC=Main  C)lear ALL Labels  D)elete Label  N)ew Label  S)ave  L)oad"
redefine_menu="ESC=Main   F)ont   W)idth   < Copies >   - Spaces +  E)dit  R)eset"

for family in xterm-256color screen-256color; do
  wanted "$family" || continue
  start "$family"
  wait_for "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
  row 1 | grep -qF " ▄▄▄▄ M ▄" || fail "the banner shows no mouse mark"
  row 14 | grep -qF "(+)   (-)" || fail "the settings panel shows no marks"
  # A click on GREEN.LAB, the second listed name, at the retrieval prompt
  # loads that label and goes to the main menu.
  click 0 42 5
  wait_row 24 "$main_menu"
  wait_row 16 " FILE   : GREEN.LAB"
  row 4 | grep -qF "Dr P. Green" || fail "GREEN.LAB is not on display"
  # F)iling, then a right click back to the main menu.
  click 0 25 24
  wait_for "F I L I N G" 5
  wait_row 24 "$filing_menu"
  click 2 60 10
  wait_for "M A I N" 5
  wait_row 24 "$main_menu"
  # A click on SMITH.LAB, the fourth name, from the main menu.
  click 0 45 7
  wait_row 16 " FILE   : SMITH.LAB"
  row 4 | grep -qF "Mr John Smith" || fail "SMITH.LAB is not on display"
  # A press and release in one write is one click: the settings panel
  # opens the redefine menu, and a click on the (+) of COPIES adds one.
  if [[ $label == xterm* ]]; then
    tm send-keys -t e2e -l $'\e[<0;10;13M\e[<0;10;13m'
  else
    tm send-keys -t e2e -H 1b 5b 4d 20 2a 2d 1b 5b 4d 23 2a 2d
  fi
  wait_for "R E D E F I N E" 5
  # The menu line shows once the menu waits: a click before that would be
  # made while no wait runs, and count for nothing.
  wait_row 24 "$redefine_menu"
  click 0 24 14
  wait_row 14 " COPIES : 2 "
  # A click made while a line is typed is no command for the next screen:
  # E)dit, "0" with a click on the (+) before Enter, and the copies stay.
  tm send-keys -t e2e e
  wait_for "Which Line To Edit (0 TO EXIT)?" 5
  tm send-keys -t e2e 0
  sleep 0.5
  click 0 24 14
  sleep 0.5
  tm send-keys -t e2e Enter
  wait_row 24 "$redefine_menu"
  sleep 1
  row 14 | grep -qF " COPIES : 2 " || fail "a click during the line input was taken later"
  # The middle button alone gives no command: on "ESC=Main" the menu stays.
  click 1 5 24
  sleep 1
  row 23 | grep -qF "R E D E F I N E" || fail "a middle click left the redefine menu"
  click 2 10 10
  wait_row 24 "$main_menu"
  # A double-click on a listed name at the delete prompt names the label
  # but does not answer "ARE YOU SURE": GREEN.LAB stays until n. The clicks
  # are 0.3 s apart, more than a poll (251 ms), so the second always comes
  # after the reading that took the first.
  click 0 25 24
  wait_row 24 "$filing_menu"
  click 0 38 24
  wait_for "File To Erase (Without Suffix):" 5
  click 0 42 5
  sleep 0.3
  click 0 42 5
  wait_for "Delete GREEN.LAB,  ARE YOU SURE (y/N)?" 5
  sleep 1
  row 24 | grep -qF "Delete GREEN.LAB,  ARE YOU SURE (y/N)?" || fail "a double-click answered the delete question"
  [ -f "$dir/GREEN.LAB" ] || fail "a double-click deleted GREEN.LAB"
  tm send-keys -t e2e n
  wait_row 24 "$filing_menu"
  [ -f "$dir/GREEN.LAB" ] || fail "n deleted GREEN.LAB"
  tm send-keys -t e2e Escape
  wait_row 24 "$main_menu"
  # The middle button is no button: at the exit question a middle click
  # (made after the question's first 400 ms) answers nothing, a right click no.
  tm send-keys -t e2e Escape
  wait_for "CONFIRM EXIT (y/N)?" 5
  sleep 0.6
  click 1 40 10
  sleep 1
  row 24 | grep -qF "CONFIRM EXIT (y/N)?" || fail "a middle click answered the exit question"
  click 2 40 10
  wait_row 23 "M A I N"
  wait_row 24 "$main_menu"
  # Held down on "ESC=Quit": the main menu takes it as Esc, but the exit
  # question takes no button held since before it appeared.
  report press 0 5 24
  wait_for "CONFIRM EXIT (y/N)?" 5
  sleep 1
  row 24 | grep -qF "CONFIRM EXIT (y/N)?" || fail "the held button answered the exit question"
  report release 0 5 24
  click 2 40 10
  wait_row 24 "$main_menu"
  # A double-click on "ESC=Quit" asks, and its second click is no answer.
  click 0 5 24
  sleep 0.3
  click 0 5 24
  wait_for "CONFIRM EXIT (y/N)?" 5
  sleep 1
  row 24 | grep -qF "CONFIRM EXIT (y/N)?" || fail "a double-click on ESC=Quit answered the exit question"
  # A click made for the question ends the program.
  click 0 40 10
  wait_exit "$dir"
  [ "$(cat "$dir/rc")" = 0 ] || fail "exit code $(cat "$dir/rc"), expected 0"
done

# No input leaves the program deaf: two bursts of keys and X10 mouse
# reports (a middle press whose release names no button, a press with Ctrl,
# drags, bytes that are no UTF-8) typed 0.1 s apart at the first screen,
# after which the keys still steer the program.
replay() { tm send-keys -t e2e -H $(printf '%b' "$1" | od -An -tx1); }
if wanted screen-256color; then
  start screen
  wait_for "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
  replay 'l\r\e[M!o0\e[M#o0\e[1;5A3'
  sleep 0.1
  replay '\eOR\e[M0-:\e[M#-:\eOA\e[MC74\e[M#74\r\x94\x8fel\e[M@Y6\e[M#Y6<h'
  wait_row 24 "A)nother Name   N)ew Label   T)urn Page(s)   S)orting   BYPASS (ESC)"
  tm send-keys -t e2e Escape
  wait_row 24 "$main_menu"
  tm send-keys -t e2e Escape
  wait_for "CONFIRM EXIT (y/N)?" 5
  tm send-keys -t e2e y
  wait_exit "$dir"
  [ "$(cat "$dir/rc")" = 0 ] || fail "exit code $(cat "$dir/rc"), expected 0"
fi

# Without mouse support in the terminal the program runs as without a
# mouse driver.
if wanted vt100; then
start vt100
wait_for "MOUSE: No Mouse Driver Installed/Found..." 10
wait_for "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
row 1 | grep -qF " ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄P" || fail "the banner shows a mouse mark"
row 14 | grep -qF "(+)" && fail "the settings panel shows the click marks"
tm send-keys -t e2e -l "green"
tm send-keys -t e2e Enter
wait_row 16 " FILE   : GREEN.LAB"
tm send-keys -t e2e Escape
wait_for "CONFIRM EXIT (y/N)?" 5
tm send-keys -t e2e y
wait_exit "$dir"
[ "$(cat "$dir/rc")" = 0 ] || fail "exit code $(cat "$dir/rc"), expected 0"
fi
echo "e2e mouse (${terminals[*]}): ok"
