#!/bin/sh
# Runs clang-tidy (.clang-tidy at the root) on the .cpp files that changed
# between a base and HEAD, with the compile commands of a build folder; a
# finding fails the run. Files that are gone or not compiled are passed over,
# and a base that does not exist (the first commit of a clone) leaves nothing
# to check. The files are checked side by side, one clang-tidy per core.
#
#   scripts/tidy-changed.sh [BASE]    BASE defaults to HEAD~1
#   BUILD=build-other scripts/tidy-changed.sh main
set -eu
cd "$(dirname "$0")/.."
base=${1:-HEAD~1}
build=${BUILD:-build}

if ! command -v clang-tidy >/dev/null 2>&1; then
    echo "tidy-changed: clang-tidy is not installed (scripts/install-deps.sh test)" >&2
    exit 2
fi
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy-changed: $build/compile_commands.json is missing; configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
    exit 2
fi

if ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null; then
    echo "tidy-changed: $base does not exist, nothing to check"
    exit 0
fi

files=""
for file in $(git diff --name-only --diff-filter=d "$base" HEAD -- '*.cpp'); do
    # Only what the build compiles: a file of another platform or a generated one has no command.
    if grep -q "\"file\": \".*/$file\"" "$build/compile_commands.json"; then
        files="$files $file"
    fi
done

if [ -z "$files" ]; then
    echo "tidy-changed: no compiled .cpp file changed since $base"
    exit 0
fi
jobs=$(nproc 2>/dev/null || echo 2)
# shellcheck disable=SC2086
printf '%s\n' $files | xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --warnings-as-errors='*'
