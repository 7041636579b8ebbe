#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments while it plays, again and again on one
data folder, and after every kill checks what the store holds.

Each run is one start of the game with a script made for the records it will find: wins with
`solve` and Next in a normal or a rotate chapter (opened with --level), or a session on the home
(the day's login gift, the rotate variant opening, a rotate mode bought, rewards claimed, the
daily puzzles won), a share of them on the simulated device (crash_device.py), where the home
also pays videos' hints, an install reward and the day's share gift. A run first checks that its
screens show what the store holds (the restart shows everything committed before the last
kill), then plays until it is killed.

After each kill:
  - PRAGMA integrity_check on the store;
  - every record whole: a chapter's finished levels, its progress count, the next level opened
    and the star, level and chapter achievements agree;
  - nothing half-written between the records before the run and after the kill: every hint and
    diamond is accounted for by a win, a tenth level, a daily puzzle, a login day, a claimed
    reward, an install reward, a share, a video or a purchase, and the records counting them
    moved with them;
  - every reward the player was shown (a marker the run left) is in the store, once;
  - nothing lost: what a read of the store showed just before the kill is still there.

  scripts/crash.py KILLS [--binary PATH] [--seed N] [--keep DIR]
"""

import argparse
import datetime
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree by the import below
from crash_device import REWARDED, SHARE_GIFT, Device  # noqa: E402

LEVEL_COUNTS = [60] * 14 + [100] * 9 + [80, 100]
ALWAYS_OPEN = 12
ROTATE_PRICE = 60
ROTATE_UNLOCK_STARS = 30
LADDER_DAYS = 7
DAILY = [("dailyEasyTask", "DailyEasy", 3), ("dailyNormalTask", "DailyNormal", 5),
         ("dailyHardTask", "DailyHard", 10)]
FAMILIES = ["dataFirstTryName", "dataFirstHintName", "dataFinishLevelIn10sName",
            "dataDailyPuzzleName", "dataContinuousLoginName", "dataLevelName", "dataChapterName",
            "dataStarName", "dataDiamondName"]
FINISHED = 2
CHAPTER_STARS = dict(zip(range(13, 26), [300, 360, 390, 450, 510, 570, 630, 690, 750, 810, 840,
                                         900, 930]))


class Problem(Exception):
    pass


# --- the store

def connect(path):
    # Read-only: a connection that writes could checkpoint the journal the game left behind and
    # so do the recovery that the game's next start is meant to do.
    return sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=10)


def query(path, sql):
    """The rows of `sql` on the store at `path`, as the game's next start will find it."""
    try:
        con = connect(path)
        try:
            return con.execute(sql).fetchall()
        finally:
            con.close()
    except sqlite3.OperationalError as e:
        if "readonly" not in str(e):
            raise
    # A hot rollback journal (a kill inside the switch to the write-ahead log) can only be read
    # by rolling it back: that is done on a copy, so the next start still meets the original.
    with tempfile.TemporaryDirectory(prefix="hexfit-crash-copy-") as copy:
        for suffix in ("", "-journal", "-wal"):
            if os.path.exists(path + suffix):
                shutil.copyfile(path + suffix, os.path.join(copy, "prefs.sqlite" + suffix))
        con = sqlite3.connect(os.path.join(copy, "prefs.sqlite"), timeout=10)
        try:
            return con.execute(sql).fetchall()
        finally:
            con.close()


def read_store(path):
    if not os.path.exists(path):
        return {}
    try:
        return dict(query(path, "SELECT key, value FROM prefs"))
    except sqlite3.OperationalError as e:
        if "no such table" in str(e):
            return {}
        raise


def integrity(path):
    if not os.path.exists(path):
        return "ok"
    return "; ".join(row[0] for row in query(path, "PRAGMA integrity_check"))


class State:
    """The records as the store holds them, and what they mean."""

    def __init__(self, kv):
        self.kv = kv

        def load(key):
            text = kv.get(key)
            return json.loads(text) if text else None

        self.modes = {"normal": load("DataGameModeSave"), "rotate": load("DataRotateGameModeSave")}
        self.progress = {"normal": load("DataGameModeProgressSave"),
                         "rotate": load("DataRotateGameModeProgressSave")}
        self.lock = load("DataGameModeLockSave")
        self.user = load("DataGameUserSave")
        self.stats = load("DataStatistics")
        self.families = {key: load(key) for key in FAMILIES}
        self.share = load("DataFBShareSave")
        self.board = load("AdRewardSave")

    def complete(self):
        return all(v is not None for v in
                   [*self.modes.values(), *self.progress.values(), self.lock, self.user,
                    self.stats, *self.families.values()])

    def finished(self, variant):
        modes = self.modes[variant] or []
        return {(m["id"], level["id"]) for m in modes for level in m["levels"]
                if level["levelState"] == FINISHED}

    def stars(self):
        return sum(self.progress["normal"] or [])

    def rotate_open(self):
        return {m["id"] for m in self.modes["rotate"] or [] if not m["isLock"]}

    def records(self):
        """Every achievement as (key, index, record)."""
        for key in FAMILIES:
            family = self.families[key]
            if family is None:
                continue
            if isinstance(family, dict):
                yield key, (), family
            elif family and isinstance(family[0], list):
                for i, inner in enumerate(family):
                    for j, record in enumerate(inner):
                        yield key, (i, j), record
            else:
                for i, record in enumerate(family):
                    yield key, (i,), record

    def claimed(self):
        return {(key, index): r["rewardAmount"] for key, index, r in self.records()
                if r["finished"]}

    def claimable(self):
        return sum(1 for _, _, r in self.records()
                   if not r["finished"] and r["currentAmount"] == r["targetAmount"])

    def task(self, key):
        return (self.user or {}).get(key)

    def share_day(self):
        return self.share["shareTime"] if self.share else None

    def rewarded_apps(self):
        """The promoted apps whose install reward was taken: package name -> reward."""
        return {r["appId"]: r["reward"] for r in self.board or [] if r["state"] == REWARDED}


