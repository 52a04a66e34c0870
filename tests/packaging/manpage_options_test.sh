#!/bin/sh
# The manual page and --help must name the same options, so neither can
# drift from the program. From --help: every --name in its text. From the
# manual page: the option lines of the OPTIONEN section, i.e. the line after
# each .TP there.
# Usage: manpage_options_test.sh PROGRAM MANPAGE_SOURCE
set -eu
cli=$1 page=$2
name=$(basename "$cli")

help_options=$("$cli" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
page_options=$(awk '
    /^\.SH/ { in_options = ($2 == "OPTIONEN"); next }
    in_options && after_tp { print; after_tp = 0; next }
    in_options && /^\.TP/ { after_tp = 1 }' "$page" |
    sed 's/\\-/-/g' | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u || true)

if [ -z "$help_options" ]; then
    echo "FAIL: $cli --help names no option" >&2
    exit 1
fi

status=0
for o in $help_options; do
    printf '%s\n' "$page_options" | grep -qxF -- "$o" || {
        echo "FAIL: $o is listed by $name --help but has no entry under OPTIONEN in $page" \
             "(add '.TP', a line such as '.B \\-\\-${o#--}' and its text)" >&2
        status=1
    }
done
for o in $page_options; do
    printf '%s\n' "$help_options" | grep -qxF -- "$o" || {
        echo "FAIL: $o has an entry under OPTIONEN in $page but $name --help does not list it" \
             "(add it to the program's help text, or drop the entry)" >&2
        status=1
    }
done
# The calls at the top: the options of the "Aufruf:" lines of --help (up to
# the first blank line) and of the section ÜBERSICHT, both ways.
help_synopsis=$("$cli" --help | sed -n '/^Aufruf:/,/^$/p' | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
page_synopsis=$(awk '/^\.SH/ { in_synopsis = ($2 == "ÜBERSICHT"); next } in_synopsis' "$page" |
    sed 's/\\-/-/g' | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u || true)
if [ "$help_synopsis" != "$page_synopsis" ]; then
    echo "FAIL: the calls of $name --help (\"Aufruf:\") and the section ÜBERSICHT of $page name different options:" >&2
    printf '%s\n' "$help_synopsis" > "${TMPDIR:-/tmp}/help.$$"
    printf '%s\n' "$page_synopsis" | diff "${TMPDIR:-/tmp}/help.$$" - | sed -n 's/^</  only in --help:/p; s/^>/  only in ÜBERSICHT:/p' >&2
    rm -f "${TMPDIR:-/tmp}/help.$$"
    status=1
fi
# The three lines on the notations of --check, word for word, for the
# program that has --check.
if printf '%s\n' "$help_options" | grep -qxF -- --check; then
    "$cli" --help | sed -n '/^Ausdrücke für --check:$/,$p' | sed -n '2,4s/^  //p' > "${TMPDIR:-/tmp}/notation.$$"
    if [ "$(wc -l < "${TMPDIR:-/tmp}/notation.$$")" -ne 3 ]; then
        echo "FAIL: $cli --help has no three lines under \"Ausdrücke für --check:\"" >&2
        status=1
    fi
    while IFS= read -r line; do
        grep -qxF -- "$line" "$page" || {
            echo "FAIL: $page lacks the line of --help: $line" >&2
            status=1
        }
    done < "${TMPDIR:-/tmp}/notation.$$"
    rm -f "${TMPDIR:-/tmp}/notation.$$"
fi
[ "$status" -eq 0 ] && echo "--help and $page name the same options:" $help_options
exit "$status"
