#!/bin/sh
# Installs the Debian packages the build, the tests, the benchmarks and the
# Debian package (make package, scripts/check-package.sh) need.
# Idempotent: asks apt only for what dpkg does not already report installed.
set -eu

PACKAGES="
build-essential
cmake
make
libgtest-dev
libbenchmark-dev
coinor-cbc
qt6-base-dev
qt6-translations-l10n
qt6-svg-dev
xvfb
xauth
xdotool
imagemagick
fonts-liberation2
fonts-wine
fonts-dejavu-core
librsvg2-bin
desktop-file-utils
appstream
dpkg-dev
file
lintian
dbus-daemon
dbus-bin
at-spi2-core
clang
libclang-rt-14-dev
"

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
