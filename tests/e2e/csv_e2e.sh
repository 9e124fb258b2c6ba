#!/usr/bin/env bash
# Runs the real pronset4-csv: its command line, exit codes and files; then
# imports a list into an empty directory, starts pronset4 on it in tmux at
# 80 x 25, sees the names listed, prints all labels into a file port and
# finds every row's first line there.
#   usage: csv_e2e.sh path/to/pronset4-csv path/to/pronset4
set -euo pipefail
csv=$(realpath "$1")
binary=$(realpath "$2")
source "$(dirname "$0")/tmux_harness.sh"

# expect_exit CODE DIR ARGS...: runs pronset4-csv in DIR, stdout to DIR/../out, stderr to DIR/../err.
expect_exit() {
  local code=$1 dir=$2 rc=0
  shift 2
  (cd "$dir" && "$csv" "$@" >"$work/out" 2>"$work/err") || rc=$?
  [ "$rc" = "$code" ] || fail "pronset4-csv $* gave exit code $rc, expected $code: $(cat "$work/err")"
}
one_line_error() {
  [ "$(wc -l <"$work/err")" = 1 ] || fail "expected one line on standard error: $(cat "$work/err")"
  grep -qF -- "$1" "$work/err" || fail "the message does not say \"$1\": $(cat "$work/err")"
}
empty_dir() { [ -z "$(ls -A "$1")" ] || fail "$1 is not empty: $(ls -A "$1")"; }

# 1. --help and --version print to standard output, exit 0 and touch no file.
mkdir "$work/quiet"
expect_exit 0 "$work/quiet" --help
grep -qF "Usage: pronset4-csv import [OPTIONS] FILE.csv|FILE.vcf|-" "$work/out" || fail "--help text"
[ ! -s "$work/err" ] || fail "--help wrote to standard error"
expect_exit 0 "$work/quiet" import --version
[ "$(cat "$work/out")" = "pronset4-csv 4.85" ] || fail "--version: $(cat "$work/out")"
empty_dir "$work/quiet"

# 2. A wrong command line: exit code 2, one line.
expect_exit 2 "$work/quiet"
one_line_error "missing command"
expect_exit 2 "$work/quiet" import --frobnicate list.csv
one_line_error "unknown option --frobnicate"
expect_exit 2 "$work/quiet" export extra
one_line_error "export takes no file name"

# 3. Errors: exit code 1, one line naming the file, nothing written.
expect_exit 1 "$work/quiet" import missing.csv
one_line_error "missing.csv: cannot be read"
printf 'a,b\r\n"c,d\r\n' >"$work/bad.csv"
expect_exit 1 "$work/quiet" import "$work/bad.csv"
one_line_error "row 2: the quote opened on line 2 is not closed"
expect_exit 1 "$work/quiet" import /bin/ls
one_line_error "/bin/ls: not a text file: CSV or vCard expected"
empty_dir "$work/quiet"

# 4. The list: a header, a row without a company, a quoted line break, a
# name twice, text outside ASCII, an empty row.
mkdir "$work/labels"
printf 'PRINT\r\nCOLOR\r\n1\r\nYES\r\n1\r\nSINGLE\r\n' >"$work/labels/SETUP.DAT"
cat >"$work/list.csv" <<'LIST'
Name;Company;Street;Town;Post code
Mr John Smith;;1 High Street;Testville;TV1 2AB
Mrs Ann Jones;Jones & Co;"Flat 2
3 Low Road";Leeds;LS1 1AA
;;;;
Dr P. Green;Green Surgery;2 Park Lane;York;YO1 7HH
Mr John Smith;Smith Ltd;9 Mill Road;Hull;HU1 1AA
Herr Jürgen Müller;;Hauptstraße 1;Berlin;10115
LIST
# A header of address words: address labels, the postcode on its own line
# for Great Britain, the street's lines joined when the label is full.
expect_exit 0 "$work/labels" import --header --home-country GB --dry-run "$work/list.csv"
grep -qF "lines: Name | Company | Street | Post code + Town" "$work/err" || fail "the mapping: $(cat "$work/err")"
grep -qE "^3 +MRSANNJO.LAB +\|Mrs Ann Jones +\|$" "$work/out" || fail "the dry run's plan: $(cat "$work/out")"
[ "$(ls "$work/labels")" = SETUP.DAT ] || fail "the dry run wrote: $(ls "$work/labels")"
expect_exit 0 "$work/labels" import --home-country GB - <"$work/list.csv"
grep -qF "row 4: skipped: no text" "$work/err" || fail "the empty row: $(cat "$work/err")"
grep -qF "row 6: MRJOHNS2.LAB: name MRJOHNSM.LAB taken, named MRJOHNS2.LAB" "$work/err" || fail "the clash: $(cat "$work/err")"
grep -qF "5 labels written, 1 row skipped, 1 name changed; LABEL.DAT lists 5 labels" "$work/err" || fail "summary"
printf 'Mr John Smith\r\n1 High Street\r\nTestville\r\nTV1 2AB\r\n \r\n' | cmp -s - "$work/labels/MRJOHNSM.LAB" ||
  fail "MRJOHNSM.LAB: $(od -c "$work/labels/MRJOHNSM.LAB" | head -5)"
printf '6\r\n\r\nDRPGREEN.LAB\r\nHERRJ\x9aRG.LAB\r\nMRJOHNS2.LAB\r\nMRJOHNSM.LAB\r\nMRSANNJO.LAB\r\n' |
  cmp -s - "$work/labels/LABEL.DAT" || fail "LABEL.DAT: $(od -c "$work/labels/LABEL.DAT" | head -8)"
