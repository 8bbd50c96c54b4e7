#!/usr/bin/env bash
# Installs, from Debian's own packages, whatever the build, the program and its tests need
# and this machine lacks. Works as root and as a user with sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools
  qt6-base-private-dev
  qt6-webengine-dev qt6-httpserver-dev qt6-websockets-dev
  libgl-dev libssl-dev libcurl4-openssl-dev zlib1g-dev
  node-dompurify
  gcc-mingw-w64-x86-64 curl
  fonts-noto-cjk qt6-translations-l10n xvfb xauth xdotool x11-utils time
  iproute2 openssl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