# --- whole records

def check_whole(s):
    problems = []
    for variant in ("normal", "rotate"):
        modes, progress = s.modes[variant], s.progress[variant]
        if modes is None or progress is None:
            continue
        if len(modes) != 25 or len(progress) != 25:
            problems.append(f"{variant}: {len(modes)} modes, {len(progress)} progress entries")
            continue
        for k, mode in enumerate(modes):
            states = [level["levelState"] for level in mode["levels"]]
            done = states.count(FINISHED)
            if progress[k] != done:
                problems.append(f"{variant} mode {k + 1}: progress {progress[k]}, "
                                f"{done} levels finished")
            for j, state in enumerate(states[:-1]):
                if state == FINISHED and states[j + 1] == 0:
                    problems.append(f"{variant} mode {k + 1}: level {j + 1} won, "
                                    f"level {j + 2} still locked")
    progress = s.progress["normal"]
    if progress is not None and len(progress) == 25:
        stars = sum(progress)
        # A chapter opens with the win that brings the total to its number, in that win's commit.
        for mode, threshold in CHAPTER_STARS.items():
            opened = s.modes["normal"] and not s.modes["normal"][mode - 1]["isLock"]
            if opened != (stars >= threshold):
                problems.append(f"normal mode {mode} {'open' if opened else 'locked'} "
                                f"at {stars} stars")
        for r in s.families["dataStarName"] or []:
            if r["currentAmount"] != min(r["targetAmount"], stars):
                problems.append(f"{r['title']}: {r['currentAmount']} for {stars} stars")
        for m, inner in enumerate(s.families["dataLevelName"] or []):
            for r in inner:
                if r["currentAmount"] != min(r["targetAmount"], progress[m]):
                    problems.append(f"{r['title']}: {r['currentAmount']} for {progress[m]} levels")
        for m, r in enumerate(s.families["dataChapterName"] or []):
            if r["currentAmount"] != min(r["targetAmount"], progress[m]):
                problems.append(f"chapter {r['title']}: {r['currentAmount']} for "
                                f"{progress[m]} levels")
    return problems


# --- nothing half-written from one committed state to a later one

def ladder_after(day):
    return day + 1 if 1 <= day < LADDER_DAYS else 1


