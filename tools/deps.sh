#!/usr/bin/env bash
# Installs the Debian packages that building, playing and checking the game need, when any is missing.
set -euo pipefail
packages=(
  clang-19 libclang-rt-19-dev clang-format-19 llvm-19 cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libbox2d-dev libopenal-dev libsqlite3-dev libssl-dev
  nlohmann-json3-dev libfmt-dev libglm-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-lato fonts-noto-core fonts-wqy-microhei fonts-dejavu-core
  libegl1 libegl-mesa0 libgl1-mesa-dri xvfb xauth xdotool imagemagick librsvg2-bin openssl jq
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
