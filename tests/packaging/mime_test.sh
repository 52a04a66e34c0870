#!/bin/sh
# A double click on a PLA file in a file manager opens Termwerk: installed
# into a temporary prefix, the file type's XML is well-formed and taken by
# update-mime-database, the desktop entry names the type and takes a file,
# and xdg-mime, asked with that prefix first in XDG_DATA_DIRS, calls a .pla
# file by the type and names termwerk.desktop as its program. Without our
# type shared-mime-info calls *.pla an iRiver playlist: the check tells them
# apart.
# Usage: mime_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -eu
cmake=$1 build=$2 src=$3

need() {
    command -v "$1" > /dev/null || {
        echo "FAIL: $1 is missing (Debian package $2; scripts/install-deps.sh installs it)" >&2
        exit 1
    }
}
need xmllint libxml2-utils
need update-mime-database shared-mime-info
need update-desktop-database desktop-file-utils
need desktop-file-validate desktop-file-utils
need xdg-mime xdg-utils
need gio libglib2.0-bin

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

prefix=$(mktemp -d "${TMPDIR:-/tmp}/termwerk-mime.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

xml=$prefix/share/mime/packages/termwerk.xml
desktop=$prefix/share/applications/termwerk.desktop
[ -s "$xml" ] || fail "share/mime/packages/termwerk.xml is not installed"
out=$(xmllint --noout "$xml" 2>&1) || fail "xmllint: $out"
out=$(XDG_DATA_DIRS="$prefix/share:/usr/share" update-mime-database "$prefix/share/mime" 2>&1) && [ -z "$out" ] || fail "update-mime-database: $out"
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qxF 'MimeType=text/x-pla;' "$desktop" || fail "termwerk.desktop lacks MimeType=text/x-pla;"
grep -qE '^Exec=termwerk %[fF]$' "$desktop" || fail "termwerk.desktop's Exec= takes no file (%f)"
update-desktop-database "$prefix/share/applications"

cp "$src/examples/volladdierer.pla" "$prefix/probe.pla"
# xdg-mime asks gio on a GNOME desktop; an empty XDG_DATA_HOME keeps the
# user's own types out.
query() {
    XDG_DATA_HOME="$prefix/home" XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_CURRENT_DESKTOP=GNOME \
        xdg-mime query "$@" 2> /dev/null
}
type=$(query filetype "$prefix/probe.pla") || true
[ "$type" = text/x-pla ] || fail "xdg-mime calls a .pla file '$type', not text/x-pla"
program=$(query default text/x-pla) || true
[ "$program" = termwerk.desktop ] || fail "xdg-mime opens text/x-pla with '$program', not termwerk.desktop"

[ "$failures" -eq 0 ] && echo "a .pla file is text/x-pla and opens with termwerk.desktop"
exit "$failures"
