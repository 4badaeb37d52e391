#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs
# every test: the unit and
# window tests, the same tests of the model built with AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of each benchmark, and each fuzz
# target for a bounded time.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen
FUZZ_SECONDS="${LUMADEX_FUZZ_SECONDS:-30}"

step() { printf '\n==== %s\n' "$*"; }

step "Formatting"
"$REPO_ROOT/scripts/format.sh"

step "Build and run all tests"
MAIN="$REPO_ROOT/build/test"
cmake -S "$REPO_ROOT" -B "$MAIN" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$MAIN" --parallel "$(jobs)"
ctest --test-dir "$MAIN" --output-on-failure --parallel "$(jobs)"

step "Model and command-line tests under AddressSanitizer and UndefinedBehaviorSanitizer"
SAN="$REPO_ROOT/build/sanitize"
cmake -S "$REPO_ROOT" -B "$SAN" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMADEX_SANITIZE=ON \
      -DLUMADEX_GUI=OFF -DLUMADEX_BENCH=OFF
cmake --build "$SAN" --parallel "$(jobs)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$SAN" --output-on-failure --parallel "$(jobs)"

step "Benchmarks (a short run, to prove they work)"
for bench in "$MAIN"/bench/*_bench; do
    [ -x "$bench" ] || continue
    "$bench" --benchmark_min_time=0.01
done

step "Fuzz targets, ${FUZZ_SECONDS}s each"
FUZZ="$REPO_ROOT/build/fuzz"
cmake -S "$REPO_ROOT" -B "$FUZZ" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DLUMADEX_FUZZ=ON -DLUMADEX_GUI=OFF -DLUMADEX_TESTS=OFF -DLUMADEX_BENCH=OFF \
      -DLUMADEX_FUZZ_SECONDS="$FUZZ_SECONDS"
cmake --build "$FUZZ" --parallel "$(jobs)"
ctest --test-dir "$FUZZ/fuzz" --label-regex fuzz --output-on-failure

step "All tests passed"
