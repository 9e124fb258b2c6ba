#!/usr/bin/env bash
# Printing through a private CUPS scheduler against writing a file: print
# all of 899 labels on a port bound to a raw queue (until the last byte is
# at the queue's printer, and from the end of print all to that byte), and
# a 100-page PDF of pronset4-preview sent as the companions send it.
#   bench/cups_print.sh BUILD_DIR   (configured with -DPRONSET_BENCH=ON)
set -euo pipefail
build=${1:-build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 550 labels at two copies, eleven labels a page: 100 pages of fanfold.
"$build/bench/print_all_stream" "$work/LABELS.PRN" 550 2
"$build/pronset4-preview" "$work/LABELS.PRN" -o "$work/labels.pdf"
echo "PDF: $(grep -ao '/Count [0-9]*' "$work/labels.pdf" | head -1 | cut -d' ' -f2) pages, $(stat -c %s "$work/labels.pdf") bytes"
PRONSET_BENCH_PDF="$work/labels.pdf" "$build/bench/cups_print_bench"
