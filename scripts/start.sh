#!/usr/bin/env bash
# Installs what is missing, builds Lumadex and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"

BUILD_DIR="$REPO_ROOT/build/release"
cmake -S "$REPO_ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DLUMADEX_TESTS=OFF -DLUMADEX_BENCH=OFF
cmake --build "$BUILD_DIR" --parallel "$(jobs)" --target lumadex lumadex-cli

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<MSG
Lumadex is built, but there is no display to show its windows on (neither DISPLAY
nor WAYLAND_DISPLAY is set).
  - On a machine without a screen, start it in a virtual one:
        apt-get install -y xvfb && xvfb-run -a $BUILD_DIR/src/app/lumadex
  - For scripts and CI, the command-line companion needs no display:
        $BUILD_DIR/src/cli/lumadex-cli --help
MSG
    exit 1
fi
exec "$BUILD_DIR/src/app/lumadex" "$@"
