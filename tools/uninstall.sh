#!/usr/bin/env bash
# Removes what install.sh put in place, from the list it keeps with the
# installed documentation: every file it lists (under $DESTDIR when it is
# set), then the folders the install made, deepest first, each only when it
# is empty; a folder that was there before the install is never removed.
#   usage: uninstall.sh LIST
set -euo pipefail
list=$1
if [ ! -f "$list" ]; then
  echo "uninstall: no record of an install ($list); run make install first" >&2
  exit 1
fi
dest=${DESTDIR:-}
dirs=()
while IFS= read -r path || [ -n "$path" ]; do
  [ -n "$path" ] || continue
  if [[ $path == */ ]]; then
    dirs+=("${path%/}")
    continue
  fi
  target="$dest$path"
  if [ -e "$target" ] || [ -L "$target" ]; then
    rm -f -- "$target"
    echo "Removed: $target"
  fi
done <"$list"
rm -f -- "$list"
# Deepest first, so a folder is empty once the folders in it are gone.
while IFS= read -r dir; do
  [ -n "$dir" ] || continue
  rmdir -- "$dest$dir" 2>/dev/null && echo "Removed: $dest$dir/" || true
done < <(printf '%s\n' "${dirs[@]}" | awk '{ print length($0) "\t" $0 }' | sort -rn | cut -f2-)
