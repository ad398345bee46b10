#!/usr/bin/env bash
# The long checks, by hand: a soak of the sanitizer build (10,000 levels of
# random play in one run, resident memory every 1000) and a crash campaign of
# the release build (500 kills at random moments of play, the store checked
# after each). Each prints its figures and exits non-zero on a finding.
# Usage: scripts/soak.sh [LEVELS [KILLS]]
set -euo pipefail
cd "$(dirname "$0")/.."
levels="${1:-10000}"
kills="${2:-500}"

scripts/setup.sh build -DNUMORA_WERROR=ON --target numora-soak numora-crash-campaign
scripts/setup.sh build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMORA_SANITIZE=ON \
  -DNUMORA_WERROR=ON -DNUMORA_BENCH=OFF --target numora-soak

echo "== soak: $levels levels, sanitizer build"
# The UTC clock runs with the frames, so the run sees several days.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 NUMORA_NOW=2026-12-25T09:00:00Z \
  build-sanitize/numora-soak --levels "$levels"

echo "== crash campaign: $kills kills, release build"
build/numora-crash-campaign --kills "$kills"
