#!/bin/sh
# The game in a browser.
#   scripts/web.sh build          builds the site into build-web/site
#   scripts/web.sh serve [PORT]   builds, then serves the site on 127.0.0.1 (default port 8080)
#   scripts/web.sh test           builds, then runs the browser tests (tests/web)
# The compiler (emscripten 3.1.69 in a Debian 13 chroot) and the libraries
# built from Debian's source packages are kept in NUMORA_WEB_CACHE
# (default /var/cache/numora-web), so only the first build makes them.
# Making the chroot needs root (debootstrap, chroot, mount).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cache=${NUMORA_WEB_CACHE:-/var/cache/numora-web}
jobs=${NUMORA_WEB_JOBS:-4}
root=$cache/trixie

# Runs a command in the chroot with the checkout at /numora; the mounts go with it.
in_chroot() {
    mkdir -p "$root/numora"
    unshare -m sh -c 'mount --bind "$1" "$2/numora" && mount -t proc proc "$2/proc" && shift 2 && exec chroot "$0" "$@"' \
        "$root" "$here" "$root" env HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

build() {
    "$here/scripts/web/toolchain.sh" "$cache"
    deps=$(in_chroot sh /numora/scripts/web/deps.sh)
    in_chroot sh -c "cd /numora && emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
        -DNUMORA_WEB_DEPS=$deps >/dev/null && cmake --build build-web -j$jobs"
    echo "web: the site is in $here/build-web/site"
}

case ${1:-build} in
    build) build ;;
    serve)
        build
        port=${2:-8080}
        echo "web: serving http://127.0.0.1:$port/"
        exec python3 -m http.server --bind 127.0.0.1 --directory "$here/build-web/site" "$port" ;;
    test)
        build
        exec "$here/tests/web/run.sh" "$here/build-web/site" ;;
    *) echo "usage: scripts/web.sh build | serve [PORT] | test" >&2; exit 2 ;;
esac
