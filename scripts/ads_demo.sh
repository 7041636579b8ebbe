#!/usr/bin/env bash
# The whole ad layer in one command: builds the game and the development server, starts the
# server on a free port of 127.0.0.1 with the sample promotion (drawn at build time into
# build/promo), writes a demo device profile that points at it, runs the
# game on that simulated Android device, and stops the server when the game ends. Arguments are
# passed to the game (--headless --script FILE ... for an unattended run). F9 in the window
# opens the mediation debugger.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXFIT_TESTS=OFF -DHEXFIT_BENCH=OFF >/dev/null
cmake --build build --parallel --target hexfit hexfit-devserver promo_sample

work=$(mktemp -d)
server_pid=""
stop() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop EXIT
./build/hexfit-devserver --answer 0 --static build/promo --port-file "$work/port" &
server_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
[ -s "$work/port" ] || { echo "ads_demo: the development server did not start" >&2; exit 1; }
server="http://127.0.0.1:$(cat "$work/port")"

# Every network the game knows: AdMob and Audience Network banners and interstitials,
# ironSource interstitials and rewarded videos, Vungle and the engine vendor's videos, and the
# game's own cross-promotion (one of its apps already installed, so its reward can be collected).
cat >"$work/device.json" <<JSON
{
  "params": {
    "ad_provider": "admob=1;fb=1;ironsrc=1;vg=1;sld=1;own=1",
    "ad_opts": "banner_on=1;full_on=1;video_on=1;rewardedvideo_on=1",
    "full_opts_extra": "times=2;video_cap=5;video_menu=3;delay=1",
    "banner_opts": "admob_b=70;fb_b=30",
    "full_opts": "admob_f=40;fb_f=20;ironsrc_f=20;own_f=20",
    "video_opts": "vg_v=40;sld_v=40;ironsrc_v=20",
    "admob_ids": "admob_b=demo-admob-banner;admob_f=demo-admob-interstitial",
    "fb_ids": "fb_b=demo-fb-banner;fb_f=demo-fb-interstitial",
    "ironsrc_ids": "ironsrc_b=demo-ironsource-key",
    "vg_ids": "vg_v=demo-vungle-app",
    "sld_ids": "sld_v=demo-slate-game",
    "ip_filter": "exe=1;check=$server/check"
  },
  "params_delay": 1.5,
  "promo_server": "$server/static/",
  "packages": ["com.velmar.hexfit", "com.velmar.colorflow"],
  "networks": {
    "admob": { "latency": 1 },
    "fb": { "latency": 1.5 },
    "ironsrc": { "interstitial": "fill", "video": "fill", "latency": 2 },
    "vg": { "video": "complete", "video_seconds": 5, "latency": 1 },
    "sld": { "video": "complete", "video_seconds": 5, "latency": 1 }
  },
  "share": "success"
}
JSON
echo "ads_demo: development server at $server; device profile $work/device.json"
status=0
./build/hexfit --device "$work/device.json" "$@" || status=$?
exit $status
