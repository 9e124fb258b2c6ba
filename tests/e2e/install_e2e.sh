#!/usr/bin/env bash
# make install into a DESTDIR puts each program, manual page, demo file and
# document in its place, with the list of what it installed beside the
# documents; make uninstall, with the build folder gone, removes exactly
# that and the folders the install made, and no folder that was there before.
#   usage: install_e2e.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dest="$work/dest"
mkdir -p "$dest/usr/share/man/man1" "$dest/usr/share/doc"
touch "$dest/usr/share/man/man1/other.1"  # someone else's, kept by the uninstall
DESTDIR="$dest" "$source_dir/tools/install.sh" "$build_dir" /usr >/dev/null

expect=(bin/pronset4 bin/pronset4-setup share/man/man1/pronset4.1 share/man/man1/pronset4-setup.1
  share/man/man5/pronset4-ports.5
  share/doc/pronset4/README.md share/doc/pronset4/LICENSE share/pronset4/demo/SETUP.DAT
  share/pronset4/demo/PRONSET4.HLP share/pronset4/demo/SMITH.LAB share/doc/pronset4/installed-files.txt)
for f in "${expect[@]}"; do [ -f "$dest/usr/$f" ] || fail "not installed: $f"; done
for b in pronset4 pronset4-setup; do
  [ -x "$dest/usr/bin/$b" ] || fail "$b is not executable"
  "$dest/usr/bin/$b" --version | grep -q "^$b " || fail "$b --version does not name $b"
done
for page in "$source_dir"/man/*.1; do
  program=$(basename "$page" .1)
  [ -x "$dest/usr/bin/$program" ] || fail "a manual page without its program: $program"
  grep -q "@[A-Z_]*@" "$dest/usr/share/man/man1/$program.1" && fail "$program.1 keeps a placeholder"
done
grep -qF "/share/pronset4/demo ~/labels" "$dest/usr/share/man/man1/pronset4.1" || fail "pronset4.1 names no demo folder"
[ ! -e "$dest/usr/bin/setup" ] || fail "a bare setup was installed"
list="$dest/usr/share/doc/pronset4/installed-files.txt"
grep -qx "/usr/bin/pronset4" "$list" || fail "the list does not name /usr/bin/pronset4"
grep -qx "/usr/share/pronset4/demo/" "$list" || fail "the list does not name the demo folder it made"
grep -qx "/usr/share/man/man1/" "$list" && fail "the list names a folder that was there before"

# The uninstall needs no build folder: make is given one that does not exist.
make -s -C "$source_dir" uninstall BUILD="$work/gone" DESTDIR="$dest" PREFIX=/usr >/dev/null
left=$(cd "$dest" && find . | sort | tr '\n' ' ')
[ "$left" = ". ./usr ./usr/share ./usr/share/doc ./usr/share/man ./usr/share/man/man1 ./usr/share/man/man1/other.1 " ] ||
  fail "left after uninstall: $left"

# Into a prefix that did not exist, the uninstall leaves nothing of it.
DESTDIR="$dest" "$source_dir/tools/install.sh" "$build_dir" /opt/pronset >/dev/null
[ -x "$dest/opt/pronset/bin/pronset4" ] || fail "not installed under /opt/pronset"
make -s -C "$source_dir" uninstall BUILD="$work/gone" DESTDIR="$dest" PREFIX=/opt/pronset >/dev/null
[ ! -e "$dest/opt" ] || fail "left after uninstall: $(cd "$dest" && find opt)"
echo "e2e install: ok"
