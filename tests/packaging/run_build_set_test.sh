#!/bin/sh
# `make run` on a new clone builds the two programs and what they link, and
# none of the tests or benchmarks; its configure step does not even look for
# GoogleTest or Google Benchmark, which `scripts/install-deps.sh run` leaves
# out. `make package` builds the same and the data the package holds, and
# cpack then builds nothing more. Reads the commands `make -n TARGET` prints
# for a new build folder and runs only its configure step; nothing is
# compiled.
# Usage: run_build_set_test.sh SOURCE_DIR [run | package]
set -eu
src=$(cd "$1" && pwd -P)
target=${2:-run}
case $target in
run) expected="termwerk termwerk-cli" ;;
package) expected="termwerk termwerk-cli termwerk_data" ;;
*) echo "unknown target $target" >&2; exit 2 ;;
esac

top=$(mktemp -d "${TMPDIR:-/tmp}/termwerk-run-set.XXXXXX")
trap 'rm -rf "$top"' EXIT
build=$top/build

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

cd "$src"
make -s -n "$target" BUILD="$build" > "$top/recipe"
grep -qxF "./scripts/install-deps.sh $target" "$top/recipe" || fail "make $target does not install the $target set:
$(cat "$top/recipe")"
build_lines=$(grep -E '^cmake --build ' "$top/recipe" || true)
targets=$(printf '%s\n' "$build_lines" | sed -n 's/.* --target //p')
[ "$targets" = "$expected" ] || fail "make $target builds '$targets', not '$expected': $build_lines"

# The configure step as make run gives it for a new build folder, with
# CMake's dependency graph written beside it.
configure=$(sed -n 's/^ *\(cmake -S .*\)/\1/p' "$top/recipe")
[ -n "$configure" ] || fail "make $target has no configure step for a new build folder"
$configure --graphviz="$top/graph/deps.dot" > "$top/configure.log" 2>&1 || fail "the configure step of make $target failed:
$configure
$(tail -n 30 "$top/configure.log")"

looked=$(grep -iE '^(GTEST|GTest|benchmark)_' "$build/CMakeCache.txt" || true)
[ -z "$looked" ] || fail "configuring for make $target looked for GoogleTest or Google Benchmark: $looked"

# Everything the two programs link, directly or not.
for program in termwerk termwerk-cli; do
    graph=$top/graph/deps.dot.$program
    [ -f "$graph" ] || { fail "CMake knows no target $program"; continue; }
    extra=$(grep -oE 'label = "[^"]*"' "$graph" | sed 's/^label = "//; s/"$//' |
            grep -iE 'test|bench|fuzz|reference|gtest|benchmark' || true)
    [ -z "$extra" ] || fail "$program links test or benchmark code: $extra"
done

# cpack installs through the target preinstall: it must not build all.
if [ "$target" = package ]; then
    preinstall=$(grep -E '^preinstall:' "$build/Makefile" || true)
    [ -n "$preinstall" ] || fail "the build folder has no target preinstall"
    case " $preinstall " in
    *" all "*) fail "cpack would build everything first: $preinstall" ;;
    esac
fi

[ "$failures" -eq 0 ] && echo "make $target builds only $expected and what they link"
exit "$failures"
