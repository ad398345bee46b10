#!/usr/bin/env bash
# Makes sure the system packages Numora builds with are installed, then
# configures and builds into the folder given (default: build).
# Usage: scripts/setup.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake make pkg-config ccache libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libfontconfig-dev
          fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth
          dpkg-dev file clang libclang-rt-14-dev lintian)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Numora needs these packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

build_dir="${1:-build}"
shift || true
# Arguments up to "--target" configure; what follows it names what to build.
configure=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--target" ]; then
    shift
    targets=(--target "$@")
    break
  fi
  configure+=("$1")
  shift
done
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "${configure[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
