#!/usr/bin/env bash
# pronset4 with its port bound to a queue of a private CUPS scheduler:
# --ports reports the bindings and the queue's state, and print all in tmux
# reaches the queue's printer as one job, byte for byte what the same run
# writes to the unbound port's plain file.
#   usage: cups_ports_e2e.sh PRONSET4 PRIVATE_CUPSD DEMO_DIR
set -euo pipefail
pronset4=$1 private_cupsd=$2 demo=$3
source "$(dirname "$0")/tmux_harness.sh"

mkdir "$work/cups"
"$private_cupsd" "$work/cups" Labels Office &
cupsd_pid=$!
stop_cups() { kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null || true; }
trap 'stop_cups; cleanup' EXIT
for ((i = 0; i < 200; i++)); do [ -s "$work/cups/server" ] && break; sleep 0.1; done
[ -s "$work/cups/server" ] || fail "the private scheduler did not start"
CUPS_SERVER=$(cat "$work/cups/server")
export CUPS_SERVER
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/pronset4"
ports="$XDG_CONFIG_HOME/pronset4/ports"

# 1. --ports: each name in the file and SETUP.DAT's (the demo's PRINT).
cp -r "$demo" "$work/report"
printf '# the label printer\nPRINT = cups:Labels\nLPT2 = cups:\nCOM1 = lp0\n' >"$ports"
report() { (cd "$work/report" && "$pronset4" --ports); }
set +e
out=$(report)
rc=$?
set -e
[ "$rc" = 1 ] || fail "--ports exited $rc with a faulty line, expected 1"
expect() { grep -qxF -- "$1" <<<"$out" || fail "--ports did not say: $1
--- it said ---
$out"; }
expect "ports file: $ports"
expect "PRINT (SETUP.DAT): CUPS queue \"Labels\", idle, accepting jobs: ready ($ports line 2)"
expect "LPT2: the default CUPS queue (\"Labels\"), idle, accepting jobs: ready ($ports line 3)"
expect "COM1: nothing: \"lp0\" is not cups:QUEUE, cups: or sheets:TEMPLATE ... ($ports line 4)"
cupsdisable Labels
out=$(report || true)
expect "PRINT (SETUP.DAT): CUPS queue \"Labels\", stopped, accepting jobs, paused: not ready ($ports line 2)"
cupsenable Labels
printf 'PRINT = cups:Labels\n' >"$ports"
out=$(report) || fail "--ports exited non-zero with a sound file: $out"
[ ! -e "$work/report/PRINT" ] || fail "--ports opened the port's file"
# Unbound, the demo's port is its plain file, and LPT1 its devices.
printf 'LPT2 = cups:Office\n' >"$ports"
out=$(report)
expect "PRINT (SETUP.DAT): plain file $work/report/PRINT"
expect "LPT2: CUPS queue \"Office\", idle, accepting jobs: ready ($ports line 1)"
printf 'LPT1\r\nCOLOR\r\n1\r\nYES\r\n1\r\nSINGLE\r\n' >"$work/report/SETUP.DAT"
out=$(report)
grep -q '^LPT1 (SETUP.DAT): device /dev/lp0.*, else /dev/usb/lp0' <<<"$out" || fail "--ports on LPT1 said: $out"
[ ! -e "$work/report/PRINT" ] || fail "--ports opened the port's file"

# 2. Print all to the plain file PRINT (no ports file), then to the queue.
rm "$ports"
cp -r "$demo" "$work/file"
run_in "$work/file" xterm-256color "$pronset4"
wait_for "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
tm send-keys -t e2e Enter
tm send-keys -t e2e Escape
wait_for "M A I N" 5
print_all "Printing All Labels"
[ -s "$work/file/PRINT" ] || fail "print all wrote nothing to the file PRINT"

printf 'PRINT = cups:Labels\n' >"$ports"
cp -r "$demo" "$work/queue"
run_in "$work/queue" xterm-256color "$pronset4"
wait_for "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
tm send-keys -t e2e Enter
tm send-keys -t e2e Escape
wait_for "M A I N" 5
print_all "Printing All Labels"
for ((i = 0; i < 100; i++)); do [ -e "$work/cups/Labels-1.job" ] && break; sleep 0.1; done
[ -e "$work/cups/Labels-1.job" ] || fail "no job reached the queue's printer"
cmp "$work/file/PRINT" "$work/cups/Labels-1.job" || fail "the job's bytes differ from the file's"
[ ! -s "$work/queue/PRINT" ] || fail "the bound port wrote its plain file too"
sleep 0.5
[ ! -e "$work/cups/Labels-2.job" ] || fail "print all made more than one job"

# 3. A stopped queue: print all ends with the printer error, nothing arrives.
cupsdisable Labels
print_all "ERROR: Check Printer - PRINT"
cupsenable Labels
sleep 0.5
[ ! -e "$work/cups/Labels-2.job" ] || fail "a job went through a stopped queue"
echo "cups ports: ok"