def check_step(pre, post, videos=(0, 0), found=None):
    """`videos`: how few and how many rewarded videos may have paid their hint between `pre`
    and `post` (a video leaves no record of its own: the harness counts the videos shown as
    paid, and those started). `found`, when given, learns the hints no record accounts for."""
    problems = []
    if not post.complete():
        return [] if not pre.complete() else ["records missing after the kill"]
    for key in pre.kv:
        if key not in post.kv:
            problems.append(f"{key} is gone")
    if not pre.complete():
        return problems

    won = {}
    for variant in ("normal", "rotate"):
        before, after = pre.finished(variant), post.finished(variant)
        if before - after:
            problems.append(f"{variant} wins lost: {sorted(before - after)[:5]}")
        won[variant] = after - before
    bought = post.rotate_open() - pre.rotate_open()
    if pre.rotate_open() - post.rotate_open():
        problems.append(f"rotate modes closed again: {sorted(pre.rotate_open() - post.rotate_open())}")
    claimed_before, claimed_after = pre.claimed(), post.claimed()
    if set(claimed_before) - set(claimed_after):
        problems.append("claimed rewards unclaimed again")
    rewards = sum(v for k, v in claimed_after.items() if k not in claimed_before)
    apps_before, apps_after = pre.rewarded_apps(), post.rewarded_apps()
    if set(apps_before) - set(apps_after):
        problems.append(f"install rewards taken back: {sorted(set(apps_before) - set(apps_after))}")
    gone = {r["appId"] for r in pre.board or []} - {r["appId"] for r in post.board or []}
    if gone:
        problems.append(f"promoted apps gone from the board: {sorted(gone)}")
    installs = sum(v for k, v in apps_after.items() if k not in apps_before)
    shared = None not in (pre.share_day(), post.share_day()) and \
        pre.share_day() != post.share_day()
    share_hints = SHARE_GIFT if shared else 0

    u0, u1 = pre.user, post.user
    login = (u0["continuousLoginTimes"], u0["loginTime"]) != (u1["continuousLoginTimes"],
                                                              u1["loginTime"])
    day = u1["continuousLoginTimes"] if login else 0
    if login and day != ladder_after(u0["continuousLoginTimes"]):
        problems.append(f"login ladder went from {u0['continuousLoginTimes']} to {day}")
    daily_hints = daily_wins = 0
    for key, _, hints in DAILY:
        t0, t1 = u0.get(key), u1.get(key)
        if t1 and t1["levelState"] == FINISHED and not (
                t0 and t0["id"] == t1["id"] and t0["levelState"] == FINISHED):
            daily_hints += hints
            daily_wins += 1
    all_done = lambda u: all(u.get(k) and u[k]["levelState"] == FINISHED for k, _, _ in DAILY)
    same_day = all(u0.get(k) and u1.get(k) and u0[k]["id"] == u1[k]["id"] for k, _, _ in DAILY)
    daily_days = 1 if all_done(u1) and not (same_day and all_done(u0)) else 0

    tenth = sum(1 for _, level in won["normal"] if level % 10 == 0) + \
        sum(1 for _, level in won["rotate"] if level % 10 == 0)
    rotate_done = sum(1 for mode, level in won["rotate"] if level == LEVEL_COUNTS[mode - 1])
    login_hints = 50 + 25 * (day - 1) if login else 0
    login_diamonds = 10 * day if login else 0
    earned_diamonds = login_diamonds + len(won["rotate"]) + 10 * rotate_done

    want_hints = u0["tipGifts"] + login_hints + tenth + daily_hints + rewards + installs + \
        share_hints
    if found is not None:
        found["unaccounted hints"] = u1["tipGifts"] - want_hints
    if not videos[0] <= u1["tipGifts"] - want_hints <= videos[1]:
        problems.append(f"hints {u0['tipGifts']} -> {u1['tipGifts']}, accounted for {want_hints} "
                        f"(login {login_hints}, tenth levels {tenth}, daily {daily_hints}, "
                        f"rewards {rewards}, installs {installs}, share {share_hints}) and "
                        f"{videos[0]} to {videos[1]} videos")
    want_coins = u0["coins"] + earned_diamonds - ROTATE_PRICE * len(bought)
    if u1["coins"] != want_coins:
        problems.append(f"diamonds {u0['coins']} -> {u1['coins']}, accounted for {want_coins} "
                        f"(login {login_diamonds}, rotate wins {len(won['rotate'])}, "
                        f"modes done {rotate_done}, bought {sorted(bought)})")
    wins = len(won["normal"]) + len(won["rotate"]) + daily_wins
    if post.stats["wintimes"] - pre.stats["wintimes"] != wins:
        problems.append(f"win count {pre.stats['wintimes']} -> {post.stats['wintimes']} "
                        f"for {wins} wins")
    for key, amount in (("dataDiamondName", earned_diamonds),
                        ("dataContinuousLoginName", 1 if login else 0),
                        ("dataDailyPuzzleName", daily_days)):
        for r0, r1 in zip(pre.families[key], post.families[key]):
            want = min(r0["targetAmount"], r0["currentAmount"] + amount)
            if r1["currentAmount"] != want:
                problems.append(f"{r1['title']}: {r0['currentAmount']} -> {r1['currentAmount']}, "
                                f"wanted {want}")
    return problems


def video_hints(pre, post):
    """The hints between two stores that only videos can have paid."""
    found = {}
    check_step(pre, post, found=found)
    return max(found.get("unaccounted hints", 0), 0)


# --- what the player was shown

# The folder where a run leaves a marker (a screenshot) at each reward the player was shown as
# paid; set by main.
SHOWN = {"folder": None}


def shown_marker(kind, *what):
    return os.path.join(SHOWN["folder"], "-".join([kind, *map(str, what)]) + ".png")


def check_shown(state, shown):
    """Every reward shown to the player is in the store: `shown` holds the markers of wins,
    tenth-level gifts and install rewards of every run so far (a win stays won, a reward taken
    stays taken) and the login, daily-puzzle, share and video markers of the run just ended
    (the next day takes their place). Paid once is the accounting of check_step: every hint and
    diamond has its one reason, and a video's hint is counted there by its markers."""
    problems = []
    for name in sorted(shown):
        kind, *what = name[:-len(".png")].split("-")
        if kind == "install":
            if what[0] not in state.rewarded_apps():
                problems.append(f"the install reward of {what[0]} was shown but is not stored")
        elif kind == "share":
            if state.share_day() != int(what[0]):
                problems.append(f"the share gift of day {what[0]} was shown but is not stored "
                                f"(the share day is {state.share_day()})")
        elif kind in ("win", "gift"):
            variant, mode, level = what[0], int(what[1]), int(what[2])
            if (mode, level) not in state.finished(variant):
                problems.append(f"shown as won but not stored: {variant} {mode}-{level} ({kind})")
        elif kind == "login":
            if not state.user or state.user["loginTime"] != int(what[0]):
                problems.append(f"the login gift of day {what[0]} was shown but is not stored")
        elif kind == "daily":
            if (state.task(what[0]) or {}).get("levelState") != FINISHED:
                problems.append(f"the daily puzzle {what[0]} was shown as won but is not stored")
    return problems


