#!/usr/bin/env bash
# Runs the whole test suite: a release build and an address + undefined
# behaviour sanitizer build, each through ctest, the fuzz targets, and the
# browser build with its tests. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

echo "== release build"
scripts/setup.sh build -DNUMORA_WERROR=ON
(cd build && ctest --output-on-failure -j "$jobs")

echo "== format"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
  find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
fi
echo "formatted as .clang-format asks"

# The checking builds compile at -O1 with line tables only: the sanitizers'
# reports keep their file and line, and a two-core machine builds them in
# about two thirds of the time -O2 -g takes.
checked=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")

echo "== sanitizer build"
scripts/setup.sh build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo "${checked[@]}" -DNUMORA_SANITIZE=ON \
  -DNUMORA_WERROR=ON -DNUMORA_BENCH=OFF
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")

echo "== fuzz build"
# libFuzzer targets for every reader of outside or stored text, each run for a
# short while on its seed corpus (tests/fuzz); long runs are by hand.
CXX=clang++ CC=clang scripts/setup.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo "${checked[@]}" -DNUMORA_FUZZ=ON \
  -DNUMORA_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang --target fuzz_all
(cd build-fuzz && ctest --output-on-failure -j "$jobs")

echo "== browser build"
# The game compiled to WebAssembly, its back ends' unit tests under node and
# the game played in Debian's chromium (tests/web). The compiler and the
# libraries built from Debian's source packages stay cached outside the
# checkout (scripts/web.sh), so a second run compiles only the game.
NUMORA_WEB_JOBS="${NUMORA_WEB_JOBS:-$jobs}" scripts/web.sh test
