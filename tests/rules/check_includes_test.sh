#!/usr/bin/env bash
# The include check on a small tree of its own: it passes the includes a
# folder's INCLUDES allows, and fails any other one, a folder without
# INCLUDES, a cycle between folders and a system header above the host
# layer, naming the file and the line.
#   usage: check_includes_test.sh path/to/check_includes.sh
set -euo pipefail
check=$(realpath "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$tree/src/low" "$tree/src/high"
printf '# the bottom\n' >"$tree/src/low/INCLUDES"
printf 'low  # it stands on low\n' >"$tree/src/high/INCLUDES"
printf '#include <vector>\n#include "low/a.h"\n#include "beside.h"\n#include "other/x.h"\n' >"$tree/src/low/a.h"
printf '#include "high/b.h"\n#include "low/a.h"\n' >"$tree/src/high/b.cpp"
"$check" "$tree/src" >/dev/null 2>&1 || fail "allowed includes were rejected"

printf '#include "low/a.h"\n  #  include "high/b.h"\n' >"$tree/src/low/c.cpp"
out=$("$check" "$tree/src" 2>&1) && fail "an upward include passed"
grep -q 'src/low/c.cpp:2: includes "high/b.h"' <<<"$out" || fail "not named with its line: $out"
[ "$(grep -c includes <<<"$out")" -eq 1 ] || fail "more than the one wrong include reported: $out"
rm "$tree/src/low/c.cpp"

mkdir "$tree/src/loose"
out=$("$check" "$tree/src" 2>&1) && fail "a folder without INCLUDES passed"
grep -q "src/loose: no INCLUDES" <<<"$out" || fail "the folder without INCLUDES not named: $out"
rmdir "$tree/src/loose"

mkdir -p "$tree/src/host"
printf '# the system\n' >"$tree/src/host/INCLUDES"
printf '#include <unistd.h>\n#include <sys/stat.h>\n' >"$tree/src/host/io.cpp"
printf '#include <string>\n#include <csignal>\n' >"$tree/src/high/d.cpp"
out=$("$check" "$tree/src" 2>&1) && fail "a signal header above the host layer passed"
grep -q 'src/high/d.cpp:2: includes a system header (csignal)' <<<"$out" || fail "system header not named: $out"
grep -q 'host/io.cpp' <<<"$out" && fail "the host layer's system headers were rejected: $out"
rm "$tree/src/high/d.cpp"
"$check" "$tree/src" >/dev/null 2>&1 || fail "the host layer's system headers were rejected"

printf 'high  # and back again\n' >"$tree/src/low/INCLUDES"
out=$("$check" "$tree/src" 2>&1) && fail "a cycle between folders passed"
grep -q 'cycle between folders: .*high' <<<"$out" && grep -q 'cycle between folders: .*low' <<<"$out" ||
  fail "the folders of the cycle not named: $out"
echo "include check: ok"
