#!/usr/bin/env bash
# The layers of src/ as a rule the suite enforces: each folder's INCLUDES
# file names the other folders of src/ its files may include, one a line
# (# starts a comment). Any other include of a project header fails,
# naming the file and the line.
#   usage: check_includes.sh SRC_DIR
set -euo pipefail
src=$(realpath "$1")
status=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  rules="$dir/INCLUDES"
  if [ ! -f "$rules" ]; then
    echo "src/$folder: no INCLUDES file says which folders it may include" >&2
    status=1
    continue
  fi
  allowed=" $folder $(sed -e 's/#.*//' "$rules" | tr -s ' \n' ' ') "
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
done
[ "$status" -eq 0 ] && echo "include rules: ok"
exit "$status"
