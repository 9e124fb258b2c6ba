#!/usr/bin/env bash
# Runs the real pronset4 in tmux at 80 x 25 and checks what a user sees,
# the files and the exit code.
#   usage: pronset4_e2e.sh path/to/pronset4 path/to/demo [desktop|exits]
# Without a part it runs both: the desktop (sections 1 and 2) and the ways
# out on other terminals (3 to 5), which the suite runs side by side.
set -euo pipefail
binary=$(realpath "$1")
demo=$(realpath "$2")
part=${3:-all}
source "$(dirname "$0")/tmux_harness.sh"

# Starts pronset4 in directory $1.
start() { run_in "$1" screen-256color "$binary"; }

if [ "$part" = all ] || [ "$part" = desktop ]; then
# 1. Without SETUP.DAT: the message, then PROGRAM ABORTED... and exit code 1,
# and after its empty line, on standard error, where to go next.
mkdir "$work/empty"
start "$work/empty"
wait_for "FILE: SETUP.DAT NOT FOUND!,  RUN SETUP.EXE" 5
wait_exit "$work/empty"
[ "$(cat "$work/empty/rc")" = 1 ] || fail "exit code $(cat "$work/empty/rc"), expected 1"
tm capture-pane -p -t e2e | grep -qx "PROGRAM ABORTED..." || fail "PROGRAM ABORTED... not left on the screen"
# It is followed by one empty line, then the hint.
[ "$(row 1)" = "PROGRAM ABORTED..." ] && [ -z "$(row 2)" ] || fail "PROGRAM ABORTED... is not followed by one empty line"
row 3 | grep -q "^pronset4: no SETUP.DAT in $work/empty: run pronset4-setup here" || fail "no hint on row 3"

# 2. With the demo files: the desktop and the retrieval screen listing the
# demo labels; a new label typed under a name of its own, saved through the
# filing menu, its file and the list; then Esc, n, Esc, Y.
cp -r "$demo" "$work/demo"
start "$work/demo"
wait_for "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
screen=$(tm capture-pane -p -t e2e)
echo "$screen" | sed -n 1p | grep -qF "P▄R▄O▄N▄S▄E▄T" || fail "banner row 1"
echo "$screen" | sed -n 1p | grep -qF "v4.85" || fail "banner version"
echo "$screen" | sed -n 12p | grep -qF " FONT   : Draft Mode" || fail "settings panel"
echo "$screen" | sed -n 19p | grep -qF "The  Pronset" || fail "title panel"
echo "$screen" | sed -n 4p | cut -c42- | grep -qx "BROWN.LAB" || fail "first listed label"
echo "$screen" | sed -n 21p | grep -qF "PAGE 1 of 1" || fail "page indicator"
tm send-keys -t e2e -l "ann"
tm send-keys -t e2e Enter
wait_for "NO LOAD: Label Not Found !" 5
wait_for "A)nother Name   N)ew Label   T)urn Page(s)   S)orting   BYPASS (ESC)" 5
tm send-keys -t e2e n
wait_for "Enter Text In Label" 10
tm capture-pane -p -t e2e | sed -n 16p | grep -qF " FILE   : ANN.LAB" || fail "the new label's name"
for line in "Ann Example" "1 Sample Road" "" "Testville" "TV1 2AB"; do
  tm send-keys -t e2e -l "$line"
  tm send-keys -t e2e Enter
  sleep 0.3