def videos_shown(markers):
    """How few and how many videos may have paid: those shown as paid, those started."""
    return (sum(1 for m in markers if m.startswith("video-")),
            sum(1 for m in markers if m.startswith("videostart-")))


def take_markers(shown_wins):
    """The markers the last run left: wins and install rewards join `shown_wins`; all are
    removed from the folder. Answers what to check now."""
    now = set()
    for name in os.listdir(SHOWN["folder"]):
        os.remove(os.path.join(SHOWN["folder"], name))
        # A kill while the marker was being written leaves its temporary file: the screen it
        # marks was shown all the same.
        if ".png.tmp" in name:
            name = name[:name.index(".png.tmp")] + ".png"
        if name.startswith(("win-", "gift-", "install-")):
            shown_wins.add(name)
        else:
            now.add(name)
    return now | shown_wins


def day_text(day_number):
    d = datetime.datetime(2026, 12, 22, 9, 0, 0) + datetime.timedelta(days=day_number)
    return d.strftime("%Y-%m-%d %H:%M:%S"), d.day


def level_name(state, variant, mode):
    modes = state.modes[variant]
    return modes[mode - 1]["gameModeName"]


def frontier(state, variant, mode):
    """The first level of the mode not yet won."""
    for level in state.modes[variant][mode - 1]["levels"]:
        if level["levelState"] != FINISHED:
            return level["id"]
    return None


def wins_script(state, variant, mode, first, count, marker):
    modes = state.modes[variant]
    total = modes[mode - 1]["levelNum"]
    done = sum(1 for l in modes[mode - 1]["levels"] if l["levelState"] == FINISHED)
    hints = state.user["tipGifts"]
    score = "UITipRotateScore" if variant == "rotate" else "UITipScore"
    lines = [f"wait-for-text UIGame/uiLevelName {level_name(state, variant, mode)} Level {first}",
             f"expect-text UIGame/uiLevelTipNum {hints}",
             f"screenshot {marker}"]
    for n in range(count):
        level = first + n
        if level > total:
            break
        lines.append("solve")
        if level % 10 == 0:
            lines += ["wait-for UITipGetGift/OKBtn 20",
                      f"screenshot {shown_marker('gift', variant, mode, level)}", "wait 0.6",
                      "tap UITipGetGift/OKBtn"]
        done += 1
        lines += [f"wait-for {score}/ClickToNextLevel 20",
                  f"screenshot {shown_marker('win', variant, mode, level)}", "wait 0.6",
                  f"expect-text {score}/mPresentStarProgress {done}/{total}"]
        if level == total:
            break
        lines += [f"tap {score}/ClickToNextLevel", "wait 1"]
    return lines


