#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs
# every test: the unit, window and install-tree tests; the Debian package,
# checked with lintian; the model and command-line tests again, built with
# AddressSanitizer and UndefinedBehaviorSanitizer; each fuzz target for a
# bounded time; and a short run of each benchmark.
#
#   ./scripts/test.sh           everything, as CI runs it
#   ./scripts/test.sh --quick   only the build and the tests, for day-to-day work
#
# LUMADEX_FUZZ_SECONDS sets the fuzz targets' time, all together (default 90
# seconds of processor time; fuzz/CMakeLists.txt shares it among them).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

QUICK=0
case "${1:-}" in
    "") ;;
    --quick) QUICK=1 ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac

if [ "$QUICK" = 1 ]; then
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
else
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${CHECK_PACKAGES[@]}"
fi
export QT_QPA_PLATFORM=offscreen
# What the tools leave in their runtime and temporary folders (Qt's runtime
# folder, lintian's caches) goes into one folder of this run's own.
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
export XDG_RUNTIME_DIR="$SCRATCH"
FUZZ_SECONDS="${LUMADEX_FUZZ_SECONDS:-90}"
STARTED=$SECONDS

step() { printf '\n==== %s (at %ds)\n' "$*" $((SECONDS - STARTED)); }

step "Formatting"
"$REPO_ROOT/scripts/format.sh"

# The tests build optimised as the program is, without debug information:
# nothing reads it here, and it costs a fifth of the compile time.
step "Build and run all tests"
MAIN="$REPO_ROOT/build/test"
cmake -S "$REPO_ROOT" -B "$MAIN" -G Ninja -DCMAKE_BUILD_TYPE=Release "${COMPILER_CACHE[@]}"
cmake --build "$MAIN" --parallel "$(jobs)"
ctest --test-dir "$MAIN" --output-on-failure --parallel "$(jobs)"

if [ "$QUICK" = 1 ]; then
    step "All tests passed (quick: no package, sanitizers, fuzzing or benchmarks)"
    exit 0
fi

step "Debian package, checked with lintian"
(cd "$MAIN" && cpack -G DEB >/dev/null)
DEB="$(ls "$MAIN"/lumadex_*.deb)"
echo "$DEB"
TMPDIR="$SCRATCH" lintian --fail-on error "$DEB"

# One clang build serves both: the model is built once, instrumented for the
# fuzzer and the sanitizers, and the tests and fuzz targets link against it.
step "Model and command-line tests under AddressSanitizer and UndefinedBehaviorSanitizer"
CHECK="$REPO_ROOT/build/check"
cmake -S "$REPO_ROOT" -B "$CHECK" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_C_FLAGS_DEBUG="-O1 -gline-tables-only" \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
      -DLUMADEX_SANITIZE=ON -DLUMADEX_FUZZ=ON -DLUMADEX_GUI=OFF -DLUMADEX_BENCH=OFF \
      -DLUMADEX_FUZZ_SECONDS="$FUZZ_SECONDS" "${COMPILER_CACHE[@]}"
cmake --build "$CHECK" --parallel "$(jobs)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$CHECK" --label-exclude fuzz --output-on-failure --parallel "$(jobs)"

# Each fuzzer is one process on one core: two run at a time.
step "Fuzz targets"
ctest --test-dir "$CHECK" --label-regex fuzz --output-on-failure --parallel "$(jobs)"

step "Benchmarks (a short run, to prove they work)"
for bench in "$MAIN"/bench/*_bench; do
    [ -x "$bench" ] || continue
    "$bench" --benchmark_min_time=0.01
done

step "All tests passed"
