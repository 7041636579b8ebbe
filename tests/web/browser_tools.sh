#!/usr/bin/env bash
# Installs the browser driver the web tests and benchmarks use, puppeteer-core (never puppeteer,
# which downloads a browser of its own; Debian's Chromium is the browser), into
# build-web/node when it is not there yet.
set -euo pipefail
cd "$(dirname "$0")/../.."
version=24.43.1
prefix=build-web/node
installed=$prefix/node_modules/puppeteer-core/package.json
if [ -f "$installed" ] && grep -q "\"version\": \"$version\"" "$installed"; then exit 0; fi
mkdir -p "$prefix"
npm install --prefix "$prefix" --no-audit --no-fund --silent "puppeteer-core@$version" >/dev/null
