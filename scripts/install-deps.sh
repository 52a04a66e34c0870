#!/bin/sh
# Installs the Debian packages one use of Termwerk needs:
#   run      build and run the two programs (make run)
#   test     also the tests and benchmarks (make test, make test-sanitize, make bench)
#   package  also the Debian package and its checks (make package, scripts/check-package.sh)
#   fuzz     also the libFuzzer build (make fuzz)
#   all      everything above; the default
# Idempotent: asks apt only for what dpkg does not already report installed.
set -eu

usage() {
    echo "usage: $0 [run|test|package|fuzz|all]" >&2
    exit 2
}
[ $# -le 1 ] || usage
use=${1:-all}

# The compiler, Qt with its German translations (the right-click menus), the
# SVG module the KV page saves with, rsvg-convert for the icons, the fonts
# the window asks for by name, and a virtual display for machines without one.
# CLP solves the exact minimum's linear relaxation and CGL cuts it; CBC's
# branch and cut takes the charts our own search leaves open (pkg-config
# finds all three).
RUN="
build-essential
cmake
make
pkg-config
coinor-libclp-dev
coinor-libcgl-dev
coinor-libcbc-dev
qt6-base-dev
qt6-svg-dev
qt6-translations-l10n
librsvg2-bin
fonts-liberation2
fonts-wine
fonts-dejavu-core
xvfb
xauth
"

# GoogleTest and Google Benchmark; CBC, the integer-program solver the
# exact minimum is checked against; the desktop entry and AppStream
# validators of the installation test; the file type database, xmllint,
# xdg-mime and gio of the PLA file type's test; a session bus and the
# accessibility bus for the window benchmark with a screen reader listening;
# pdflatex with TikZ and poppler's pdftotext, pdfinfo and pdftoppm, with
# which the tests compile and read the worksheets; Icarus Verilog, GHDL and
# Yosys, which simulate and prove the exported circuits; clang-format and
# clang-tidy for scripts/check-format.sh and scripts/tidy-changed.sh.
TEST="
libgtest-dev
libbenchmark-dev
coinor-cbc
desktop-file-utils
appstream
shared-mime-info
libxml2-utils
xdg-utils
libglib2.0-bin
dbus-daemon
dbus-bin
at-spi2-core
texlive-latex-base
texlive-pictures
poppler-utils
iverilog
ghdl
yosys
clang-format
clang-tidy
"

# dpkg-shlibdeps (dpkg-dev) and file, which CPack uses to find the
# binaries' dependencies; lintian for the package check.
PACKAGE="
dpkg-dev
file
lintian
"

FUZZ="
clang
libclang-rt-14-dev
"

case $use in
    run) PACKAGES=$RUN ;;
    test) PACKAGES="$RUN $TEST" ;;
    package) PACKAGES="$RUN $TEST $PACKAGE" ;;
    fuzz) PACKAGES="$RUN $TEST $FUZZ" ;;
    all) PACKAGES="$RUN $TEST $PACKAGE $FUZZ" ;;
    *) usage ;;
esac

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
