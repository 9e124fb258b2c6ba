#!/usr/bin/env bash
# A terminal of 80 x 24 (the commonest default) is no trap: the program
# waits at the notice before it reads or writes anything, keys typed there
# are dropped, and q or Ctrl-C end it with exit code 1 and the terminal
# restored; once the terminal is 80 x 25 the program starts as usual.
#   usage: notice_e2e.sh path/to/pronset4 path/to/demo
set -euo pipefail
binary=$(realpath "$1")
demo=$(realpath "$2")
source "$(dirname "$0")/tmux_harness.sh"

notice="Please enlarge the terminal to 80 x 25"
files_of() { (cd "$1" && ls -A | grep -vx rc | sort && cat -- *.LAB SETUP.DAT | md5sum); }

# 1. Started at 80 x 24: the notice, keys typed at it dropped; at 80 x 25
# the first screen, whose name prompt is empty, and a name typed then loads.
cp -r "$demo" "$work/grown"
run_in "$work/grown" screen-256color "$binary" 24
wait_for "$notice" 5
row 2 | grep -qF "or press q or Ctrl-C to quit" || fail "the notice does not say how to quit"
tm send-keys -t e2e -l "xyz"
tm send-keys -t e2e Escape
sleep 0.5
[ ! -e "$work/grown/PRINT" ] || fail "the printer file was made while the notice stood"
tm resize-window -t e2e -x 80 -y 25
wait_for "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
sleep 0.5
row 24 | grep -q "(Without .LAB):$" || fail "keys typed at the notice were replayed: $(row 24)"
tm send-keys -t e2e -l "smith"
tm send-keys -t e2e Enter
wait_row 16 " FILE   : SMITH.LAB"

# 2. Made small again at the main menu: the notice; Ctrl-C ends the program.
wait_for "ESC=Quit  C)lean  F)iling  S)ort  H)elp  P)rint  R)edefine  T)urn Page" 5
before=$(files_of "$work/grown")
tm resize-window -t e2e -x 80 -y 24
wait_for "$notice" 5
tm send-keys -t e2e C-c
wait_exit "$work/grown"
[ "$(cat "$work/grown/rc")" = 1 ] || fail "Ctrl-C at the notice: exit code $(cat "$work/grown/rc"), expected 1"
[ "$(files_of "$work/grown")" = "$before" ] || fail "files changed after Ctrl-C at the notice"
screen_text | grep -qF "$notice" && fail "the notice was left on the screen"

# 3. q at the notice at start-up: exit code 1, not a file made or changed.
for key in q C-c; do
  label="key $key"
  cp -r "$demo" "$work/quit-$key"
  before=$(files_of "$work/quit-$key")
  run_in "$work/quit-$key" xterm-256color "$binary" 24
  wait_for "$notice" 5
  tm send-keys -t e2e a Enter "$key"
  wait_exit "$work/quit-$key"
  [ "$(cat "$work/quit-$key/rc")" = 1 ] || fail "exit code $(cat "$work/quit-$key/rc"), expected 1"
  [ "$(files_of "$work/quit-$key")" = "$before" ] || fail "files changed"
done
echo "e2e notice: ok"
