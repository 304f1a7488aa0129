#!/usr/bin/env python3
"""The economy measured: campaign runs of the autoplay pilot in each mode with
each character, from empty data folders with fixed seeds, tabulated as the
measured section of docs/game/economy.md.

usage: tools/economy/measure.py [--salvo PATH] [--assets DIR] [--modes 1,2,3] [--characters 1,2,3]
                                [--seconds S] [--seed N] [--jobs N] [--out DIR]

Each run is `salvo --headless --autoplay --mode M --character C --seed N
--clock 2027-01-04T09:00 --seconds S --report ...` in a fresh data folder. The
table gives, per run, every level played with its rank, the coins it paid,
the coins held after it and how many upgrade steps those coins would buy
(cheapest first, over the equipped gun's damage, the ammunition and the
character's health and skill, as the data files price them); then the game
time to the end of each world the run finished, and the purchases and claims.
The Markdown goes to stdout.
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
UPGRADES = os.path.join(ROOT, "assets", "Resources", "Data", "Upgrade")
CHARACTERS = {1: "Meii", 2: "Gordon", 3: "Sia"}
MODES = {1: "Normal", 2: "Hard", 3: "Hell"}


def prices(path, key):
    with open(os.path.join(UPGRADES, path), encoding="utf-8") as f:
        return [step["Price"] for step in json.load(f)[key] if step["Price"] > 0]


def tracks(character):
    """The step prices of the tracks a player of `character` with the M gun buys."""
    return [
        prices("Guns/guns_m.json", "listGunUpgrade"),
        prices("Guns/ammo.json", "listAmmoUpgrade"),
        prices("Characters/HPCharacterUpgradeData.json", "hpCharacterUpgrade"),
        prices(f"Characters/{CHARACTERS[character]}.json", "listDataSkill"),
    ]


def steps_afforded(coins, character):
    """Steps bought cheapest first, each track in its order, until the coins run out."""
    queues = [list(t) for t in tracks(character)]
    steps = 0
    while True:
        open_tracks = [q for q in queues if q]
        if not open_tracks:
            return steps
        cheapest = min(open_tracks, key=lambda q: q[0])
        if cheapest[0] > coins:
            return steps
        coins -= cheapest.pop(0)
        steps += 1


def run(salvo, assets, mode, character, seconds, seed, out):
    name = f"mode{mode}-character{character}"
    data = tempfile.mkdtemp(prefix=f"salvo-economy-{name}-")
    report = os.path.join(out, name + ".json")
    args = [salvo, "--headless", "--autoplay", "--mode", str(mode), "--character", str(character),
            "--seed", str(seed), "--clock", "2027-01-04T09:00", "--seconds", str(seconds),
            "--data-dir", data, "--report", report, "--log", os.path.join(out, name + ".log")]
    if assets:
        args += ["--assets", assets]
    done = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                          env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    subprocess.run(["rm", "-rf", data], check=False)
    if done.returncode != 0:
        return mode, character, None, done.stderr.strip()
    with open(report, encoding="utf-8") as f:
        return mode, character, json.load(f), ""


def world_ends(levels):
    """Game seconds (the sum of the level clocks and the time between) to each world's last level won."""
    ends = {}
    for level in levels:
        scene = level.get("scene") or ""
        if level.get("result") == "victory" and scene.startswith("Stage ") and scene.endswith("-5"):
            world = scene[len("Stage "):].split("-")[0]
            ends.setdefault(world, level.get("game_seconds"))
    return ends


def table(results):
    lines = []
    for mode, character, report, error in sorted(results, key=lambda r: (r[0], r[1])):
        title = f"### {MODES[mode]}, {CHARACTERS[character]}"
        lines.append(title)
        lines.append("")
        if report is None:
            lines.append(f"The run failed: {error}")
            lines.append("")
            continue
        played = sorted({level.get("mode") for level in report.get("levels", []) if level.get("scene") != "Stage 0"})
        if played and played != [mode]:
            lines.append(f"The mode was locked: the campaign played {', '.join(MODES.get(m, str(m)) for m in played)} "
                         "instead.")
            lines.append("")
            continue
        lines.append("| Level | Result | Rank | Level s | Coins paid | Coins held after | Steps afforded |")
        lines.append("|---|---|---|---|---|---|---|")
        for level in report.get("levels", []):
            held = level.get("coins_held")
            afforded = steps_afforded(held, character) if isinstance(held, int) else "n/a"
            lines.append(f"| {level.get('scene')} | {level.get('result')} | {level.get('rank') or '-'} | "
                         f"{level.get('seconds')} | {level.get('coins')} | {held} | {afforded} |")
        ends = world_ends(report.get("levels", []))
        summary = ", ".join(f"world {w} at {s / 60:.1f} min" for w, s in sorted(ends.items()) if s is not None)
        lines.append("")
        lines.append(f"Ending: {report.get('ending')}; coins at the end {report.get('coins')}, gems "
                     f"{report.get('gems')}; game time {report.get('game_seconds', 0) / 60:.1f} min; "
                     f"{summary or 'no world finished'}.")
        bought = report.get("purchases") or []
        claimed = report.get("claims") or []
        lines.append(f"Bought: {len(bought)} ({', '.join(p.get('what', '?') for p in bought) or 'nothing'}); "
                     f"claimed: {len(claimed)} ({', '.join(c.get('what', '?') for c in claimed) or 'nothing'}).")
        lines.append("")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description="Campaign runs per mode and character, tabulated.")
    parser.add_argument("--salvo", default=os.path.join(ROOT, "build", "test", "app", "salvo"))
    parser.add_argument("--assets", default="", help="the asset tree (default: the executable's)")
    parser.add_argument("--modes", default="1,2,3")
    parser.add_argument("--characters", default="1,2,3")
    parser.add_argument("--seconds", type=int, default=3600)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--out", default=os.path.join(ROOT, "out", "economy"))
    a = parser.parse_args()
    if not os.access(a.salvo, os.X_OK):
        sys.exit(f"measure: no executable at {a.salvo} (build it with scripts/test, or give --salvo)")
    os.makedirs(a.out, exist_ok=True)
    modes = [int(m) for m in a.modes.split(",")]
    characters = [int(c) for c in a.characters.split(",")]
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        results = list(pool.map(lambda mc: run(a.salvo, a.assets, mc[0], mc[1], a.seconds, a.seed, a.out),
                                [(m, c) for m in modes for c in characters]))
    print(table(results))


if __name__ == "__main__":
    main()
