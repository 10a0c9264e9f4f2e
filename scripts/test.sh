#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   scripts/test.sh            normal build in build/
#   scripts/test.sh --sanitize AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# The user interface tests (and their listing at build time) run without a display.
export QT_QPA_PLATFORM=offscreen

build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    build=build-asan
    flags=(-DCMAKE_BUILD_TYPE=Debug -DKALVIX_SANITIZE=ON -DKALVIX_BENCH=OFF)
fi
[ -n "${CI:-}" ] && flags+=(-DKALVIX_WERROR=ON)

cmake -S . -B "$build" "${flags[@]}"
# Listing the tests at build time is not what leak checking is for.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
