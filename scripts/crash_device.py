"""The simulated device that a share of scripts/crash.py's runs play on.

A device run plays on a profile whose rewarded test video fills and is watched to the end, whose
share dialog answers that the player shared, and whose cross-promotion comes from the
development server (tools/devserver), started once for the whole harness on a free port. The
promotion it serves holds up to five apps whose install reward the store does not show as taken:
an app whose reward was collected leaves it and a new one (the sample's, under a new package
name) takes its place, so every run has an install reward to earn however long the harness goes
on. Apps the player installed in a run stay installed on the device in the runs after it.
"""

import copy
import json
import os
import shutil
import subprocess
import sys
import time

APP_ID = "com.velmar.hexfit"
CONF = os.path.join("remote_config", "conf", APP_ID + ".conf")
PROMOTED = 5
NOT_INSTALLED, INSTALLED, REWARDED = 1, 2, 3
VIDEO_GIFT = 1
SHARE_GIFT = 2


class Device:
    def __init__(self, binary, folder):
        """Starts the development server beside `binary`, serving a copy of the sample
        promotion from `folder` (Device.start answers None when the build has neither)."""
        self.folder = folder
        self.installed = set()
        self.server = None
        build = os.path.dirname(os.path.abspath(binary))
        served = os.path.join(folder, "served")
        shutil.copytree(os.path.join(build, "promo", "remote_config"),
                        os.path.join(served, "remote_config"))
        with open(os.path.join(served, CONF)) as f:
            sample = json.load(f)
        self.sample_apps = sample["app"]
        self.sample_icons = {entry.split(",")[2]: entry.split(",")[0]
                             for entry in sample["icon"] if entry.count(",") == 2}
        self.config = sample
        self.apps = copy.deepcopy(self.sample_apps)
        self.made = 0
        self.conf_path = os.path.join(served, CONF)
        port_file = os.path.join(folder, "devserver.port")
        self.log = open(os.path.join(folder, "devserver.log"), "w")
        self.server = subprocess.Popen(
            [os.path.join(build, "hexfit-devserver"), "--port-file", port_file, "--static",
             served], stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 10
        while not (os.path.exists(port_file) and os.path.getsize(port_file)):
            if self.server.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("the development server did not start")
            time.sleep(0.02)
        with open(port_file) as f:
            self.address = f"http://127.0.0.1:{f.read().strip()}"

    @staticmethod
    def start(binary, folder):
        build = os.path.dirname(os.path.abspath(binary))
        if not all(os.path.exists(os.path.join(build, name))
                   for name in ("hexfit-devserver", os.path.join("promo", CONF))):
            print("crash: no hexfit-devserver and sample promotion beside the game; no run "
                  "plays on the device", file=sys.stderr)
            return None
        return Device(binary, folder)

    def stop(self):
        if self.server and self.server.poll() is None:
            self.server.terminate()
            self.server.wait()
        self.log.close()

    # --- what the next run finds

    def prepare(self, board):
        """Writes the promotion and the profile of the next run for the stored `board` (the
        list of records, or None before the first), and answers the profile's path."""
        rewarded = {r["appId"] for r in board or [] if r["state"] == REWARDED}
        self.apps = [a for a in self.apps if a["id"] not in rewarded]
        while len(self.apps) < PROMOTED:
            self.apps.append(self.new_app())
        icons = [f"{self.sample_icons[self.sample_of(a)]},1,{a['id']}" for a in self.apps
                 if self.sample_of(a) in self.sample_icons]
        config = dict(self.config, app=self.apps,
                      icon=icons + [e for e in self.config["icon"] if e.count(",") != 2])
        with open(self.conf_path + ".new", "w") as f:
            json.dump(config, f)
        os.replace(self.conf_path + ".new", self.conf_path)
        profile = {
            "params": {
                "ad_provider": "vg=1;own=1",
                "ad_opts": "banner_on=0;full_on=0;video_on=0;rewardedvideo_on=1",
                "video_opts": "vg_v=100",
                "vg_ids": "vg_v=test-vungle-app",
                "ip_filter": f"exe=1;check={self.address}/check/0",
            },
            "networks": {"vg": {"video": "complete", "video_seconds": 2, "latency": 0.2}},
            "share": "success",
            "promo_server": f"{self.address}/static/",
            "packages": [APP_ID, *sorted(self.installed)],
        }
        path = os.path.join(self.folder, "device.json")
        with open(path, "w") as f:
            json.dump(profile, f, indent=1)
        return path

    def new_app(self):
        sample = self.sample_apps[self.made % len(self.sample_apps)]
        self.made += 1
        number = self.made // len(self.sample_apps) + 1
        app = copy.deepcopy(sample)
        app["id"] = f"{sample['id']}{number}"
        app["title"] = f"{sample['title']} {number}"
        app["url"] = f"market://details?id={app['id']}"
        return app

    def sample_of(self, app):
        """The sample app a promoted app was made from (for its icon)."""
        for sample in self.sample_apps:
            if app["id"].startswith(sample["id"]):
                return sample["id"]
        return app["id"]

    def rows(self, board):
        """The more-games list as the next run shows it: the stored board with the newly
        promoted apps put in front, each app on the device marked installed, without the
        rewarded ones."""
        if board is None:
            board = [self.record(a) for a in self.apps]
        else:
            board = copy.deepcopy(board)
            known = {r["appId"] for r in board}
            for app in self.apps:
                if app["id"] not in known:
                    board.insert(0, self.record(app))
        for r in board:
            if r["state"] == NOT_INSTALLED and r["appId"] in self.installed:
                r["state"] = INSTALLED
        return [r for r in board if r["state"] in (NOT_INSTALLED, INSTALLED)]

    def record(self, app):
        state = INSTALLED if app["id"] in self.installed else NOT_INSTALLED
        return {"appId": app["id"], "state": state, "title": app["title"],
                "reward": app["reward"]}

    # --- what a run plays

    def rewards_script(self, board, day_of_month, can_share, marker, rng):
        """The lines of a device run's rewards, after the home's own: videos, the share gift
        when today has none yet, and the install reward of the list's first app, in a random
        order. Each leaves its marker (`marker(kind, *what)`) once its dialog shows it paid;
        a video also leaves one before it starts, for it is paid without a record of its
        own."""
        lines = ["device debugger", "wait-for-text AdDebugger/GateState ads on",
                 "device debugger", "wait 1"]
        parts = [self.video_lines(n, marker) for n in range(rng.randint(1, 2))]
        if can_share:
            parts.append(self.share_lines(day_of_month, marker))
        rows = self.rows(board)
        if rows:
            parts.append(self.install_lines(rows[0], marker))
        rng.shuffle(parts)
        for part in parts:
            lines += part
        return lines

    @staticmethod
    def video_lines(n, marker):
        return [f"screenshot {marker('videostart', n)}", "tap UIHome/WatchAds",
                "wait-for TestVideo 20", "wait-for UITipGetGiftAds 20",
                f"screenshot {marker('video', n)}", "wait 0.6",
                f"expect-text UITipGetGiftAds/mTipsNum +{VIDEO_GIFT}",
                "tap UITipGetGiftAds/OKBtn", "wait 1", "tap UITipVideoOpen/DoClose",
                # Time for the next test video to load.
                "wait 1"]

    @staticmethod
    def share_lines(day_of_month, marker):
        return ["tap UIHome/FBShare", "wait-for UITipGetGiftAds 20",
                f"screenshot {marker('share', day_of_month)}", "wait 0.6",
                f"expect-text UITipGetGiftAds/mTipsNum +{SHARE_GIFT}",
                "tap UITipGetGiftAds/OKBtn", "wait 1", "expect-hidden UIHome/mFreeHints"]

    def install_lines(self, row, marker):
        item = "UIMore/UIMoreListItem1"
        lines = ["wait-for UIGiftIconMore/uiGiftGo 20", "wait 3.5", "tap UIGiftIconMore/uiGiftBtn",
                 "wait 1", f"expect-text {item}/mTitle {row['title']}"]
        if row["state"] == NOT_INSTALLED:
            # To the store page, where the player installs it, and back.
            self.installed.add(row["appId"])
            lines += [f"expect {item}/mBtnDownload", f"tap {item}/mBtn", "wait 0.5",
                      f"device install {row['appId']}", "pause", "resume", "wait 0.5"]
        lines += [f"expect {item}/mBtnCollect", f"expect-text {item}/mRewardColect +{row['reward']}",
                  f"tap {item}/mBtn", "wait-for UITipGetGiftReward 20",
                  f"screenshot {marker('install', row['appId'])}", "wait 0.6",
                  f"expect-text UITipGetGiftReward/mTipsNum +{row['reward']}",
                  "tap UITipGetGiftReward/OKBtn", "wait 1", "tap UIMore/DoClose", "wait 1"]
        return lines
