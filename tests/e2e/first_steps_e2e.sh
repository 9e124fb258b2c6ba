#!/usr/bin/env bash
# Follows the README's first steps keystroke by keystroke in the real
# pronset4, in a copy of the demo as make run makes it (demo-run/), and
# checks each screen the README describes. Every screen text checked is
# also looked up in the README, so the two cannot drift apart.
#   usage: first_steps_e2e.sh path/to/pronset4 path/to/demo path/to/README.md
set -euo pipefail
binary=$(realpath "$1")
demo=$(realpath "$2")
readme=$(realpath "$3")
source "$(dirname "$0")/tmux_harness.sh"

# A text the README quotes between backquotes; runs of blanks and line
# breaks count as one blank, as the README wraps its lines.
squeeze() { tr -s ' \n' '  '; }
readme_text=$(squeeze <"$readme")
readme_says() {
  [[ $readme_text == *"\`$(printf '%s' "$1" | squeeze)\`"* ]] || fail "the README no longer says \`$1\`"
}
# Waits for a screen text the README quotes.
see() {
  readme_says "$1"
  wait_for "$1" "${2:-10}"
}
type_line() {
  tm send-keys -t e2e -l "$1"
  tm send-keys -t e2e Enter
}

main_menu="ESC=Quit  C)lean  F)iling  S)ort  H)elp  P)rint  R)edefine  T)urn Page"
readme_says "demo-run/"
dir="$work/demo-run"
cp -r "$demo" "$dir"
run_in "$dir" screen-256color "$binary"

# 1. The first screen: the labels on the right, the prompt at the bottom;
# SMITH and Enter loads it and shows the main menu.
see "Press ENTER -OR- Enter Label To Retrieve (Without .LAB):" 15
for name in BROWN.LAB GREEN.LAB JONES.LAB SMITH.LAB; do
  grep -qF "$name" "$readme" || fail "the README does not list $name"
  screen_text | cut -c42- | grep -qx "$name" || fail "$name is not listed"
done
type_line SMITH
wait_row 24 "$main_menu"
row 4 | grep -qF "Mr John Smith" || fail "SMITH.LAB is not in the box on the left"

# 3. A new label: F, N, y; five lines; F, S, N, a name, Enter, Enter.
tm send-keys -t e2e F
wait_row 24 "ESC=Main  C)lear ALL Labels  D)elete Label  N)ew Label  S)ave  L)oad"
tm send-keys -t e2e N
see "New Label, CONFIRM (y/N)?" 5
tm send-keys -t e2e y
see "Enter New Text In Label !" 5
for line in "Ann Example" "1 Sample Road" "" "Testville" "TV1 2AB"; do
  type_line "$line"
  sleep 0.2
done
wait_row 24 "$main_menu"
row 16 | grep -qF "FILE   : NEW.LAB" || fail "the new label is not NEW.LAB"
readme_says "FILE   : NEW.LAB"
tm send-keys -t e2e F
sleep 0.5
tm send-keys -t e2e S
see "Save As NEW.LAB (Y/n)" 5
tm send-keys -t e2e N
see "Save As (Without .LAB):" 5
type_line ann
see "Save As ann.LAB (Y/n)" 5
tm send-keys -t e2e Enter
wait_row 24 "$main_menu"
readme_says "ANN.LAB"
row 16 | grep -qF "FILE   : ANN.LAB" || fail "the saved label is not ANN.LAB"
printf 'Ann Example\r\n1 Sample Road\r\n \r\nTestville\r\nTV1 2AB\r\n' | cmp -s - "$dir/ANN.LAB" || fail "ANN.LAB: $(od -c "$dir/ANN.LAB" | head -4)"

# 4. Printing: P, P, Enter; the bytes land in demo-run/PRINT.
tm send-keys -t e2e P
wait_row 24 "ESC=Main  P)rint Current  S)end Label List To Printer  A)ll From ? To ?"
tm send-keys -t e2e P
see "CONFIRM PRINT (Y/n)?" 5
tm send-keys -t e2e Enter
wait_row 24 "$main_menu"
readme_says "demo-run/PRINT"
grep -qF "Ann Example" "$dir/PRINT" || fail "demo-run/PRINT does not hold the label"

# 6. Quitting: Esc, then y.
tm send-keys -t e2e Escape
see "CONFIRM EXIT (y/N)?" 5
tm send-keys -t e2e y
wait_exit "$dir"
[ "$(cat "$dir/rc")" = 0 ] || fail "exit code $(cat "$dir/rc"), expected 0"

# 1 and 5 again, the other ways: Enter alone shows NO LOAD and the small
# menu, N types a new label; Esc with it unsaved asks to save it first, and
# N leaves it unsaved.
labels_before=$(ls "$dir"/*.LAB)
run_in "$dir" screen-256color "$binary"
wait_for "Press ENTER -OR- Enter Label To Retrieve" 15
tm send-keys -t e2e Enter
see "NO LOAD: Label Not Found !" 5
readme_says "BYPASS"
wait_row 24 "BYPASS (ESC)"
tm send-keys -t e2e N
see "Enter New Text In Label !" 5
for line in "Not Kept" "" "" "" ""; do type_line "$line"; done
wait_row 24 "$main_menu"
tm send-keys -t e2e Escape
see "Save NEW/CHANGED Label (Y/n)?" 5
tm send-keys -t e2e N
see "CONFIRM EXIT (y/N)?" 5
tm send-keys -t e2e y
wait_exit "$dir"
[ "$(cat "$dir/rc")" = 0 ] || fail "exit code $(cat "$dir/rc"), expected 0"
[ "$(ls "$dir"/*.LAB)" = "$labels_before" ] || fail "N at the save question saved a label"
echo "e2e first steps: ok"
