#!/usr/bin/env bash
# Checks that every C++ file follows the checked-in .clang-format; with --fix,
# formats them in place. The formatter is pinned to one version, since each
# release formats a little differently.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "$CLANG_FORMAT_PACKAGE"
cd "$REPO_ROOT"
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = "--fix" ]; then
    "$CLANG_FORMAT" -i "${files[@]}"
    exit 0
fi
if ! "$CLANG_FORMAT" --dry-run --Werror "${files[@]}"; then
    echo "error: these files differ from .clang-format; run ./scripts/format.sh --fix" >&2
    exit 1
fi
echo "Formatting: ${#files[@]} files follow .clang-format"
