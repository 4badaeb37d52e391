#!/usr/bin/env bash
# Installs a build into a temporary root, as a package does, and checks what a
# desktop gets: exactly the expected files, a menu entry and metadata that the
# freedesktop validators accept, the .vfd type, icons of their nominal sizes,
# manual pages that render cleanly and describe every command, and binaries
# that answer --version.
#   install_tree_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
BUILD="$1"
SOURCE="$2"
ROOT="$(mktemp -d)"
trap 'rm -rf "$ROOT"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$ROOT" cmake --install "$BUILD" --prefix /usr >/dev/null
USR="$ROOT/usr"
ID=org.lumadex.Lumadex

# 1. Exactly these files: nothing missing, and no test or benchmark program.
expected="$(cat <<LIST
bin/lumadex
bin/lumadex-cli
share/applications/$ID.desktop
share/doc/lumadex/changelog.gz
share/doc/lumadex/copyright
share/icons/hicolor/128x128/apps/$ID.png
share/icons/hicolor/16x16/apps/$ID.png
share/icons/hicolor/256x256/apps/$ID.png
share/icons/hicolor/32x32/apps/$ID.png
share/icons/hicolor/48x48/apps/$ID.png
share/icons/hicolor/64x64/apps/$ID.png
share/icons/hicolor/scalable/apps/$ID.svg
share/man/man1/lumadex-cli.1.gz
share/man/man1/lumadex.1.gz
share/metainfo/$ID.metainfo.xml
share/mime/packages/$ID.xml
LIST
)"
actual="$(cd "$USR" && find . -type f -printf '%P\n' | LC_ALL=C sort)"
[ "$actual" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$actual") || true)"

# 2. The binaries run from where they were installed, without a display.
version="$(sed -n 's/^project(Lumadex VERSION \([0-9.]*\).*/\1/p' "$SOURCE/CMakeLists.txt")"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$USR/bin/lumadex" --version)" = "Lumadex $version" ] ||
    fail "lumadex --version"
"$USR/bin/lumadex-cli" --version | grep -qF "$version" || fail "lumadex-cli --version"

# 3. The menu entry and the AppStream metadata, as the desktop reads them.
desktop="$USR/share/applications/$ID.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=lumadex %f' "$desktop" || fail "the menu entry does not pass the file to lumadex"
appstreamcli validate --no-net --explain "$USR/share/metainfo/$ID.metainfo.xml" ||
    fail "appstreamcli validate"
grep -qF "<release version=\"$version\"" "$USR/share/metainfo/$ID.metainfo.xml" ||
    fail "the metainfo names another release than $version"
zcat "$USR/share/doc/lumadex/changelog.gz" | head -1 | grep -qF "lumadex ($version)" ||
    fail "the changelog's first entry is not version $version"

# 4. The .vfd type: the MIME database built from the installed package maps
# *.vfd to the type the menu entry opens.
type="$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$USR/share/mime/packages/$ID.xml")"
grep -qx "MimeType=$type;" "$desktop" || fail "the menu entry does not open $type"
update-mime-database "$USR/share/mime" >/dev/null
grep -qx "$type:\*.vfd" "$USR/share/mime/globs" || fail "*.vfd is not $type"

# 5. Each PNG icon is as large as the folder it is in says (IHDR width, height).
for png in "$USR"/share/icons/hicolor/*x*/apps/$ID.png; do
    size="$(basename "$(dirname "$(dirname "$png")")")"
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
                    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "${w}x${h}" = "$size" ] || fail "$png is ${w}x${h}"
done

# 6. The manual pages render without a warning, and the one of lumadex-cli
# describes every command its --help lists.
for page in "$USR"/share/man/man1/*.1.gz; do
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
commands="$("$USR/bin/lumadex-cli" --help | sed -n 's/^  \([a-z]\+\) .*/\1/p')"
[ -n "$commands" ] || fail "no command in lumadex-cli --help"
page="$(zcat "$USR/share/man/man1/lumadex-cli.1.gz")"
for command in $commands; do
    grep -qE "^\.(B|BI|BR) \"?$command[ \"]" <<<"$page" ||
        fail "lumadex-cli.1 does not describe '$command'"
done
echo "install tree OK"
