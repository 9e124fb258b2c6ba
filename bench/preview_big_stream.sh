#!/usr/bin/env bash
# Times the real pronset4-preview on the whole print-all stream (899 label
# files at 200 copies, one a row: about 34 MB, 16,346 pages) into PDF, and
# on label stock, on its first 200 pages into PNG at 150 dpi, and on one
# page at 720 and 1200 dpi (the memory a large picture takes), with
# /usr/bin/time -v.
#   bench/preview_big_stream.sh BUILD_DIR   (configured with -DPRONSET_BENCH=ON)
set -euo pipefail
build=${1:-build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/print_all_stream" "$work/ALL.PRN"
echo "stream: $(stat -c %s "$work/ALL.PRN") bytes"
measure() {
  /usr/bin/time -v "$@" 2>"$work/time.txt" || { cat "$work/time.txt"; exit 1; }
  grep -E "Elapsed|User time|Maximum resident" "$work/time.txt"
}
echo "== PDF, every page"
measure "$build/pronset4-preview" "$work/ALL.PRN" -o "$work/ALL.pdf"
echo "pages: $(grep -ao '/Count [0-9]*' "$work/ALL.pdf" | head -1)"
echo "== PNG at 150 dpi, pages 1-200 (the whole stream is still read)"
measure "$build/pronset4-preview" "$work/ALL.PRN" --png "$work/png" --pages 1-200
echo "pictures: $(ls "$work/png" | wc -l)"
echo "== PDF on label stock (--stock 3.5x15/16), every page"
measure "$build/pronset4-preview" "$work/ALL.PRN" --stock 3.5x15/16 -o "$work/STOCK.pdf"
for dpi in 720 1200; do
  echo "== PNG at $dpi dpi, page 1"
  rm -rf "$work/big"
  head -c 20000 "$work/ALL.PRN" >"$work/ONE.PRN"
  measure "$build/pronset4-preview" "$work/ONE.PRN" --png "$work/big" --dpi "$dpi" --pages 1
done
