#!/usr/bin/env bash
# Builds Numora (installing what it needs) and starts the game.
# Arguments are passed to the game, e.g. scripts/play.sh --window 540x960
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec build/numora "$@"
