#!/bin/sh
# CI: builds the Debian package with `make package` and checks it as dpkg,
# a desktop and lintian see it: the fields and the dependencies that
# dpkg-shlibdeps read from the binaries, exactly the expected files, the
# unpacked programs and metadata, and no lintian error.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}

make package BUILD="$BUILD"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
deb=$BUILD/termwerk_${version}_amd64.deb
[ -f "$deb" ] || { echo "FAIL: make package did not write $deb" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/termwerk-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

echo "== dpkg-deb --info $deb"
dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = termwerk ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
field Maintainer | grep -qE '^[^<]+ <[^@> ]+@[^> ]+>$' || fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
[ "$(field Description | wc -l)" -ge 3 ] || fail "Description lacks a long text"
# Read from the binaries: the C and C++ run time and the three Qt libraries;
# CBC's run time, which the exact minimum calls (from the binaries, or from
# the libraries they load on demand);
# named in data/package.cmake: Qt's German texts for its menus and dialogs.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 coinor-libcbc3 qt6-translations-l10n; do
    printf '%s\n' "$depends" | grep -qxF "$lib" || fail "Depends lacks $lib: $(field Depends)"
done

echo "== dpkg-deb --contents $deb"
dpkg-deb --contents "$deb"
expected=$(sort <<'LIST'
./usr/bin/termwerk
./usr/bin/termwerk-cli
./usr/share/applications/termwerk.desktop
./usr/share/doc/termwerk/changelog.gz
./usr/share/doc/termwerk/copyright
./usr/share/icons/hicolor/128x128/apps/termwerk.png
./usr/share/icons/hicolor/256x256/apps/termwerk.png
./usr/share/icons/hicolor/48x48/apps/termwerk.png
./usr/share/icons/hicolor/scalable/apps/termwerk.svg
./usr/share/man/man1/termwerk-cli.1.gz
./usr/share/man/man1/termwerk.1.gz
./usr/share/metainfo/io.termwerk.Termwerk.metainfo.xml
./usr/share/mime/packages/termwerk.xml
LIST
)
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected" ] || fail "the package's files differ from the expected ones (< missing, > unexpected):
$(printf '%s\n' "$expected" > "$work/expected"; printf '%s\n' "$files" | diff "$work/expected" - || true)"

# The unpacked package: its programs run, its metadata validates as a tree.
root=$work/root
dpkg-deb --extract "$deb" "$root"
[ "$("$root/usr/bin/termwerk-cli" --version)" = "termwerk-cli $version" ] || fail "the packaged termwerk-cli --version is wrong"
# The window program answers without a display and opens no window.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/termwerk" --version)" = "termwerk $version" ] ||
    fail "the packaged termwerk --version is wrong"
desktop-file-validate "$root/usr/share/applications/termwerk.desktop" || fail "desktop-file-validate"
# --no-net: the metainfo's web address is a placeholder (docs/packaging.md).
appstreamcli validate --no-net "$root/usr/share/metainfo/io.termwerk.Termwerk.metainfo.xml" ||
    fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

# apt can resolve its dependencies on this system (a simulation, nothing is installed).
apt-get install --simulate --no-install-recommends "$(pwd)/$deb" | grep -q '^Inst termwerk ' ||
    fail "apt-get cannot install $deb"

echo "== lintian $deb"
# Errors fail; warnings and infos are shown and listed in the README.
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

[ "$failures" -eq 0 ] && echo "package $deb checked"
exit "$failures"
