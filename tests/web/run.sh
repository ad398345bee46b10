#!/bin/sh
# Runs the browser tests against a built site (scripts/web.sh test calls it):
# the back ends' unit tests under node, then the game in Debian's chromium
# through puppeteer-core. The npm packages are the pinned ones of
# package-lock.json, fetched once into npm's own cache (~/.npm).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
site=$(cd "${1:?usage: tests/web/run.sh SITE_DIR}" && pwd)
if ! command -v chromium >/dev/null; then
    if [ "$(id -u)" = 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends chromium
    else
        echo "web tests: Debian's chromium is missing; run: sudo apt-get install chromium" >&2
        exit 1
    fi
fi
cd "$here"
npm ci --prefer-offline --no-audit --no-fund --loglevel=error
for unit in "$site"/../tests/*.js; do
    [ -e "$unit" ] || continue
    echo "== $(basename "$unit")"
    node "$unit"
done
NUMORA_WEB_SITE=$site node --test --test-concurrency=1 --test-reporter=tap "$here"/*.test.mjs
