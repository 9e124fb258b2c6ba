#!/usr/bin/env bash
# make install into a DESTDIR puts each program, manual page, demo file and
# document in its place; make uninstall removes exactly what it installed.
#   usage: install_e2e.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dest="$work/dest"
mkdir -p "$dest/usr/share/man/man1"
touch "$dest/usr/share/man/man1/other.1"  # someone else's, kept by the uninstall
# The manifest of this install is kept apart from the build's own.
manifest="$work/manifest.txt"
DESTDIR="$dest" cmake --install "$build_dir" --prefix /usr >/dev/null
cp "$build_dir/install_manifest.txt" "$manifest"

expect=(bin/pronset4 bin/pronset4-setup share/man/man1/pronset4.1 share/man/man1/pronset4-setup.1
  share/man/man5/pronset4-ports.5
  share/doc/pronset4/README.md share/doc/pronset4/LICENSE share/pronset4/demo/SETUP.DAT
  share/pronset4/demo/PRONSET4.HLP share/pronset4/demo/SMITH.LAB)
for f in "${expect[@]}"; do [ -f "$dest/usr/$f" ] || fail "not installed: $f"; done
for b in pronset4 pronset4-setup; do
  [ -x "$dest/usr/bin/$b" ] || fail "$b is not executable"
  "$dest/usr/bin/$b" --version | grep -q "^$b " || fail "$b --version does not name $b"
done
for page in "$source_dir"/man/*.1; do
  program=$(basename "$page" .1)
  [ -x "$dest/usr/bin/$program" ] || fail "a manual page without its program: $program"
done
[ ! -e "$dest/usr/bin/setup" ] || fail "a bare setup was installed"

DESTDIR="$dest" "$source_dir/tools/uninstall.sh" "$manifest" >/dev/null
left=$(cd "$dest" && find . -type f | sort)
[ "$left" = "./usr/share/man/man1/other.1" ] || fail "left after uninstall: $left"
[ ! -e "$dest/usr/share/pronset4" ] || fail "share/pronset4 left behind"
[ ! -e "$dest/usr/share/doc/pronset4" ] || fail "share/doc/pronset4 left behind"
echo "e2e install: ok"
