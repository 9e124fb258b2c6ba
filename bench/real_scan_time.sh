#!/usr/bin/env bash
# Wall time of the real pronset4 in tmux from its start until the retrieval
# screen's scan has listed its first page, in a directory of N label files
# (default 899), next to the pauses and tones the program is told to make.
#   usage: bench/real_scan_time.sh path/to/pronset4 [N] [runs]
set -euo pipefail
binary=$(realpath "$1")
count=${2:-899}
runs=${3:-3}
demo=$(dirname "$(realpath "$0")")/../demo
work=$(mktemp -d)
socket="pronset-scan-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$demo/SETUP.DAT" "$demo/PRONSET4.HLP" "$work/"
for ((i = 1; i <= count; i++)); do
  printf 'Name %d\r\nStreet\r\nTown\r\n \r\nCode\r\n' "$i" >"$work/$(printf 'L%05d' $(((i * 7919) % 100000))).LAB"
done
# With more than 30 names the listing pauses after its first page;
# otherwise the name prompt follows at once.
if ((count > 30)); then until_text="-- PAUSED: ANY KEY TO GO ON --"; else until_text="Enter Label To Retrieve"; fi
for ((run = 1; run <= runs; run++)); do
  rm -f "$work/LABEL.DAT"
  start=$(date +%s%N)
  tmux -L "$socket" -f /dev/null new-session -d -s t -x 80 -y 25 "cd '$work' && TERM=screen-256color '$binary'"
  until tmux -L "$socket" capture-pane -p -t t 2>/dev/null | grep -qF -- "$until_text"; do sleep 0.005; done
  end=$(date +%s%N)
  tmux -L "$socket" kill-server
  echo "run $run: $(((end - start) / 1000000)) ms for $count label files"
done
