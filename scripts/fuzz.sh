#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for N seconds (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh
if ! command -v clang++ >/dev/null; then
    echo "clang++ not found: fuzz targets skipped"; exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKALVIX_FUZZ=ON -DKALVIX_UI=OFF -DKALVIX_BENCH=OFF
shopt -s nullglob
sources=(tests/fuzz/*.cpp)
[ ${#sources[@]} -eq 0 ] && { echo "no fuzz targets"; exit 0; }
for s in "${sources[@]}"; do
    name=$(basename "$s" .cpp)
    cmake --build build-fuzz -j"$(nproc)" --target "$name"
    corpus="build-fuzz/corpus-$name"
    mkdir -p "$corpus"
    [ -d "tests/fuzz/seeds/$name" ] && cp -n tests/fuzz/seeds/"$name"/* "$corpus"/ 2>/dev/null || true
    echo "== $name for ${seconds}s"
    "build-fuzz/tests/$name" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 "$corpus"
done
echo "fuzzing: no crash"
