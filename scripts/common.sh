# Shared by the set-up scripts: installs the Debian packages a script needs.
set -euo pipefail

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# ensure_packages PKG...: installs whichever of the packages are missing,
# non-interactively, as root (through sudo when not root).
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local asroot=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            asroot=(sudo)
        else
            echo "error: these packages are missing and installing them needs root: ${missing[*]}" >&2
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${asroot[@]}" apt-get update -q
    "${asroot[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(cmake ninja-build g++ make qt6-base-dev qt6-serialport-dev libgl-dev
                fonts-dejavu-core libcli11-dev nlohmann-json3-dev)
# What the tests need on top: test frameworks, the 8051 compiler the generated
# headers are checked with, the XML parser that reads back the SVG pictures,
# and clang for the fuzz targets.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev sdcc libexpat1-dev clang
               libclang-rt-14-dev clang-format-14
               desktop-file-utils appstream shared-mime-info man-db)
# What the whole run needs on top: the package's tools and its checker.
CHECK_PACKAGES=(dpkg-dev file lintian)

# The formatter the sources are checked with, pinned to one release: each
# release lays code out a little differently.
CLANG_FORMAT_PACKAGE=clang-format-14
CLANG_FORMAT=clang-format-14

jobs() { nproc 2>/dev/null || echo 2; }

# ccache, where it is installed, keeps compiled objects across build folders
# and clean checkouts. The precompiled headers are cached too when ccache may
# ignore their time stamps.
COMPILER_CACHE=()
if command -v ccache >/dev/null 2>&1; then
    COMPILER_CACHE=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
fi
