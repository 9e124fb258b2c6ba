#!/usr/bin/env bash
# pronset4 with its port bound to a sheet printer: the current label, print
# all and a range laid onto Avery L7160 sheets, first into the PDF file
# labels.pdf of the working directory, then as PDF jobs to a queue of a
# private CUPS scheduler, continuing on the next free label; the cell of
# each label's first line is read back from the PDF with pdftotext -bbox.
#   usage: sheet_printer_e2e.sh PRONSET4 PRIVATE_CUPSD DEMO_DIR
set -euo pipefail
pronset4=$1 private_cupsd=$2 demo=$3
source "$(dirname "$0")/tmux_harness.sh"

mkdir "$work/cups"
"$private_cupsd" "$work/cups" Laser &
cupsd_pid=$!
stop_cups() { kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null || true; }
trap 'stop_cups; cleanup' EXIT
for ((i = 0; i < 200; i++)); do [ -s "$work/cups/server" ] && break; sleep 0.1; done
[ -s "$work/cups/server" ] || fail "the private scheduler did not start"
CUPS_SERVER=$(cat "$work/cups/server")
export CUPS_SERVER
export HOME="$work" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/pronset4"
ports="$XDG_CONFIG_HOME/pronset4/ports"

# The cell of Avery L7160 (3 x 7 labels of 63.5 x 38.1 mm, the first at
# 7.2, 15.15 mm, pitch 66.04 x 38.1 mm) where the first word WORD of PDF
# starts, as "page:cell" (cells from 1, across then down), or "none".
cell_of() {
  pdftotext -bbox "$1" - | awk -v word="$2" '
    /<page / { page++ }
    index($0, ">" word "</word>") && !found {
      match($0, /xMin="[0-9.]+"/); x = substr($0, RSTART + 6, RLENGTH - 7) * 25.4 / 72
      match($0, /yMin="[0-9.]+"/); y = substr($0, RSTART + 6, RLENGTH - 7) * 25.4 / 72
      col = int((x - 7.2) / 66.04); row = int((y - 15.15) / 38.1)
      inside = x >= 7.2 && y >= 15.15 && x - 7.2 - col * 66.04 <= 63.5 && col < 3 && row < 7
      found = 1
      print inside ? page ":" row * 3 + col + 1 : "none"
    }
    END { if (!found) print "none" }'
}
# expect_cells PDF WORD PAGE:CELL ...: each label's first word in its cell.
expect_cells() {
  local pdf=$1
  shift
  while [ $# -gt 0 ]; do
    local got
    got=$(cell_of "$pdf" "$1")
    [ "$got" = "$2" ] || fail "\"$1\" of $(basename "$pdf") is in $got, expected $2"
    shift 2
  done
}

start_in() {
  cp -r "$demo" "$1"
  run_in "$1" xterm-256color "$pronset4"
  wait_for "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
  tm send-keys -t e2e smith Enter
  wait_for "M A I N" 10
  wait_for "Mr John Smith" 2
}
print_current() {
  tm send-keys -t e2e p
  wait_for "ESC=Main  P)rint Current  S)end Label List To Printer  A)ll From ? To ?" 5
  tm send-keys -t e2e P
  wait_for "CONFIRM PRINT (Y/n)?" 5
  tm send-keys -t e2e Enter
  wait_for "Setting / Printing Label..." 5
  wait_for "M A I N" 15
}
print_range() {
  tm send-keys -t e2e p
  wait_for "ESC=Main  P)rint Current  S)end Label List To Printer  A)ll From ? To ?" 5
  tm send-keys -t e2e A
  wait_for "ESC=Main     A)ll Labels Shown On Display     F)rom ? To ?" 5
  tm send-keys -t e2e F
  wait_for "Print From Label:" 5
  tm send-keys -t e2e "$1" Enter
  wait_for "Print To Label:" 5
  tm send-keys -t e2e "$2" Enter
  wait_for "CONFIRM PRINT (Y/n)?" 5
  tm send-keys -t e2e Enter
  wait_for "Printing From" 5
  wait_for "M A I N" 15
}

# 1. Into labels.pdf of the working directory, replaced at each job.
printf 'PRINT = sheets:L7160 file:labels.pdf\n' >"$ports"
cp -r "$demo" "$work/report"
out=$(cd "$work/report" && "$pronset4" --ports) || fail "--ports failed: $out"
grep -qxF "PRINT (SETUP.DAT): sheets of Avery L7160 (A4, 21 labels), PDF file $work/report/labels.pdf ($ports line 1)" \
  <<<"$out" || fail "--ports said: $out"

printf 'PRINT = sheets:NoSuchSheet file:labels.pdf\n' >"$ports"
set +e
out=$(cd "$work/report" && "$pronset4" --ports)
rc=$?
set -e
[ "$rc" = 1 ] || fail "--ports exited $rc for an unknown template, expected 1"
grep -q "^PRINT (SETUP.DAT): nothing: unknown template 'NoSuchSheet'" <<<"$out" || fail "--ports said: $out"
printf 'PRINT = sheets:L7160 file:labels.pdf\n' >"$ports"

start_in "$work/file"
print_current
pdf="$work/file/labels.pdf"
[ -s "$pdf" ] || fail "print current wrote no labels.pdf"
expect_cells "$pdf" Mr 1:1
cp "$pdf" "$work/current.pdf"
print_all "Printing All Labels"
expect_cells "$pdf" Brown 1:1 Dr 1:2 Mrs 1:3 Mr 1:4
cp "$pdf" "$work/all.pdf"
print_range green k
expect_cells "$pdf" Dr 1:1 Mrs 1:2
[ "$(cell_of "$pdf" Brown)" = none ] || fail "the range's PDF still holds print all's labels"
[ "$(pdfinfo "$pdf" | awk '/^Page size/ { print $3 "x" $5 }')" = "595.276x841.89" ] || fail "labels.pdf is not A4"
[ ! -e "$work/file/PRINT" ] || fail "the bound port wrote its plain file too"
[ ! -e "$work/file/NEXTLABL.DAT" ] || fail "a port without continue remembered a label"

# 2. As PDF jobs to the queue Laser, each job from the next free label.
printf 'PRINT = sheets:L7160 cups:Laser continue\n' >"$ports"
start_in "$work/queue"
print_current
print_all "Printing All Labels"
print_range green k
for ((i = 0; i < 100; i++)); do [ -e "$work/cups/Laser-3.job" ] && break; sleep 0.1; done
[ -e "$work/cups/Laser-3.job" ] || fail "the queue's printer did not receive three jobs"
head -c 5 "$work/cups/Laser-1.job" | grep -q '%PDF-' || fail "the job is not a PDF"
expect_cells "$work/cups/Laser-1.job" Mr 1:1
expect_cells "$work/cups/Laser-2.job" Brown 1:2 Dr 1:3 Mrs 1:4 Mr 1:5
expect_cells "$work/cups/Laser-3.job" Dr 1:6 Mrs 1:7
[ "$(cat "$work/queue/NEXTLABL.DAT")" = "averyl7160 cups:Laser 8" ] || fail "NEXTLABL.DAT: $(cat "$work/queue/NEXTLABL.DAT")"
lpstat -W completed -o Laser | grep -q . || fail "lpstat shows no completed job on Laser"

# 3. A stopped queue: the program's own message, nothing sent.
cupsdisable Laser
print_all "ERROR: Check Printer - PRINT"
cupsenable Laser
sleep 0.5
[ ! -e "$work/cups/Laser-4.job" ] || fail "a job went through a stopped queue"
[ "$(cat "$work/queue/NEXTLABL.DAT")" = "averyl7160 cups:Laser 8" ] || fail "a job not printed moved the next label"
echo "sheet printer: ok"
