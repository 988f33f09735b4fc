#!/bin/sh
# Installs the Debian packages the build, the tests and the game need.
# Does nothing when everything is present, so repeated runs stay fast.
set -e

PACKAGES="cmake make g++ pkg-config clang libclang-rt-14-dev \
libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libboost-dev \
libgtest-dev libgmock-dev libbenchmark-dev \
xvfb xauth xdotool imagemagick libx11-dev x11-utils time \
dpkg-dev file desktop-file-utils xfonts-base \
lintian appstream man-db weston doxygen fonts-dejavu-core"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

echo "installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "missing packages:$missing; run this script as root or install sudo" >&2
    exit 1
fi

# A machine that never ran apt-get update has no package lists to install from.
if ! ls /var/lib/apt/lists/*_Packages* >/dev/null 2>&1; then
    $SUDO apt-get update
fi
if ! $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing; then
    # Stale package lists name files the mirror no longer has: refresh and retry once.
    $SUDO apt-get update
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
