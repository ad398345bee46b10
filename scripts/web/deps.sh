#!/bin/sh
# Builds the libraries the browser build links (zlib, FreeType, SDL2,
# SDL2_ttf, SDL2_image, SQLite) from Debian's source packages with
# emscripten, into /deps/KEY, KEY naming the package versions, the compiler
# and this script. Runs inside the toolchain chroot; prints the prefix.
set -eu
jobs=${NUMORA_WEB_JOBS:-4}
packages="zlib freetype libsdl2 libsdl2-ttf libsdl2-image sqlite3"
versions=$( (emcc --version | head -n 1; for p in $packages; do
    apt-cache showsrc "$p" | sed -n 's/^Version: //p' | sort -V | tail -n 1 | sed "s/^/$p /"; done
    cat "$0") | sha256sum | cut -c1-16)
prefix=/deps/$versions
if [ -f "$prefix/.ready" ]; then echo "$prefix"; exit 0; fi
# Libraries of other versions are not needed any more.
find /deps -mindepth 1 -maxdepth 1 ! -name "$versions" -exec rm -rf {} +
mkdir -p "$prefix/include" "$prefix/lib" /deps/src
cd /deps/src
# apt checks each file against the signed package index before unpacking it.
for p in $packages; do apt-get source -qq "$p" >&2; done
emcm() { emcmake cmake -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POLICY_VERSION_MINIMUM=3.5 "$@" >&2; }
build() { cmake --build "$1" -j"$jobs" >&2 && cmake --install "$1" >&2; }

(cd zlib-*/ && CC=emcc AR=emar RANLIB=emranlib CFLAGS=-O2 ./configure --static --prefix="$prefix" >&2 &&
    emmake make -j"$jobs" libz.a >&2 && emmake make install >&2)

emcm -S freetype-*/ -B b-freetype -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
build b-freetype

emcm -S libsdl2-[0-9]*/ -B b-sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
build b-sdl2

emcm -S libsdl2-ttf-[0-9]*/ -B b-ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
build b-ttf

emcm -S libsdl2-image-[0-9]*/ -B b-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
build b-image

# SQLite's tree makes its single-file amalgamation with a native compiler and tclsh.
(cd sqlite3-*/ && mkdir -p native && cd native && ../configure >&2 && make sqlite3.c >&2 &&
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/")

cp -r /usr/include/nlohmann "$prefix/include/"
rm -rf /deps/src
touch "$prefix/.ready"
echo "$prefix"