def home_script(state, day_of_month, marker, rng, checks_only=False, device=None):
    user = state.user
    login = user is None or user["loginTime"] != day_of_month
    lines = ["wait-for UIHome 20", "wait 5"]
    stars = state.stars()
    rotate_locked = state.lock is None or state.lock["rotateLock"]
    unlocking = rotate_locked and stars >= ROTATE_UNLOCK_STARS
    if unlocking:
        lines += ["tap UITipRotateUnLock/DoClose", "wait 1"]
    if login:
        lines += ["wait-for UITipDailyLogin/OKBtn 20",
                  f"screenshot {shown_marker('login', day_of_month)}",
                  "tap UITipDailyLogin/OKBtn", "wait 1"]
    # The arrows, not the back key: the menus leave the back key alone under a notice.
    lines += ["tap UIHome/Play", "wait 1", f"expect-text UIMenuVertical/mStarNum {stars}",
              "tap UIMenuVertical/Back", "wait 1", f"screenshot {marker}"]
    if state.user is None or checks_only:
        return lines  # a first start: the rest comes on later days
    if device:
        # First, so that the kills by the clock land among them as often as among the rest.
        can_share = state.share_day() != day_of_month
        lines += device.rewards_script(state.board, day_of_month, can_share, shown_marker, rng)

    # What the login day pays, and what it completes, as the game will count it.
    coins = user["coins"]
    claimable = state.claimable()
    if login:
        day = ladder_after(user["continuousLoginTimes"])
        coins += 10 * day
        for key, amount in (("dataContinuousLoginName", 1), ("dataDiamondName", 10 * day)):
            for r in state.families[key]:
                if not r["finished"] and r["currentAmount"] < r["targetAmount"] <= \
                        r["currentAmount"] + amount:
                    claimable += 1
    if not rotate_locked or unlocking:
        lines += ["tap UIHome/RotateMode", "wait 1",
                  f"expect-text UIBrainMenuVertical/mStarNum {coins}"]
        locked = [m["id"] for m in state.modes["rotate"] if m["isLock"] and m["id"] <= ALWAYS_OPEN]
        for mode in locked[:2]:
            if coins < ROTATE_PRICE:
                break
            coins -= ROTATE_PRICE
            lines += [f"tap UIBrainMenuVertical/UIBrainMenuItemVertical{mode}/OnClick", "wait 1",
                      "tap UITipRotateItemUnlock/Unlock", "wait 1.5",
                      f"expect-text UIBrainMenuVertical/mStarNum {coins}"]
        lines += ["tap UIBrainMenuVertical/Back", "wait 1"]
    if claimable:
        lines += ["tap UIHome/ShowAchievement", "wait 1"]
        for i in range(1, min(claimable, 3) + 1):
            lines += [f"tap UIAchievementItem{i}/OnClick", "wait 1",
                      "tap UITipGetGiftAchievement/OKBtn", "wait 1"]
        lines += ["tap UIAchievement/DoClose", "wait 1"]
    tasks = [(key, button) for key, button, _ in DAILY
             if login or not (user.get(key) and user[key]["levelState"] == FINISHED)]
    if tasks:
        lines += ["tap UIHome/DailyTask", "wait 1"]
        for key, button in rng.sample(tasks, rng.randint(1, len(tasks))):
            lines += [f"tap UIDaily/{button}", "wait-for UIGame 20", "wait 0.5", "solve",
                      "wait-for UITipGetGift/OKBtn 20",
                      f"screenshot {shown_marker('daily', key, day_of_month)}", "wait 0.6",
                      "tap UITipGetGift/OKBtn",
                      "wait-for UIDaily 20", "wait 0.5"]
        lines += ["tap UIDaily/DoClose", "wait 1"]
    return lines


DEVICE_SHARE = 0.3


def plan_run(state, day_of_month, marker, rng, device):
    """The arguments and script of the next run."""
    if device and state.complete() and rng.random() < DEVICE_SHARE:
        profile = device.prepare(state.board)
        return ["--device", profile], home_script(state, day_of_month, marker, rng,
                                                  device=device), "device"
    # Until the rotate variant opens, mostly wins and longer runs of them, so that even a short
    # run of kills reaches the purchases.
    opening = state.complete() and state.stars() < ROTATE_UNLOCK_STARS
    # And once a rotate mode can be bought, more often the home, where it is.
    buying = state.complete() and not opening and state.user["coins"] >= ROTATE_PRICE and any(
        m["isLock"] and m["id"] <= ALWAYS_OPEN for m in state.modes["rotate"])
    home_odds = 0.15 if opening else 0.6 if buying else 0.3
    if not state.complete() or rng.random() < home_odds:
        return [], home_script(state, day_of_month, marker, rng), "home"
    if opening or rng.random() < 0.6:
        open_modes = [m["id"] for m in state.modes["normal"] if not m["isLock"]]
        candidates = [(mode, frontier(state, "normal", mode)) for mode in open_modes]
        variant = "normal"
    else:
        candidates = [(mode, frontier(state, "rotate", mode)) for mode in state.rotate_open()]
        variant = "rotate"
    candidates = [(m, l) for m, l in candidates if l is not None]
    if not candidates:
        return [], home_script(state, day_of_month, marker, rng), "home"
    mode, level = min(candidates) if variant == "normal" else rng.choice(candidates)
    count = rng.randint(4, 10) if opening else rng.randint(2, 5)
    args = ["--level", variant, str(mode), str(level)]
    return args, wins_script(state, variant, mode, level, count, marker), variant


def run_commits(pre, post, videos=0):
    """What a run had committed by the time it ended: the kinds of event, in words (`videos`:
    the videos whose hints it paid)."""
    if not post.complete():
        return ["nothing yet (a first start)"]
    if not pre.complete():
        return ["the first records"]
    kinds = []
    if pre.finished("normal") != post.finished("normal"):
        kinds.append("a chapter win")
    if pre.finished("rotate") != post.finished("rotate"):
        kinds.append("a rotate win")
    if pre.rotate_open() != post.rotate_open():
        kinds.append("a rotate mode bought")
    if set(pre.claimed()) != set(post.claimed()):
        kinds.append("a reward claimed")
    if any(pre.task(key) != post.task(key) and (post.task(key) or {}).get("levelState") == FINISHED
           for key, _, _ in DAILY):
        kinds.append("a daily puzzle won")
    if pre.user["loginTime"] != post.user["loginTime"]:
        kinds.append("a login day")
    if set(pre.rewarded_apps()) != set(post.rewarded_apps()):
        kinds.append("an install reward")
    if pre.share_day() != post.share_day():
        kinds.append("a share gift")
    if videos:
        kinds.append("a video's hint")
    if not kinds:
        kinds.append("nothing yet" if pre.kv == post.kv else "other records only")
    return kinds


