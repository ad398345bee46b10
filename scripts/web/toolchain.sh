#!/bin/sh
# Makes (once) a Debian 13 chroot with emscripten 3.1.69 under the web cache.
# Debian 12's emscripten (3.1.6) lacks <coroutine>, ranges, std::format and
# source_location, which the engine uses; trixie's has them all.
# Usage: toolchain.sh CACHE_DIR  (runs as root; prints nothing when cached)
set -eu
cache=$1
root=$cache/trixie
# What the build needs inside: the marker holds this list, so a longer list
# later installs the rest into a chroot made before.
packages="emscripten cmake make python3 dpkg-dev tcl gcc libc6-dev xz-utils nlohmann-json3-dev fonts-dejavu-core python3-fonttools"
if [ -f "$root/.numora-ready" ]; then
    [ "$(cat "$root/.numora-ready")" = "$packages" ] && exit 0
    chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $packages
    echo "$packages" > "$root/.numora-ready"
    exit 0
fi
[ "$(id -u)" = 0 ] || { echo "web: making the toolchain chroot needs root (apt-get, debootstrap)" >&2; exit 1; }
command -v debootstrap >/dev/null || apt-get install -y --no-install-recommends debootstrap
mirror=$(sed -n 's/^URIs: *\(http[^ ]*\/debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian}
rm -rf "$root.tmp"
mkdir -p "$cache"
debootstrap --variant=minbase --include=ca-certificates trixie "$root.tmp" "$mirror"
cat > "$root.tmp/etc/apt/sources.list.d/debian.sources" <<SRC
Types: deb deb-src
URIs: $mirror
Suites: trixie
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
rm -f "$root.tmp/etc/apt/sources.list"
chroot "$root.tmp" apt-get update
chroot "$root.tmp" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $packages
chroot "$root.tmp" apt-get clean
echo "$packages" > "$root.tmp/.numora-ready"
mv "$root.tmp" "$root"
