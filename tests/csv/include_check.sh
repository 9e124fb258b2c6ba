#!/usr/bin/env bash
# pronset4-csv and the label-file piece include only the host layer, the
# label-file piece and themselves: never the screens of the label program.
#   usage: include_check.sh path/to/src
set -euo pipefail
src=$1
status=0
check() {
  local folder=$1 allowed=$2
  while IFS= read -r line; do
    echo "$folder includes outside $allowed: $line" >&2
    status=1
  done < <(grep -Hn '^#include "' "$src/$folder"/*.h "$src/$folder"/*.cpp | grep -Ev "#include \"($allowed)/")
}
check csv 'csv|host|labelfile'
check labelfile 'host|labelfile'
exit $status
