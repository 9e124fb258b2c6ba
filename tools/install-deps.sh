#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Needs root, or sudo.
set -euo pipefail
packages=(g++ cmake ninja-build make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux
  libcairo2-dev libfontconfig-dev libpng-dev fonts-dejavu-core)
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
