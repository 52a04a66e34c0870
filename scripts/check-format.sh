#!/bin/sh
# Checks that our C++ sources are formatted as .clang-format says; names each
# file that differs and exits 1. Only files git tracks are read, so build
# folders and generated files are never checked.
#
#   scripts/check-format.sh            every .cpp and .hpp of the tree
#   scripts/check-format.sh FILE...    only these
#
# To format the tree itself: git ls-files '*.cpp' '*.hpp' | xargs clang-format -i
set -eu
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
    echo "check-format: clang-format is not installed (scripts/install-deps.sh test)" >&2
    exit 2
fi

if [ $# -eq 0 ]; then
    # The tree's files are what git tracks; outside a checkout (a source
    # package) there is no such list, and nothing is checked.
    if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        echo "check-format: not a git checkout, nothing to check" >&2
        exit 2
    fi
    set -- $(git ls-files '*.cpp' '*.hpp')
fi

differ=0
for file in "$@"; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "$file"
        differ=$((differ + 1))
    fi
done

if [ "$differ" -ne 0 ]; then
    echo "check-format: $differ file(s) differ from .clang-format (clang-format -i FILE formats one)" >&2
    exit 1
fi