done
wait_for "ESC=Quit  C)lean  F)iling  S)ort  H)elp  P)rint  R)edefine  T)urn Page" 10
wait_for "M A I N" 2
tm send-keys -t e2e f
wait_for "ESC=Main  C)lear ALL Labels  D)elete Label  N)ew Label  S)ave  L)oad" 5
tm send-keys -t e2e s
wait_for "Save As ANN.LAB (Y/n)" 5
tm send-keys -t e2e Enter
wait_for "M A I N" 10
printf 'Ann Example\r\n1 Sample Road\r\n \r\nTestville\r\nTV1 2AB\r\n' >"$work/ann.expected"
cmp -s "$work/ann.expected" "$work/demo/ANN.LAB" || fail "ANN.LAB bytes: $(od -c "$work/demo/ANN.LAB" | head -5)"
printf '6\r\n\r\nANN.LAB\r\nBROWN.LAB\r\nGREEN.LAB\r\nJONES.LAB\r\nSMITH.LAB\r\n' >"$work/label.expected"
cmp -s "$work/label.expected" "$work/demo/LABEL.DAT" || fail "LABEL.DAT bytes: $(od -c "$work/demo/LABEL.DAT" | head -5)"
screen=$(tm capture-pane -p -t e2e)
echo "$screen" | sed -n 4p | cut -c42- | grep -qx "ANN.LAB" || fail "ANN.LAB listed first"
echo "$screen" | sed -n 8p | cut -c42- | grep -qx "SMITH.LAB" || fail "SMITH.LAB listed last"
echo "$screen" | sed -n 4p | grep -qF "Ann Example" || fail "the label stays on display"
# The printer channel is the plain file PRINT, opened and emptied at
# start-up; the saved label on display prints into it.
[ -f "$work/demo/PRINT" ] || fail "the printer file PRINT was not opened"
tm send-keys -t e2e p
wait_for "P R I N T" 5
wait_for "ESC=Main  P)rint Current  S)end Label List To Printer  A)ll From ? To ?" 2
tm send-keys -t e2e P
wait_for "CONFIRM PRINT (Y/n)?" 5
tm send-keys -t e2e Enter
wait_for "M A I N" 10
grep -qF "Ann Example" "$work/demo/PRINT" || fail "the label did not reach the printer file: $(od -c "$work/demo/PRINT" | head -5)"
grep -qF "TV1 2AB" "$work/demo/PRINT" || fail "the label's last line did not reach the printer file"
# Print all through the same port: A, then A; every listed label is read
# from its file and printed, and the label on display comes back.
print_all "Printing All Labels"
for first in "Ann Example" "Brown & Daughters Ltd" "Dr P. Green" "Mrs Ann Jones" "Mr John Smith"; do
  grep -qF "$first" "$work/demo/PRINT" || fail "print all did not print \"$first\": $(od -c "$work/demo/PRINT" | head -5)"
done
[ "$(grep -cF "Ann Example" "$work/demo/PRINT")" = 2 ] || fail "ANN.LAB printed by P)rint Current and once more by print all"
tm capture-pane -p -t e2e | sed -n 4p | grep -qF "Ann Example" || fail "the label on display is back after print all"
tm capture-pane -p -t e2e | sed -n 4p | cut -c42- | grep -qx "ANN.LAB" || fail "the list is shown again after print all"
# Alt-Y, Alt-F and an escape sequence ncurses does not know are no Esc:
# Alt-Y (Esc, then y) does not ask to exit and answer yes.
tm send-keys -t e2e M-y
tm send-keys -t e2e M-f
tm send-keys -t e2e -l $'\e[99~'
sleep 1.5
[ -s "$work/demo/rc" ] && fail "Alt-Y ended the program"
screen_text | grep -qF "CONFIRM EXIT" && fail "an Alt key or an unknown sequence acted as Esc"
row 23 | grep -qF "M A I N" || fail "an Alt key or an unknown sequence left the main menu"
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
fi

