#!/bin/sh
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a
# bounded time (first argument, seconds; 30 by default). Exits non-zero when a
# target finds a fault; the input that shows it is left in the working folder.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="${CC:-clang}" -DCMAKE_CXX_COMPILER="${CXX:-clang++}" \
  -DLUMADEX_FUZZ=ON -DLUMADEX_GUI=OFF -DLUMADEX_TESTS=OFF -DLUMADEX_BENCH=OFF \
  -DLUMADEX_FUZZ_SECONDS="$seconds"
cmake --build build-fuzz -j2
ctest --test-dir build-fuzz/fuzz --output-on-failure
