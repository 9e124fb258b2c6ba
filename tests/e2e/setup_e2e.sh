#!/usr/bin/env bash
# Runs the real setup program in tmux at 80 x 25 and checks what a user
# sees, SETUP.DAT and the exit code.
#   usage: setup_e2e.sh path/to/setup
set -euo pipefail
binary=$(realpath "$1")
source "$(dirname "$0")/tmux_harness.sh"

# Starts setup in directory $1.
start() { run_in "$1" screen-256color "$binary"; }

# The file as CR LF lines.
lines() { printf '%s\r\n' "$@"; }

# 1. First run: the default file is created at once; Ctrl-C is ignored;
#    1 then 5 saves LPT2 with port number 2 and ends with code 0.
mkdir "$work/first"
start "$work/first"
wait_for "NEW FILE CREATED..." 5
wait_for "Which:" 5
cmp -s "$work/first/SETUP.DAT" <(lines LPT1 COLOR 1 YES 1 SINGLE) || fail "default file"
screen=$(tm capture-pane -p -t e2e)
echo "$screen" | sed -n 1p | grep -qx " ▄▄▄▄v 4.8▄*P▄R▄O▄N▄S▄E▄T▄*SET-UP▄▄▄▄" || fail "title strip"
echo "$screen" | sed -n 7p | grep -qx "        1) Printer Port ------------------------> LPT1" || fail "port row"
echo "$screen" | sed -n 11p | grep -qx "        3) Default FONT ------------------------> Draft" || fail "font row"
tm capture-pane -p -e -t e2e | sed -n 1p | grep -qF $'\e[93m\e[44m' || fail "yellow on blue"
tm send-keys -t e2e C-c
sleep 0.5
[ ! -e "$work/first/rc" ] || fail "Ctrl-C ended the program"
tm send-keys -t e2e 1
wait_for "1) Printer Port ------------------------> LPT2" 5
tm send-keys -t e2e 5
wait_for "SAVING DATA......." 5
wait_exit "$work/first"
[ "$(cat "$work/first/rc")" = 0 ] || fail "exit code $(cat "$work/first/rc"), expected 0"
cmp -s "$work/first/SETUP.DAT" <(lines LPT2 COLOR 2 YES 1 SINGLE) || fail "saved file"
[ -z "$(tm capture-pane -p -t e2e | tr -d ' \n')" ] || fail "the screen is not left cleared"

# 2. Esc after changes leaves the file as it was.
start "$work/first"
wait_for "READING FILE..." 5
wait_for "1) Printer Port ------------------------> LPT2" 5
tm send-keys -t e2e 3 4
wait_for "4) Default WIDTH -----------------------> DOUBLE" 5
tm send-keys -t e2e Escape
wait_exit "$work/first"
[ "$(cat "$work/first/rc")" = 0 ] || fail "exit code $(cat "$work/first/rc") after Esc, expected 0"
cmp -s "$work/first/SETUP.DAT" <(lines LPT2 COLOR 2 YES 1 SINGLE) || fail "Esc changed the file"

# 3. A number line that cannot be read: a report after the terminal is
#    given back, a non-zero exit code, the file untouched.
mkdir "$work/bad"
lines LPT1 COLOR abc YES 1 SINGLE > "$work/bad/SETUP.DAT"
start "$work/bad"
wait_exit "$work/bad"
[ "$(cat "$work/bad/rc")" != 0 ] || fail "exit code 0 for an unreadable number line"
wait_for 'setup: SETUP.DAT, line 3 (port number): invalid numeric format: found "abc"' 5
screen_text | grep -qF "SET-UP" && fail "the last screen was left on the normal screen"
cmp -s "$work/bad/SETUP.DAT" <(lines LPT1 COLOR abc YES 1 SINGLE) || fail "the bad file was changed"
echo "e2e setup: ok"
