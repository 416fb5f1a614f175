#!/usr/bin/env bash
# Lighthouse's mobile audit of the page beside the plain page that calculates with Number
# (floor.html), in one run, in Debian's Chromium, each served gzipped by bench/web/serve.py: the
# four category scores, and the metrics the page is held to (performance 99 or more).
#
#     bench/web/lighthouse.sh        (after make web)
#
# Lighthouse 12.2.3, which runs on the node of Debian 12 and of Debian 13, is installed with npm
# into build/lighthouse the first time; its reports are left there as JSON.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
web=$root/build/web
out=$root/build/lighthouse
[[ -f $web/index.html && -f $web/Pendulix.wasm ]] || { echo "no page in build/web: run make web first" >&2; exit 1; }
chromium=$(command -v chromium || true)
[[ -n $chromium ]] || { echo "chromium is not installed (apt-get install chromium)" >&2; exit 1; }
mkdir -p "$out"
if [[ ! -x $out/node_modules/.bin/lighthouse ]]; then
  npm install --no-save --no-audit --no-fund --no-package-lock --prefix "$out" lighthouse@12.2.3 >&2
fi

floor=$(mktemp -d)
addresses=$(mktemp -d)
trap 'kill $page_server $floor_server 2>/dev/null; rm -rf "$floor" "$addresses"' EXIT
cp "$root/bench/web/floor.html" "$floor/index.html"
# Each on a port of the system's choice, which the server prints once it serves.
python3 "$root/bench/web/serve.py" "$web" >"$addresses/page" &
page_server=$!
python3 "$root/bench/web/serve.py" "$floor" >"$addresses/floor" &
floor_server=$!
until [[ -s $addresses/page && -s $addresses/floor ]]; do sleep 0.1; done
page_url=$(<"$addresses/page")
floor_url=$(<"$addresses/floor")

# Chromium will not start as root with its sandbox; anyone else keeps it.
sandbox=""
[[ $(id -u) -ne 0 ]] || sandbox="--no-sandbox"

for page in "Pendulix=$page_url" "floor=$floor_url"; do
  name=${page%%=*}
  url=${page#*=}
  CHROME_PATH=$chromium "$out/node_modules/.bin/lighthouse" "$url" --quiet \
    --chrome-flags="--headless=new $sandbox --disable-gpu --no-first-run --disable-background-networking --disable-component-update" \
    --output=json --output-path="$out/$name.json" >/dev/null
  node -e '
    const r = require(process.argv[1]);
    const score = (c) => Math.round(r.categories[c].score * 100);
    const ms = (a) => Math.round(r.audits[a].numericValue);
    console.log(`${process.argv[2]}: performance ${score("performance")}, accessibility ` +
      `${score("accessibility")}, best practices ${score("best-practices")}, SEO ${score("seo")}; ` +
      `total blocking time ${ms("total-blocking-time")} ms, largest contentful paint ` +
      `${ms("largest-contentful-paint")} ms, first contentful paint ` +
      `${ms("first-contentful-paint")} ms, max potential first input delay ` +
      `${ms("max-potential-fid")} ms, JavaScript execution ${ms("bootup-time")} ms, main-thread ` +
      `work ${ms("mainthread-work-breakdown")} ms`);
  ' "$out/$name.json" "$name"
done
