#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in a working
# folder (default: ~/Kalvix) that holds the example asm.bat and the help file.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVIX_BENCH=OFF
cmake --build build -j"$(nproc)" --target kalvix kalvix-fenetre

work="${KALVIX_WORKDIR:-$HOME/Kalvix}"
mkdir -p "$work"
[ -e "$work/asm.bat" ] || cp examples/asm.bat "$work/asm.bat"
[ -e assets/kalvix.hlp ] && cp -u assets/kalvix.hlp "$work/kalvix.hlp"
[ -e assets/en/kalvix.hlp ] && mkdir -p "$work/en" && cp -u assets/en/kalvix.hlp "$work/en/kalvix.hlp"
cd "$work"
# build/bin/kalvix, which starts build/libexec/kalvix/kalvix-fenetre for the window.
exec "$root/build/bin/kalvix" "$@"
