#!/usr/bin/env bash
# Removes what an install put in place: every file the install manifest
# lists (under $DESTDIR when it is set), then the folders of this suite's
# own that are left empty.
#   usage: uninstall.sh MANIFEST
set -euo pipefail
manifest=$1
if [ ! -f "$manifest" ]; then
  echo "uninstall: no record of an install ($manifest); run make install first" >&2
  exit 1
fi
dirs=()
while IFS= read -r path || [ -n "$path" ]; do
  [ -n "$path" ] || continue
  target="${DESTDIR:-}$path"
  if [ -e "$target" ] || [ -L "$target" ]; then
    rm -f -- "$target"
    echo "Removed: $target"
  fi
  case "$path" in
    */share/pronset4/* | */share/doc/pronset4/*) dirs+=("$(dirname "$target")") ;;
  esac
done <"$manifest"
# The suite's own folders, deepest first; never a folder that holds anything else.
for dir in $(printf '%s\n' "${dirs[@]}" | sort -u -r); do
  rmdir -- "$dir" 2>/dev/null || true
  case "$dir" in */share/pronset4/demo) rmdir -- "$(dirname "$dir")" 2>/dev/null || true ;; esac
done
rm -f -- "$manifest"
