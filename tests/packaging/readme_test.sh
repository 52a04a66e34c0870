#!/bin/sh
# What a new user meets first: README's quick start is the two commands
# `make run` and `make test` (and the way to run it without a desktop);
# every picture and page README and docs/ link to exists; every `make X`
# they name is a target of the Makefile.
# Usage: readme_test.sh SOURCE_DIR
set -eu
cd "$1"

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

# The first code block after the heading "## Quick start", comments dropped.
quick=$(awk '
    /^## / { in_quick = ($0 ~ /^## Quick start/) }
    in_quick && /^```/ { if (open) exit; open = 1; next }
    in_quick && open { sub(/ *#.*/, ""); print }' README.md)
[ "$quick" = "make run
make test" ] || fail "README's quick start shows '$quick', not the two commands make run and make test"
awk '/^## Quick start/ { q = 1; next } /^## / { q = 0 } q' README.md | grep -qxF 'xvfb-run -a make run' ||
    fail "README's quick start lacks the line 'xvfb-run -a make run' for a machine without a desktop"

targets=$(sed -n 's/^\([a-z][a-z-]*\):.*/\1/p' Makefile)
for doc in README.md docs/*.md; do
    dir=$(dirname "$doc")
    # Pictures and links to files: ](path), web addresses and anchors aside.
    for target in $(grep -oE '\]\([^)#]+\)' "$doc" | sed 's/^](//; s/)$//' | grep -vE '^[a-z]+:' || true); do
        [ -e "$dir/$target" ] || fail "$doc links to $target, which does not exist"
    done
    for named in $(grep -oE '`make [a-z][a-z-]*' "$doc" | sed 's/^`make //' | sort -u); do
        printf '%s\n' "$targets" | grep -qxF "$named" || fail "$doc names make $named, which the Makefile lacks"
    done
done

[ "$failures" -eq 0 ] && echo "README's quick start, pictures, links and make targets hold"
exit "$failures"
