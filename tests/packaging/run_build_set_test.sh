#!/bin/sh
# `make run` on a new clone builds the two programs and what they link, and
# none of the tests or benchmarks; its configure step does not even look for
# GoogleTest or Google Benchmark, which `scripts/install-deps.sh run` leaves
# out. Reads the commands `make -n run` prints for a new build folder and
# runs only its configure step; nothing is compiled.
# Usage: run_build_set_test.sh SOURCE_DIR
set -eu
src=$(cd "$1" && pwd -P)

top=$(mktemp -d "${TMPDIR:-/tmp}/termwerk-run-set.XXXXXX")
trap 'rm -rf "$top"' EXIT
build=$top/build

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

cd "$src"
make -s -n run BUILD="$build" > "$top/recipe"
grep -qxF './scripts/install-deps.sh run' "$top/recipe" || fail "make run does not install the run set:
$(cat "$top/recipe")"
build_line=$(grep -E '^cmake --build ' "$top/recipe" || true)
targets=$(printf '%s\n' "$build_line" | sed -n 's/.* --target //p')
[ "$targets" = "termwerk termwerk-cli" ] || fail "make run builds '$targets', not the two programs: $build_line"

# The configure step as make run gives it for a new build folder, with
# CMake's dependency graph written beside it.
configure=$(sed -n 's/^ *\(cmake -S .*\)/\1/p' "$top/recipe")
[ -n "$configure" ] || fail "make run has no configure step for a new build folder"
$configure --graphviz="$top/graph/deps.dot" > "$top/configure.log" 2>&1 || fail "the configure step of make run failed:
$configure
$(tail -n 30 "$top/configure.log")"

looked=$(grep -iE '^(GTEST|GTest|benchmark)_' "$build/CMakeCache.txt" || true)
[ -z "$looked" ] || fail "configuring for make run looked for GoogleTest or Google Benchmark: $looked"

# Everything the two programs link, directly or not.
for program in termwerk termwerk-cli; do
    graph=$top/graph/deps.dot.$program
    [ -f "$graph" ] || { fail "CMake knows no target $program"; continue; }
    extra=$(grep -oE 'label = "[^"]*"' "$graph" | sed 's/^label = "//; s/"$//' |
            grep -iE 'test|bench|fuzz|reference|gtest|benchmark' || true)
    [ -z "$extra" ] || fail "$program links test or benchmark code: $extra"
done

[ "$failures" -eq 0 ] && echo "make run builds only the two programs and what they link"
exit "$failures"
