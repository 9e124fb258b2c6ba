#!/usr/bin/env bash
# Makes the README's pictures from the real programs: the desktop as
# pronset4 shows it in tmux with the demo labels (docs/desktop.png), and
# the labels print all gives, as pronset4-preview renders them on
# continuous label stock (docs/preview-demo-labels.png), and the demo
# labels on a sheet of Avery L7163 as pronset4-sheets lays them out
# (docs/sheets-demo-labels.png).
#   usage: tools/make_pictures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$top/build}")
work=$(mktemp -d)
socket="pronset-pictures-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

g++ -std=c++20 -O2 "$top/tools/screen_picture.cpp" $(pkg-config --cflags --libs cairo) -o "$work/screen_picture"

wait_for() {
  for _ in $(seq 1 200); do
    tmux -L "$socket" capture-pane -p -t pictures | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "make_pictures: did not see: $1" >&2
  exit 1
}

cp -r "$top/demo" "$work/demo"
tmux -L "$socket" -f /dev/null new-session -d -s pictures -x 80 -y 25 \
  "cd '$work/demo' && TERM=screen-256color '$build/pronset4'; sleep 60"
wait_for "Enter Label To Retrieve"
tmux -L "$socket" send-keys -t pictures "smith" Enter
wait_for "ESC=Quit"
sleep 0.5
tmux -L "$socket" capture-pane -p -e -N -t pictures | "$work/screen_picture" "$top/docs/desktop.png"
echo "wrote docs/desktop.png"

# Print all into the demo's printer file (P, A, A, Enter), then quit.
for step in "p:A)ll From ? To ?" "A:A)ll Labels Shown On Display" "A:CONFIRM PRINT (Y/n)?"; do
  tmux -L "$socket" send-keys -t pictures "${step%%:*}"
  wait_for "${step#*:}"
done
tmux -L "$socket" send-keys -t pictures Enter
sleep 1
wait_for "ESC=Quit"
tmux -L "$socket" send-keys -t pictures Escape
wait_for "CONFIRM EXIT (y/N)?"
tmux -L "$socket" send-keys -t pictures y
sleep 1
"$build/pronset4-preview" --stock 3.5x15/16 --png "$work/sheet" --lines 36 --dpi 100 --pages 1-1 "$work/demo/PRINT"
cp "$work/sheet/page-0001.png" "$top/docs/preview-demo-labels.png"
echo "wrote docs/preview-demo-labels.png"
"$build/pronset4-sheets" -d "$work/demo" -t L7163 --copies 3 --outline --bold-first --png "$work/labels" --dpi 60
cp "$work/labels/page-0001.png" "$top/docs/sheets-demo-labels.png"
echo "wrote docs/sheets-demo-labels.png"
