#!/usr/bin/env bash
# Installs the Debian packages a task needs, when missing. Needs root, or sudo.
#   usage: install-deps.sh [run|test]   (default: test, which needs everything)
#   run:  what building and running the two programs needs
#   test: also what the companion programs, the test suite and CI need
#         (clang and its runtime libraries for the fuzz targets among them)
set -euo pipefail
run_packages=(g++ cmake ninja-build make pkg-config libncurses-dev libcups2-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev tmux groff-base clang-format
  libcairo2-dev libfontconfig-dev libpng-dev fonts-dejavu-core fonts-liberation2 poppler-utils
  clang libclang-rt-dev libpugixml-dev glabels-data cups-daemon cups cups-client strace)
packages=("${run_packages[@]}")
case "${1:-test}" in
  run) ;;
  test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
