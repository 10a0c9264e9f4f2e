#!/usr/bin/env bash
# Installs, with apt-get, whatever of the build and test tools is missing
# on a Debian 12 machine. Run as root (or with sudo available).
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    gputils gpsim
    qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev
    xvfb xauth fonts-dejavu-core fonts-liberation
    qt6-translations-l10n qt6-tools-dev qt6-l10n-tools openbox xdotool x11-utils
    librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian
    shared-mime-info libglib2.0-bin
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