def half_written(state):
    """Stores as a kill inside a commit that was not whole would leave them, made from `state`:
    (what, the records) pairs, for showing that the checks would see each."""
    variants = []

    def variant(what, change):
        kv = dict(state.kv)
        if change(kv) is not False:
            variants.append((what, kv))

    def edit(kv, key, change):
        value = json.loads(kv[key])
        if change(value) is False:
            return False
        kv[key] = json.dumps(value, separators=(",", ":"))
        return True

    def win_only(modes):
        for mode in modes:
            for level in mode["levels"]:
                if level["levelState"] != FINISHED and not mode["isLock"]:
                    level["levelState"] = FINISHED
                    return True
        return False

    def open_one(modes):
        locked = [m for m in modes if m["isLock"]]
        if not locked:
            return False
        locked[0]["isLock"] = False
        return True

    def claim_one(family):
        for record in family:
            if not record["finished"]:
                record["finished"] = True
                return True
        return False

    variant("a win without its progress count",
            lambda kv: edit(kv, "DataGameModeSave", win_only))
    variant("a price paid for no mode",
            lambda kv: edit(kv, "DataGameUserSave", lambda u: u.update(coins=u["coins"] - 60)))
    variant("a mode opened without its price",
            lambda kv: edit(kv, "DataRotateGameModeSave", open_one))
    variant("a reward marked taken without its hints",
            lambda kv: edit(kv, "dataDailyPuzzleName", claim_one))
    variant("hints paid without a reward",
            lambda kv: edit(kv, "DataGameUserSave", lambda u: u.update(tipGifts=u["tipGifts"] + 5)))
    variant("a win counted without the win",
            lambda kv: edit(kv, "DataStatistics", lambda d: d.update(wintimes=d["wintimes"] + 1)))
    variant("a record gone", lambda kv: kv.pop("DataStatistics"))
    return variants


def check_the_checks(state):
    """Every half-written store made from `state` must be found out."""
    if not state.complete():
        return 0
    for what, kv in half_written(state):
        broken = State(kv)
        if not check_whole(broken) + check_step(state, broken):
            raise Problem(f"the checks do not see {what}")
    # And a reward the player was shown that the store does not hold.
    mode = next(m for m in state.modes["normal"] if not m["isLock"])
    level = frontier(state, "normal", mode["id"])
    if level is not None and not check_shown(state, {f"win-normal-{mode['id']}-{level}.png"}):
        raise Problem("the checks do not see a win shown but not stored")
    return check_the_device_checks(state)


def check_the_device_checks(state):
    """A run that, from `state`, earned an install reward, a share gift and a video's hint,
    each shown: the checks must pass it as the game pays it, and find each reward missing and
    each paid twice."""
    app = {"appId": "com.velmar.checked", "state": 2, "title": "Checked", "reward": 4}
    day = state.user["loginTime"] % 28 + 1

    def store(app_state, share_day, more_hints):
        kv = dict(state.kv)
        kv["AdRewardSave"] = json.dumps((state.board or []) + [dict(app, state=app_state)])
        kv["DataFBShareSave"] = json.dumps({"shareTime": share_day})
        user = dict(state.user, tipGifts=state.user["tipGifts"] + more_hints)
        kv["DataGameUserSave"] = json.dumps(user)
        return State(kv)

    pre = store(2, day, 0)
    shown = {"install-com.velmar.checked.png", f"share-{day + 1}.png", "videostart-0.png",
             "video-0.png"}
    paid = app["reward"] + SHARE_GIFT + 1

    def problems(post):
        return check_step(pre, post, videos_shown(shown)) + check_shown(post, shown)

    if problems(store(REWARDED, day + 1, paid)):
        raise Problem("the checks find fault with rewards paid once each: "
                      + "; ".join(problems(store(REWARDED, day + 1, paid))))
    cases = [("an install reward shown but not stored", store(2, day + 1, paid - app["reward"])),
             ("an install reward paid twice", store(REWARDED, day + 1, paid + app["reward"])),
             ("a share gift shown but not stored", store(REWARDED, day, paid - SHARE_GIFT)),
             ("a share gift paid twice", store(REWARDED, day + 1, paid + SHARE_GIFT)),
             ("a video's hint shown but not paid", store(REWARDED, day + 1, paid - 1)),
             ("a video's hint paid twice", store(REWARDED, day + 1, paid + 1))]
    for what, post in cases:
        if not problems(post):
            raise Problem(f"the checks do not see {what}")
    return len(cases)


AIMED_SHARE = 0.3


