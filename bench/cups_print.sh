#!/usr/bin/env bash
# Printing through a private CUPS scheduler against writing a file: print
# all of 899 labels on a port bound to a raw queue (until the last byte is
# at the queue's printer, and from the end of print all to that byte), and
# a 100-page PDF of pronset4-preview sent as the companions send it; then
# the real companions: pronset4-preview --print and pronset4-sheets --print
# of 100 pages, from the start of the program until the PDF's last byte is
# at the printer, against the same run writing the PDF to a file (-o).
#   bench/cups_print.sh BUILD_DIR [RUNS]   (configured with -DPRONSET_BENCH=ON)
set -euo pipefail
build=${1:-build-bench}
runs=${2:-5}
work=$(mktemp -d)
cupsd_pid=
stop() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
# 550 labels at two copies, eleven labels a page: 100 pages of fanfold.
"$build/bench/print_all_stream" "$work/LABELS.PRN" 550 2
"$build/pronset4-preview" "$work/LABELS.PRN" -o "$work/labels.pdf"
pages() { grep -ao '/Count [0-9]*' "$1" | head -1 | cut -d' ' -f2; }
echo "PDF: $(pages "$work/labels.pdf") pages, $(stat -c %s "$work/labels.pdf") bytes"
PRONSET_BENCH_PDF="$work/labels.pdf" "$build/bench/cups_print_bench"

# The real programs, on a scheduler of their own: a raw queue whose printer
# writes each job it receives to Bench-N.job, whole when it appears.
mkdir "$work/cups" "$work/labels"
"$build/tests/cups/private_cupsd" "$work/cups" Bench &
cupsd_pid=$!
for ((i = 0; i < 200; i++)); do [ -s "$work/cups/server" ] && break; sleep 0.1; done
CUPS_SERVER=$(cat "$work/cups/server")
export CUPS_SERVER
# 140 label files at 15 copies onto Avery L7160 (21 a sheet): 100 pages.
for ((i = 1; i <= 140; i++)); do
  printf 'Label %03d\r\n14 Orchard Lane\r\nLittle Hampton\r\nWestshire  WS4 7QT\r\n \r\n' "$i" >"$work/labels/L$i.LAB"
done
now() { date +%s.%N; }
jobs=0
# Prints the mean seconds of RUNS runs of "$@" until the queue's next job is whole.
time_print() {
  local total=0 start
  for ((r = 0; r < runs; r++)); do
    start=$(now)
    "$@" >/dev/null
    jobs=$((jobs + 1))
    while [ ! -e "$work/cups/Bench-$jobs.job" ]; do sleep 0.005; done
    total=$(awk -v t="$total" -v s="$start" -v e="$(now)" 'BEGIN { print t + e - s }')
  done
  awk -v t="$total" -v n="$runs" 'BEGIN { printf "%.3f", t / n }'
}
time_file() {
  local total=0 start
  for ((r = 0; r < runs; r++)); do
    start=$(now)
    "$@" >/dev/null
    total=$(awk -v t="$total" -v s="$start" -v e="$(now)" 'BEGIN { print t + e - s }')
  done
  awk -v t="$total" -v n="$runs" 'BEGIN { printf "%.3f", t / n }'
}
preview_print=$(time_print "$build/pronset4-preview" --print Bench "$work/LABELS.PRN")
preview_file=$(time_file "$build/pronset4-preview" "$work/LABELS.PRN" -o "$work/file.pdf")
echo "pronset4-preview, $(pages "$work/file.pdf") pages: --print ${preview_print} s to the last byte at the printer, -o ${preview_file} s to the file ($runs runs each)"
sheets=(-d "$work/labels" -t L7160 --copies 15)
sheets_print=$(time_print "$build/pronset4-sheets" "${sheets[@]}" --print Bench)
sheets_file=$(time_file "$build/pronset4-sheets" "${sheets[@]}" -o "$work/sheets.pdf")
echo "pronset4-sheets, $(pages "$work/sheets.pdf") pages: --print ${sheets_print} s to the last byte at the printer, -o ${sheets_file} s to the file ($runs runs each)"
