#!/usr/bin/env bash
# The layers of src/ as a rule the suite enforces: each folder's INCLUDES
# file names the other folders of src/ its files may include, one a line
# (# starts a comment). Any other include of a project header fails,
# naming the file and the line. The folders the INCLUDES files allow must
# form no cycle, and only the host layer and the render library include
# the system's own headers (POSIX, signals, ncurses, CUPS).
#   usage: check_includes.sh SRC_DIR
set -euo pipefail
src=$(realpath "$1")
status=0
# The layers that stand on the system itself.
system_layers=" host render "
system_headers='unistd\.h|fcntl\.h|sys/[^>]+|signal\.h|csignal|dirent\.h|poll\.h|termios\.h|pwd\.h|spawn\.h|glob\.h|pthread\.h|ncurses[^>]*|curses\.h|term\.h|cups/[^>]+'
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  rules="$dir/INCLUDES"
  if [ ! -f "$rules" ]; then
    echo "src/$folder: no INCLUDES file says which folders it may include" >&2
    status=1
    continue
  fi
  allowed=" $folder $(sed -e 's/#.*//' "$rules" | tr -s ' \n' ' ') "
  for used in $allowed; do echo "$folder $used" >>"$edges"; done
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/^[^"]*"([^"]+)".*/\1/' <<<"${rest#*:}")
    used=${target%%/*}
    [ "$used" = "$target" ] && continue  # a header beside the file
    [ -d "$src/$used" ] || continue       # not a folder of src/
    case "$allowed" in *" $used "*) continue ;; esac
    echo "src/${file#"$src"/}:$line: includes \"$target\", but src/$folder may include only:$(sed -e 's/#.*//' "$rules" | tr -s ' \n' ' ')" >&2
    status=1
  done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir"*.h "$dir"*.cpp 2>/dev/null || true)
  case "$system_layers" in *" $folder "*) continue ;; esac
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    echo "src/${file#"$src"/}:${rest%%:*}: includes a system header ($(sed -E 's/.*<([^>]+)>.*/\1/' <<<"${rest#*:}")), which only the host layer and the render library may" >&2
    status=1
  done < <(grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($system_headers)>" "$dir"*.h "$dir"*.cpp 2>/dev/null || true)
done
# A cycle between folders: tsort names the folders of the loop.
if ! loop=$(tsort "$edges" 2>&1 >/dev/null) || [ -n "$loop" ]; then
  echo "the INCLUDES files make a cycle between folders: $(grep -v 'input contains a loop' <<<"$loop" | sed 's/^tsort: //' | tr '\n' ' ')" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "include rules: ok"
exit "$status"
