#!/usr/bin/env bash
# Runs the real pronset4 in tmux at 80 x 25 and checks what a user sees,
# the files and the exit code.
#   usage: pronset4_e2e.sh path/to/pronset4 path/to/demo
set -euo pipefail
binary=$(realpath "$1")
demo=$(realpath "$2")
work=$(mktemp -d)
run=0
socket="pronset-e2e-$$-$run"
tm() { tmux -L "$socket" "$@"; }
cleanup() { tm kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  tm capture-pane -p -t e2e 2>/dev/null >&2 || true
  exit 1
}

# Waits until the pane shows a text (fixed string), up to $2 seconds.
wait_for() {
  local text=$1 limit=${2:-20} i
  for ((i = 0; i < limit * 10; i++)); do
    tm capture-pane -p -t e2e 2>/dev/null | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  fail "did not see: $text"
}

wait_exit() {
  local i
  for ((i = 0; i < 200; i++)); do
    [ -s "$1/rc" ] && return 0
    sleep 0.1
  done
  fail "the program did not end"
}

# Starts pronset4 in directory $1; its exit code lands in $1/rc and the
# pane stays open so the last screen can be read.
# Each run gets a tmux server of its own.
start() {
  tm kill-server 2>/dev/null || true
  run=$((run + 1))
  socket="pronset-e2e-$$-$run"
  tm -f /dev/null new-session -d -s e2e -x 80 -y 25 \
    "cd '$1' && TERM=screen-256color '$binary'; echo \$? > rc; sleep 60"
}

# 1. Without SETUP.DAT: the message, then PROGRAM ABORTED... and exit code 1.
mkdir "$work/empty"
start "$work/empty"
wait_for "FILE: SETUP.DAT NOT FOUND!,  RUN SETUP.EXE" 5
wait_exit "$work/empty"
[ "$(cat "$work/empty/rc")" = 1 ] || fail "exit code $(cat "$work/empty/rc"), expected 1"
tm capture-pane -p -t e2e | grep -qx "PROGRAM ABORTED..." || fail "PROGRAM ABORTED... not left on the screen"

# 2. With the demo files: desktop, a typed label, the main menu, Esc then Y.
cp -r "$demo" "$work/demo"
start "$work/demo"
wait_for "Enter Text In Label" 15
screen=$(tm capture-pane -p -t e2e)
echo "$screen" | sed -n 1p | grep -qF "P▄R▄O▄N▄S▄E▄T" || fail "banner row 1"
echo "$screen" | sed -n 1p | grep -qF "v4.85" || fail "banner version"
echo "$screen" | sed -n 12p | grep -qF " FONT   : Draft Mode" || fail "settings panel"
echo "$screen" | sed -n 19p | grep -qF "The  Pronset" || fail "title panel"
for line in "Ann Example" "1 Sample Road" "" "Testville" "TV1 2AB"; do
  tm send-keys -t e2e -l "$line"
  tm send-keys -t e2e Enter
  sleep 0.3
done
wait_for "ESC=Quit  C)lean  F)iling  S)ort  H)elp  P)rint  R)edefine  T)urn Page" 10
wait_for "M A I N" 2
# The printer channel is the plain file PRINT, opened and emptied at start-up.
[ -f "$work/demo/PRINT" ] || fail "the printer file PRINT was not opened"
# The label typed on the first screen has no file, so printing it is refused
# and nothing reaches the printer.
tm send-keys -t e2e p
wait_for "P R I N T" 5
wait_for "ESC=Main  P)rint Current  S)end Label List To Printer  A)ll From ? To ?" 2
tm send-keys -t e2e P
wait_for "NO PRINT: No Label(s) Found To Print !" 5
wait_for "M A I N" 10
[ ! -s "$work/demo/PRINT" ] || fail "bytes were printed for a label without a file"
tm send-keys -t e2e Escape
wait_for "CONFIRM EXIT (y/N)?" 5
tm send-keys -t e2e n
wait_for "M A I N" 5
tm send-keys -t e2e Escape
wait_for "CONFIRM EXIT (y/N)?" 5
tm send-keys -t e2e Y
wait_exit "$work/demo"
[ "$(cat "$work/demo/rc")" = 0 ] || fail "exit code $(cat "$work/demo/rc"), expected 0"
cmp -s "$demo/SETUP.DAT" "$work/demo/SETUP.DAT" || fail "SETUP.DAT was changed"
echo "e2e pronset4: ok"
