#!/usr/bin/env bash
# Installs the Debian packages the build, the designer and the tests need, only when one is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    clang clang-format clang-tidy libclang-rt-14-dev llvm lld ccache
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins libgl-dev
    libzint-dev glabels-data
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation
    zbar-tools dmtx-utils poppler-utils desktop-file-utils
    cups-client libcups2-dev cups printer-driver-cups-pdf
    xvfb xauth xdotool
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
