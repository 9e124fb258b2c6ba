#!/usr/bin/env bash
# Installs the build into PREFIX (under $DESTDIR when it is set) and keeps,
# with the installed documentation, the list of what it put in place: every
# file, then every folder the install made that was not there before (with
# a trailing /), so that uninstall.sh needs no build folder and removes no
# folder that was there before.
#   usage: install.sh BUILD PREFIX
set -euo pipefail
build=$1
prefix=$2
dest=${DESTDIR:-}
list_name=share/doc/pronset4/installed-files.txt

# The files the install will write, from an install into a scratch folder.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR="$scratch" cmake --install "$build" --prefix "$prefix" >/dev/null
files=$(cd "$scratch" && find . -type f -o -type l | sed 's|^\.||' | sort)

# The folders above them that do not exist yet.
made=()
while IFS= read -r dir; do
  [ -n "$dir" ] && [ ! -e "$dest$dir" ] && made+=("$dir/")
done < <(for f in $files "$prefix/$list_name"; do
  d=$(dirname "$f")
  while [ "$d" != "/" ] && [ "$d" != "." ]; do
    echo "$d"
    d=$(dirname "$d")
  done
done | sort -u)

DESTDIR="$dest" cmake --install "$build" --prefix "$prefix"
list="$dest$prefix/$list_name"
mkdir -p "$(dirname "$list")"
{
  printf '%s\n' $files
  [ ${#made[@]} -eq 0 ] || printf '%s\n' "${made[@]}"
} >"$list"
echo "The list of installed files: $list"
