#!/bin/sh
# Installs the build into a temporary prefix, as a user without root would,
# and checks what a desktop and a shell find there: the files at their
# standard places, the installed command line, and the desktop entry and
# AppStream metadata as their own validators read them.
# Usage: install_test.sh CMAKE BUILD_DIR VERSION APP_ID
set -eu
cmake=$1 build=$2 version=$3 app_id=$4

need() {
    command -v "$1" > /dev/null || {
        echo "FAIL: $1 is missing (Debian package $2; scripts/install-deps.sh installs it)" >&2
        exit 1
    }
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

prefix=$(mktemp -d "${TMPDIR:-/tmp}/termwerk-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

for f in bin/termwerk bin/termwerk-cli \
         share/applications/termwerk.desktop \
         share/icons/hicolor/scalable/apps/termwerk.svg \
         "share/metainfo/$app_id.metainfo.xml" \
         share/man/man1/termwerk.1.gz share/man/man1/termwerk-cli.1.gz; do
    [ -s "$prefix/$f" ] || fail "$f is not installed"
done

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 48 128 256; do
    f=share/icons/hicolor/${size}x$size/apps/termwerk.png
    dims=$(od -An -tu4 --endian=big -j16 -N8 "$prefix/$f" 2> /dev/null | xargs)
    [ "$dims" = "$size $size" ] || fail "$f measures '$dims', not $size x $size pixels"
done

zcat "$prefix/share/man/man1/termwerk-cli.1.gz" | grep -qF "Termwerk $version" ||
    fail "the installed manual page does not carry version $version"

# The installed command line, from the prefix.
out=$("$prefix/bin/termwerk-cli" --version) || fail "termwerk-cli --version failed"
[ "$out" = "termwerk-cli $version" ] || fail "termwerk-cli --version printed '$out', not 'termwerk-cli $version'"
out=$("$prefix/bin/termwerk-cli" --column 11100010 --knf) || fail "termwerk-cli --column 11100010 --knf failed"
for line in 'Q = (a*b)+(B*c)' 'Q = (b+c)*(a+B)'; do
    printf '%s\n' "$out" | grep -qxF "$line" || fail "the example run lacks the line '$line'; it printed:
$out"
done

out=$(desktop-file-validate "$prefix/share/applications/termwerk.desktop" 2>&1) && [ -z "$out" ] ||
    fail "desktop-file-validate: $out"

# validate-tree also checks that the metainfo's desktop entry is installed.
# Pedantic remarks do not fail it; each one that stays is explained here:
#   cid-contains-uppercase-letter: the id capitalises the application part,
#     as reverse-DNS desktop ids and D-Bus names do (org.example.App); an
#     id cannot change once software centres know it, so it stays.
out=$(appstreamcli validate-tree --no-net --pedantic "$prefix" 2>&1) || fail "appstreamcli validate-tree: $out"
unexplained=$(printf '%s\n' "$out" | grep -E '^ *[EWIP]: ' | grep -vF 'cid-contains-uppercase-letter' || true)
[ -z "$unexplained" ] || fail "appstreamcli remarks without an explanation in $0:
$unexplained"

[ "$failures" -eq 0 ] && echo "installed and checked in a temporary prefix"
exit "$failures"
