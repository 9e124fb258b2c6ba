# Shared by the end-to-end scripts: a program run in tmux at 80 x 25 on a
# tmux server of its own per run, with waits on what the pane shows.
# Source it after `set -euo pipefail`; it sets $work (removed on exit).
work=$(mktemp -d)
run=0
socket="pronset-e2e-$$-$run"
label=""  # said with every failure, e.g. the TERM of the run
tm() { tmux -L "$socket" "$@"; }
cleanup() { tm kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

fail() {
  echo "FAIL${label:+ ($label)}: $*" >&2
  echo "--- screen ---" >&2
  tm capture-pane -p -t e2e 2>/dev/null >&2 || true
  exit 1
}

screen_text() { tm capture-pane -p -t e2e; }
row() { screen_text | sed -n "${1}p"; }

# Waits until the pane shows a text (fixed string), up to $2 seconds.
wait_for() {
  local text=$1 limit=${2:-20} i
  for ((i = 0; i < limit * 10; i++)); do
    screen_text 2>/dev/null | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  fail "did not see: $text"
}

# Waits until row $1 shows a text, up to 10 seconds.
wait_row() {
  local r=$1 text=$2 i
  for ((i = 0; i < 100; i++)); do
    row "$r" 2>/dev/null | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  fail "row $r did not show: $text"
}

# Waits until the program run in directory $1 has ended, up to 20 seconds.
wait_exit() {
  local i
  for ((i = 0; i < 200; i++)); do
    [ -s "$1/rc" ] && return 0
    sleep 0.1
  done
  fail "the program did not end"
}

# run_in DIR TERM BINARY [ROWS]: starts BINARY in DIR under TERM on a fresh
# tmux server, in a terminal of 80 columns and ROWS rows (default 25); its
# exit code lands in DIR/rc and the pane stays open so the last screen can
# be read.
run_in() {
  tm kill-server 2>/dev/null || true
  run=$((run + 1))
  socket="pronset-e2e-$$-$run"
  rm -f "$1/rc"
  tm -f /dev/null new-session -d -s e2e -x 80 -y "${4:-25}" \
    "cd '$1' && TERM=$2 '$3'; echo \$? > rc; sleep 60"
}

# shell_in DIR TERM: starts an interactive shell in DIR under TERM on a fresh
# tmux server, with the prompt "shell> "; run_shell COMMAND types a command line
# into it. The exit code of the last command lands in DIR/rc, and the pid
# of a program started with `exec` through run_shell_program in DIR/pid.
shell_in() {
  tm kill-server 2>/dev/null || true
  run=$((run + 1))
  socket="pronset-e2e-$$-$run"
  rm -f "$1/rc" "$1/pid"
  tm -f /dev/null new-session -d -s e2e -x 80 -y 25 "cd '$1' && env TERM=$2 PS1='shell> ' ENV= sh -i"
  wait_for 'shell>' 5
}
run_shell() {
  tm send-keys -t e2e -l "$1"
  tm send-keys -t e2e Enter
}
# run_shell_program BINARY: the program in the shell's terminal, its pid
# in ./pid and its exit code in ./rc.
run_shell_program() {
  run_shell "(sh -c 'echo \$\$ > pid; exec \"$1\"'; echo \$? > rc)"
}

# From the main menu: print all through the print menu (P, A, A, Enter at
# the confirmation), then waits until the main menu is back; with a text,
# waits for it first, as the job shows it.
print_all() {
  tm send-keys -t e2e p
  wait_for "ESC=Main  P)rint Current  S)end Label List To Printer  A)ll From ? To ?" 5
  tm send-keys -t e2e A
  wait_for "ESC=Main     A)ll Labels Shown On Display     F)rom ? To ?" 5
  tm send-keys -t e2e A
  wait_for "CONFIRM PRINT (Y/n)?" 5
  tm send-keys -t e2e Enter
  [ -z "${1:-}" ] || wait_for "$1" 5
  wait_for "M A I N" 15
}