if [ "$part" = all ] || [ "$part" = exits ]; then
# 3. On a terminal without an alternate screen (TERM=linux, the Linux
# console), run from a shell: the farewell's final clear reaches the
# terminal, so no EXITING screen stays behind the shell's prompt.
label=linux
cp -r "$demo" "$work/console"
shell_in "$work/console" linux
run_shell_program "$binary"
wait_for "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
tm send-keys -t e2e Enter
wait_for "BYPASS (ESC)" 5
tm send-keys -t e2e Escape
wait_for "M A I N" 5
tm send-keys -t e2e Escape
wait_for "CONFIRM EXIT (y/N)?" 5
tm send-keys -t e2e y
wait_exit "$work/console"
[ "$(cat "$work/console/rc")" = 0 ] || fail "exit code $(cat "$work/console/rc"), expected 0"
sleep 0.3
screen_text | grep -qF "E X I T I N G" && fail "the EXITING screen stayed after the program ended"
screen_text | grep -qF "M A I N" && fail "the desktop stayed after the program ended"
screen_text | grep -q '^shell>' || fail "no shell prompt after the program ended"

# 4. The abort there: the last screen shows "PROGRAM ABORTED..." and one
# empty line, once, and not the message before it.
mkdir "$work/console-empty"
shell_in "$work/console-empty" linux
run_shell_program "$binary"
wait_exit "$work/console-empty"
[ "$(cat "$work/console-empty/rc")" = 1 ] || fail "exit code $(cat "$work/console-empty/rc"), expected 1"
sleep 0.3
[ "$(row 1)" = "PROGRAM ABORTED..." ] || fail "row 1 is not PROGRAM ABORTED..."
[ -z "$(row 2)" ] || fail "PROGRAM ABORTED... is not followed by an empty line"
[ "$(screen_text | grep -c "PROGRAM ABORTED")" = 1 ] || fail "PROGRAM ABORTED... shown more than once"
screen_text | grep -qF "SETUP.DAT NOT FOUND" && fail "the message before the abort stayed"
# After it, on standard error, where to go next, with the demo's folder of
# this build's prefix.
demo_dir=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$(dirname "$binary")/CMakeCache.txt")/share/pronset4/demo
hint="pronset4: no SETUP.DAT in $work/console-empty: run pronset4-setup here to make one, or start from the demo: cp -r $demo_dir ~/labels"
tm capture-pane -p -J -t e2e | grep -qxF "$hint" || fail "no hint after the abort: $hint"

# 6. A terminal that cannot place the cursor is refused as an unknown one
# is: one line on standard error, exit code 1, the programs' files untouched.
for term in dumb no-such-terminal; do
  label="TERM=$term"
  dir="$work/term-$term"
  cp -r "$demo" "$dir"
  run_in "$dir" "$term" "$binary"
  wait_exit "$dir"
  [ "$(cat "$dir/rc")" = 1 ] || fail "exit code $(cat "$dir/rc"), expected 1"
  screen_text | grep -q "^pronset4: cannot use the terminal (TERM=$term)" || fail "no refusal"
  [ "$(screen_text | grep -c .)" = 1 ] || fail "more than the one line on the screen"
  [ ! -e "$dir/PRINT" ] || fail "the printer file was made"
done

# 5. A terminating signal restores the terminal and prints nothing of the
# screen, with an alternate screen and without one.
for case in "screen-256color TERM 15" "screen-256color INT 2" "linux HUP 1"; do
  read -r term sig number <<<"$case"
  label="$term, SIG$sig"
  dir="$work/signal-$term-$sig"
  cp -r "$demo" "$dir"
  shell_in "$dir" "$term"
  run_shell_program "$binary"
  wait_for "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
  kill -s "$sig" "$(cat "$dir/pid")"
  wait_exit "$dir"
  [ "$(cat "$dir/rc")" = $((128 + number)) ] || fail "exit code $(cat "$dir/rc"), expected $((128 + number))"
  sleep 0.3
  screen_text | grep -qF "P▄R▄O▄N▄S▄E▄T" && fail "the desktop was printed after the signal"
  screen_text | grep -qF "Press ENTER" && fail "the retrieval prompt was printed after the signal"
  screen_text | grep -q '^shell>' || fail "no shell prompt after the signal"
done
fi
echo "e2e pronset4 ($part): ok"
