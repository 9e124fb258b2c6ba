#!/usr/bin/env bash
# Every manual page (commands and file formats) renders with groff without a single warning.
#   usage: man_pages.sh MAN_DIR
set -euo pipefail
status=0
for page in "$1"/*.1 "$1"/*.5; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "FAIL: $page:" >&2
    echo "$warnings" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "manual pages: ok"
exit "$status"
