#!/usr/bin/env bash
# --help (and -h) and --version of each program print and end with 0, or
# into a full output with 1 and one line on standard error; any other
# argument ends with 2 and one line on standard error; neither touches a
# file or the terminal (run here without one: standard input is not a tty).
#   usage: flags_e2e.sh program...
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done

for program in "${programs[@]}"; do
  name=$(basename "$program")
  dir="$work/$name"
  mkdir "$dir"
  cd "$dir"
  for flag in --help --version; do
    rc=0
    out=$("$program" "$flag" 2>"$work/err" </dev/null) || rc=$?
    [ "$rc" -eq 0 ] || fail "$name $flag: exit code $rc"
    [ -n "$out" ] || fail "$name $flag: printed nothing"
    [ ! -s "$work/err" ] || fail "$name $flag: wrote to standard error"
  done
  "$program" --help | head -1 | grep -q "^Usage: $name" || fail "$name --help: no usage line"
  [ "$("$program" -h)" = "$("$program" --help)" ] || fail "$name -h is not --help"
  # Into a full output the answer is lost: one line on standard error, exit 1.
  for flag in --help -h --version; do
    rc=0
    "$program" "$flag" >/dev/full 2>"$work/err" </dev/null || rc=$?
    [ "$rc" -eq 1 ] || fail "$name $flag >/dev/full: exit code $rc, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name $flag >/dev/full: not one line on standard error"
    grep -q "^$name: cannot write to standard output: " "$work/err" || fail "$name $flag >/dev/full: $(cat "$work/err")"
  done
  for args in "-x" "--no-such-option"; do
    rc=0
    # shellcheck disable=SC2086
    "$program" $args >"$work/out" 2>"$work/err" </dev/null || rc=$?
    [ "$rc" -eq 2 ] || fail "$name $args: exit code $rc, not 2"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name $args: not one line on standard error"
    [ ! -s "$work/out" ] || fail "$name $args: wrote to standard output"
  done
  [ -z "$(ls -A "$dir")" ] || fail "$name: left files: $(ls -A "$dir")"
  cd "$work"
done
echo "e2e flags: ok"