# Never overwriting without --replace: a second import (in a copy) adds
# numbered files; with --replace only a file under exactly the name a row
# asks for is replaced: the second Mr John Smith of the list is a new label.
cp -r "$work/labels" "$work/second"
expect_exit 0 "$work/second" import "$work/list.csv" --header --lines 1 --name Name
cmp -s "$work/labels/MRJOHNSM.LAB" "$work/second/MRJOHNSM.LAB" || fail "MRJOHNSM.LAB was overwritten"
printf 'Mr John Smith\r\n \r\n \r\n \r\n \r\n' | cmp -s - "$work/second/MRJOHNS3.LAB" ||
  fail "the second import did not number its names: $(ls "$work/second")"
cp "$work/labels/MRJOHNSM.LAB" "$work/smith.kept"
echo "changed by hand" >"$work/labels/MRJOHNSM.LAB"
expect_exit 0 "$work/labels" import --home-country GB "$work/list.csv" --replace
[ "$(ls "$work/labels" | grep -c '\.LAB$')" = 6 ] || fail "--replace: $(ls "$work/labels")"
grep -qF "row 6: MRJOHNS3.LAB: name MRJOHNSM.LAB taken, named MRJOHNS3.LAB" "$work/err" || fail "$(cat "$work/err")"
cmp -s "$work/smith.kept" "$work/labels/MRJOHNSM.LAB" || fail "--replace did not replace MRJOHNSM.LAB"

# 5. The export: the header, the labels in the label program's order, CR LF.
expect_exit 1 "$work/labels" export -o label.dat
one_line_error "label.dat: is one of the label program's own files; nothing written"
# The suite's rule for output files: no program, directory, read-only file
# or the printer file SETUP.DAT names (PRINT here, there or not yet).
printf '#!/bin/sh\n' >"$work/tool" && chmod 755 "$work/tool"
printf 'kept\n' >"$work/readonly.csv" && chmod 444 "$work/readonly.csv"
for target in "$work/tool:is a program" "$work/readonly.csv:is read-only" "$work:is a directory" \
  "PRINT:the printer file SETUP.DAT names" "print:the printer file SETUP.DAT names"; do
  expect_exit 1 "$work/labels" export -o "${target%%:*}"
  one_line_error "${target%%:*}: ${target#*:}; nothing written"
done
[ "$(cat "$work/tool")" = '#!/bin/sh' ] && [ "$(cat "$work/readonly.csv")" = kept ] || fail "a refused target changed"
[ ! -e "$work/labels/PRINT" ] || fail "the export made the printer file"
expect_exit 0 "$work/labels" export -o -
head -c 36 "$work/out" | cmp -s - <(printf 'name,line1,line2,line3,line4,line5\r\n') || fail "-o - is standard output"
expect_exit 0 "$work/labels" export -o "$work/export.csv"
head -c 36 "$work/export.csv" | cmp -s - <(printf 'name,line1,line2,line3,line4,line5\r\n') || fail "the export's header"
grep -qF 'MRSANNJO,Mrs Ann Jones,Jones & Co,"Flat 2, 3 Low Road",Leeds,LS1 1AA' "$work/export.csv" || fail "export row"
grep -qF 'HERRJÜRG,Herr Jürgen Müller,Hauptstraße 1,Berlin,10115,' "$work/export.csv" || fail "export in UTF-8"
mkdir "$work/again"
expect_exit 0 "$work/again" import --keep-empty "$work/export.csv"
for f in "$work/labels"/*.LAB "$work/labels/LABEL.DAT"; do
  cmp -s "$f" "$work/again/$(basename "$f")" || fail "the round trip changed $(basename "$f")"
done

# 6. pronset4 on the imported labels: listed, then printed all into PRINT.
run_in "$work/labels" screen-256color "$binary"
wait_for "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
screen=$(screen_text)
expected_rows=("DRPGREEN.LAB" "HERRJÜRG.LAB" "MRJOHNS2.LAB" "MRJOHNS3.LAB" "MRJOHNSM.LAB" "MRSANNJO.LAB")
for i in "${!expected_rows[@]}"; do
  echo "$screen" | sed -n "$((i + 4))p" | cut -c42- | grep -qx "${expected_rows[$i]}" ||
    fail "row $((i + 4)) of the list does not show ${expected_rows[$i]}"
done
tm send-keys -t e2e Enter
wait_for "A)nother Name   N)ew Label   T)urn Page(s)   S)orting   BYPASS (ESC)" 5
tm send-keys -t e2e Escape
wait_for "M A I N" 5
print_all
for first in "Mr John Smith" "Mrs Ann Jones" "Dr P. Green" $'Herr J\x81rgen M\x81ller'; do
  grep -qaF -- "$first" "$work/labels/PRINT" || fail "print all did not print \"$first\": $(od -c "$work/labels/PRINT" | head)"
done
[ "$(grep -caF "Mr John Smith" "$work/labels/PRINT")" = 3 ] || fail "the three Smith labels are printed"
grep -qaF "Flat 2, 3 Low Road" "$work/labels/PRINT" || fail "the street's two lines joined on a full label"
tm send-keys -t e2e Escape
wait_for "CONFIRM EXIT (y/N)?" 5
tm send-keys -t e2e Y
wait_exit "$work/labels"
[ "$(cat "$work/labels/rc")" = 0 ] || fail "pronset4 exit code $(cat "$work/labels/rc")"
echo "e2e pronset4-csv: ok"