def build_stopper(folder):
    """crash_stop.c built as a library to preload, or None (said once) without a C compiler."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "crash_stop.c")
    library = os.path.join(folder, "crash_stop.so")
    compiler = shutil.which("cc") or shutil.which("gcc")
    if compiler and subprocess.run([compiler, "-shared", "-fPIC", "-O2", "-o", library, source,
                                    "-ldl"]).returncode == 0:
        return library
    print("crash: no C compiler; every kill falls by the clock", file=sys.stderr)
    return None


def stopped(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "T"
    except OSError:
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("kills", type=int)
    parser.add_argument("--binary", default=None)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", default=None, help="use and keep this data folder")
    parser.add_argument("--quiet", action="store_true")
    opts = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    binary = opts.binary or next((p for p in (os.path.join(root, "build", "hexfit"),
                                              os.path.join(root, "build-asan", "hexfit"))
                                  if os.path.exists(p)), None)
    if not binary:
        sys.exit("crash: no hexfit binary; build first or pass --binary")
    seed = opts.seed if opts.seed is not None else random.SystemRandom().randrange(1 << 30)
    rng = random.Random(seed)
    folder = opts.keep or tempfile.mkdtemp(prefix="hexfit-crash-")
    os.makedirs(folder, exist_ok=True)
    store_path = os.path.join(folder, "prefs.sqlite")
    marker = os.path.join(folder, "checked.png")
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    SHOWN["folder"] = os.path.join(folder, "shown")
    os.makedirs(SHOWN["folder"], exist_ok=True)
    shown_wins = set()
    # A share of the kills is aimed at the store's own writes: the game is stopped at its Nth
    # sync and killed there (crash_stop.c, preloaded).
    stopper = build_stopper(folder)
    aimed_env = dict(env, LD_PRELOAD=stopper,
                     ASAN_OPTIONS=env["ASAN_OPTIONS"] + ":verify_asan_link_order=0") \
        if stopper else None
    # And a share of the runs plays on the simulated device: videos, install rewards, shares.
    device = Device.start(binary, folder)

    # How long each kind of run lasts when nothing stops it, learnt as they end.
    durations = {"home": 8.0, "normal": 8.0}
    figures = {"kills": 0, "kills before the checks": 0, "kills on a store write": 0,
               "runs ended by themselves": 0,
               "commits between the last read and the kill": 0, "wins": 0, "rotate modes bought": 0,
               "rewards claimed": 0, "daily puzzles won": 0, "login days": 0,
               "runs on the device": 0, "videos' hints": 0, "install rewards": 0,
               "share gifts": 0}
    # Where the kills landed, and what their runs had committed by then.
    moments, killed_after = {}, {}
    started = time.monotonic()
    day_number = 0
    runs = 0
    state = State(read_store(store_path))
    try:
        while figures["kills"] < opts.kills:
            runs += 1
            if runs > 3 * opts.kills + 20:
                raise Problem("too many runs ended by themselves; the kills do not land")
            clock, day_of_month = day_text(day_number)
            day_number += 1
            args, lines, kind = plan_run(state, day_of_month, marker, rng, device)
            figures["runs on the device"] += kind == "device"
            script = os.path.join(folder, "run.script")
            with open(script, "w") as f:
                f.write("\n".join(lines) + "\n")
            # The marker of the last run, and any a kill cut short under its temporary name.
            for name in os.listdir(folder):
                if name.startswith(os.path.basename(marker)):
                    os.remove(os.path.join(folder, name))
            command = [binary, "--headless", "--data-dir", folder, "--seed", str(runs),
                       "--clock", clock, "--script", script, *args]
            log = open(os.path.join(folder, "run.log"), "w")
            began = time.monotonic()
            aimed = aimed_env is not None and rng.random() < AIMED_SHARE
            if kind not in durations:
                # Until one has ended by itself: a rotate run as long as a normal one, a device
                # run (a home run with the device's rewards first) twice a home run.
                durations[kind] = durations["normal"] if kind == "rotate" else \
                    2 * durations["home"]
            run_env = dict(aimed_env, HEXFIT_CRASH_STOP_AT=str(rng.randint(1, 10))) if aimed \
                else env
            proc = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=run_env)
            early = not aimed and rng.random() < 0.15
            if aimed:
                # Until it stops at its sync, or ends first (it had fewer syncs than that).
                deadline = time.monotonic() + durations[kind] * 1.5 + 2
                while proc.poll() is None and not stopped(proc.pid) and \
                        time.monotonic() < deadline:
                    time.sleep(0.002)
                if proc.poll() is None and stopped(proc.pid):
                    figures["kills on a store write"] += 1
            elif not early:
                while not os.path.exists(marker) and proc.poll() is None:
                    time.sleep(0.005)
            checked_at = time.monotonic() - began
            delay = 0 if aimed else rng.uniform(0, durations[kind] * (1.0 if early else 1.1) -
                                                (0 if early else checked_at))
            deadline = time.monotonic() + max(delay, 0)
            while time.monotonic() < deadline and proc.poll() is None:
                time.sleep(0.002)
            last_read = None
            if proc.poll() is None:
                try:
                    last_read = read_store(store_path)
                except sqlite3.Error:
                    last_read = None  # the first start may not have made its table yet
                proc.send_signal(signal.SIGKILL)
            status = proc.wait()
            log.close()
            killed = status == -signal.SIGKILL
            if killed:
                figures["kills"] += 1
                checked = os.path.exists(marker)
                if not checked:
                    figures["kills before the checks"] += 1
                where = f"{kind} run, " + ("while playing" if checked else "starting up")
                moments[where] = moments.get(where, 0) + 1
            else:
                figures["runs ended by themselves"] += 1
                # Halved towards what it took: from the first guess to an optimised build's
                # fraction of a second in a few runs, while a longer run than the last still
                # moves it up at once.
                durations[kind] = max(durations[kind] * 0.5, time.monotonic() - began)
                if status != 0:
                    with open(os.path.join(folder, "run.log")) as f:
                        raise Problem(f"run {runs} ({kind} {' '.join(args)}) exited {status}:\n"
                                      + f.read()[-3000:] + "\nscript:\n" + "\n".join(lines))

            verdict = integrity(store_path)
            if verdict != "ok":
                raise Problem(f"after kill {figures['kills']}: integrity check says {verdict}")
            after = State(read_store(store_path))
            markers = take_markers(shown_wins)
            videos = videos_shown(markers)
            problems = check_whole(after) + check_step(state, after, videos)
            figures["rewards shown, checked after each run"] = len(markers)
            problems += check_shown(after, markers)
            if last_read is not None:
                seen = State(last_read)
                if last_read != after.kv:
                    figures["commits between the last read and the kill"] += 1
                problems += [f"since the last read: {p}"
                             for p in check_step(seen, after, (0, videos[1]))]
            paid = video_hints(state, after)
            if killed:
                for what in run_commits(state, after, paid):
                    killed_after[what] = killed_after.get(what, 0) + 1
            if problems:
                raise Problem(f"after run {runs} ({kind} {' '.join(args)}), "
                              f"{'killed' if killed else 'ended'}:\n  " + "\n  ".join(problems))
            if state.complete() and after.complete():
                figures["wins"] += sum(len(after.finished(v) - state.finished(v))
                                       for v in ("normal", "rotate"))
                figures["rotate modes bought"] += len(after.rotate_open() - state.rotate_open())
                figures["rewards claimed"] += len(set(after.claimed()) - set(state.claimed()))
                figures["login days"] += state.user["continuousLoginTimes"] != \
                    after.user["continuousLoginTimes"]
                figures["videos' hints"] += paid
                figures["install rewards"] += len(set(after.rewarded_apps()) -
                                                  set(state.rewarded_apps()))
                figures["share gifts"] += state.share_day() != after.share_day()
                figures["daily puzzles won"] += after.stats["wintimes"] - \
                    state.stats["wintimes"] - sum(len(after.finished(v) - state.finished(v))
                                                  for v in ("normal", "rotate"))
            state = after
            if not opts.quiet and figures["kills"] and figures["kills"] % 50 == 0 and killed:
                print(f"crash: {figures['kills']} kills, {time.monotonic() - started:.0f} s",
                      flush=True)
        # The last restart: it must show what the last kill left, and end as its script does.
        clock, day_of_month = day_text(day_number)
        lines = home_script(state, day_of_month, marker, rng, checks_only=True)
        script = os.path.join(folder, "run.script")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        done = subprocess.run([binary, "--headless", "--data-dir", folder, "--seed", "1",
                               "--clock", clock, "--script", script], env=env,
                              capture_output=True, text=True, timeout=300)
        if done.returncode != 0:
            raise Problem(f"the last restart exited {done.returncode}:\n{done.stdout[-3000:]}"
                          f"{done.stderr[-3000:]}")
        after = State(read_store(store_path))
        problems = check_whole(after) + check_step(state, after)
        if integrity(store_path) != "ok" or problems:
            raise Problem("after the last restart:\n  " + "\n  ".join(problems))
        state = after
        device_cases = check_the_checks(state)
    except Problem as p:
        print(f"crash: FAILED (seed {seed}, data in {folder})\n{p}", file=sys.stderr)
        sys.exit(1)
    finally:
        if device:
            device.stop()
    elapsed = time.monotonic() - started
    print(f"crash: {figures['kills']} SIGKILLs in {runs} runs, {elapsed:.0f} s, seed {seed}: "
          "integrity ok and every record whole after each (and the checks see each of "
          f"{len(half_written(state))} kinds of half-written store and of {device_cases} kinds "
          "of missing or doubled device reward)")
    for name, value in figures.items():
        if name != "kills":
            print(f"  {name}: {value}")
    print("  kills by moment: " + ", ".join(f"{k} {v}" for k, v in sorted(moments.items())))
    print("  kills by what their run had committed: " +
          ", ".join(f"{k} {v}" for k, v in sorted(killed_after.items(), key=lambda kv: -kv[1])))
    print(f"  stars at the end: {state.stars()}, hints {state.user['tipGifts'] if state.user else 0}"
          f", diamonds {state.user['coins'] if state.user else 0}")
    if not opts.keep:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
