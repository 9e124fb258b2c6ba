#!/usr/bin/env bash
# The include check on a small tree of its own: it passes the includes a
# folder's INCLUDES allows, and fails any other one or a folder without
# INCLUDES, naming the file and the line.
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
echo "include check: ok"
