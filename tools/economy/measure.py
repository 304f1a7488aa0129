#!/usr/bin/env python3
"""The economy measured: campaign runs of the autoplay pilot in each mode with
each character, from empty data folders with fixed seeds, tabulated as the
measured section of docs/game/economy.md.

usage: tools/economy/measure.py [--salvo PATH] [--assets DIR] [--modes 1,2,3] [--characters 1,2,3]
                                [--seconds S] [--seed N] [--jobs N] [--out DIR] [--tabulate]

Each run is `salvo --headless --autoplay --mode M --character C --seed N
--clock 2027-01-04T09:00 --seconds S --report ...` in a fresh data folder
(under --out, removed after the run). The table gives, per run, every level
played (a Hard or Hell campaign plays the
levels of the mode below that open its mode first) with its mode, rank, level
clock, the coins it paid and the coins held after it, what the pilot then
bought on the home screen (upgrade steps, refills) and claimed, and how many
more steps the coins held would buy (cheapest first over the tracks the pilot
buys: the M gun's damage and the character's health and skill, from the steps
already bought, as the data files price them); then the game time to the end
of each world the run finished, and the purchases and claims in all.

Before the tables of the runs come three summaries over all runs: what each
level of the run's own mode paid (coins and rank), the steps owned after each
of those levels (with how many more the coins held would buy), and per run the
game time to the end of each world with the coins earned and spent. The
Markdown goes to stdout.

The release build plays a campaign in well under a minute, the sanitizer
build of scripts/test in several: give `--salvo build/release/app/salvo`
when there is one (cmake -B build/release -DCMAKE_BUILD_TYPE=Release
-DSALVO_SANITIZE=OFF, target salvo).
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


def tracks(character, owned):
    """The step prices of the tracks the pilot buys: the M gun's damage, and the character's health and
    skill when the character is `owned` (the inventory offers no step of a character not bought)."""
    chosen = {"damage": prices("Guns/guns_m.json", "listGunUpgrade")}
    if owned:
        chosen["health"] = prices("Characters/HPCharacterUpgradeData.json", "hpCharacterUpgrade")
        chosen["skill"] = prices(f"Characters/{CHARACTERS[character]}.json", "listDataSkill")
    return chosen


def owns_character(report, character):
    """Meii is owned from the start; another character only once the run bought a step of theirs."""
    name = CHARACTERS[character]
    return character == 1 or any(p.get("what", "").endswith(" of " + name) for p in report.get("purchases") or [])


def steps_afforded(coins, character, bought, owned=True):
    """More steps bought cheapest first from the steps already `bought` (track -> count) until the coins run out."""
    queues = [list(t)[bought.get(name, 0):] for name, t in tracks(character, owned).items()]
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
    data = tempfile.mkdtemp(prefix=f"data-{name}-", dir=out)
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


def stored(out, mode, character):
    """The report a former run of `mode` and `character` left in `out`."""
    path = os.path.join(out, f"mode{mode}-character{character}.json")
    try:
        with open(path, encoding="utf-8") as f:
            return mode, character, json.load(f), ""
    except (OSError, ValueError) as e:
        return mode, character, None, f"no report at {path} ({e})"


def world_ends(levels, mode):
    """Game seconds (the sum of the level clocks and the time between) to each world's last level won in `mode`."""
    ends = {}
    for level in levels:
        scene = level.get("scene") or ""
        if (level.get("result") == "victory" and level.get("mode") == mode and scene.startswith("Stage ")
                and scene.endswith("-5")):
            world = scene[len("Stage "):].split("-")[0]
            ends.setdefault(world, level.get("game_seconds"))
    return ends


def between(entries, start, end):
    """The purchases or claims made after game second `start` and up to `end`."""
    return [e for e in entries if start < e.get("when", 0) <= end]


def rows(report, character):
    """Per level played: the level's entry with what the home screen then brought
    (`claimed`, `steps`, `refills`), the steps owned (`owned`) and `afforded` after it."""
    levels = report.get("levels", [])
    purchases = report.get("purchases") or []
    claims = report.get("claims") or []
    bought = {}
    owned = owns_character(report, character)
    out = []
    for i, level in enumerate(levels):
        end = level.get("game_seconds") or report.get("game_seconds", 0)
        following = levels[i + 1].get("game_seconds") if i + 1 < len(levels) else None
        upto = following if following is not None else report.get("game_seconds", 0)
        got = between(claims, end, upto)
        spent = between(purchases, end, upto)
        steps = [p for p in spent if " step " in p.get("what", "")]
        refills = [p for p in spent if p.get("what", "").startswith("refill")]
        for p in steps:
            track = p["what"].split(" ")[0]
            bought[track] = bought.get(track, 0) + 1
        held = level.get("coins_held")
        after = held
        if isinstance(held, int):
            after = held + sum(c["reward"]["coins"] for c in got) - sum(p["price"] for p in spent)
        out.append(dict(level=level, claimed=got, steps=steps, refills=refills, owned=sum(bought.values()),
                        afforded=steps_afforded(after, character, bought, owned) if isinstance(after, int) else None))
    return out


def own_levels(run_rows, mode):
    """The first play of each level in the run's own mode, by scene."""
    first = {}
    for row in run_rows:
        level = row["level"]
        if level.get("mode") == mode and level.get("scene") not in first:
            first[level.get("scene")] = row
    return first


def run_name(mode, character):
    return f"{MODES[mode]} {CHARACTERS[character]}"


def summaries(results):
    runs = [(m, c, r) for m, c, r, _ in sorted(results, key=lambda x: (x[0], x[1])) if r is not None]
    if not runs:
        return ""
    firsts = [own_levels(rows(r, c), m) for m, c, r in runs]
    scenes = []
    for first in firsts:
        for scene in first:
            if scene not in scenes:
                scenes.append(scene)
    head = "| Level | " + " | ".join(run_name(m, c) for m, c, _ in runs) + " |"
    rule = "|---|" + "---|" * len(runs)

    def cell_paid(row):
        level = row["level"]
        if level.get("result") != "victory":
            return f"{level.get('result')} ({level.get('coins')})"
        return f"{level.get('coins')} ({level.get('rank') or '-'})"

    def cell_steps(row):
        return f"{row['owned']} (+{row['afforded']})" if row["afforded"] is not None else f"{row['owned']}"

    lines = ["#### Coins each level paid, with its rank (the run's own mode)", "", head, rule]
    for scene in scenes:
        lines.append(f"| {scene} | " + " | ".join(cell_paid(f[scene]) if scene in f else "" for f in firsts) + " |")
    lines += ["", "#### Steps owned after each level (+ more the coins held would buy)", "", head, rule]
    for scene in scenes:
        lines.append(f"| {scene} | " + " | ".join(cell_steps(f[scene]) if scene in f else "" for f in firsts) + " |")
    lines += ["", "#### Time to the end of each world, and the coins of the run", "",
              "| Run | World 1 | World 2 | World 3 | Ending | Levels played (lost) | Coins from levels | "
              "Coins claimed | Steps bought (coins) | Refills (coins) | Coins at the end |",
              "|---|---|---|---|---|---|---|---|---|---|---|"]
    for m, c, r in runs:
        ends = world_ends(r.get("levels", []), m)
        levels = r.get("levels", [])
        lost = sum(1 for level in levels if level.get("result") == "defeat")
        purchases = r.get("purchases") or []
        steps = [p for p in purchases if " step " in p.get("what", "")]
        refills = [p for p in purchases if p.get("what", "").startswith("refill")]
        worlds = [f"{ends[w] / 60:.1f} min" if ends.get(w) is not None else "" for w in ("1", "2", "3")]
        lines.append(f"| {run_name(m, c)} | " + " | ".join(worlds) + f" | {r.get('ending')} | {len(levels)} ({lost}) | "
                     f"{sum(level.get('coins') or 0 for level in levels)} | "
                     f"{sum(x['reward']['coins'] for x in r.get('claims') or [])} | "
                     f"{len(steps)} ({sum(p['price'] for p in steps)}) | {len(refills)} "
                     f"({sum(p['price'] for p in refills)}) | {r.get('coins')} |")
    lines.append("")
    return "\n".join(lines)


def table(results):
    lines = []
    for mode, character, report, error in sorted(results, key=lambda r: (r[0], r[1])):
        lines.append(f"#### {MODES[mode]}, {CHARACTERS[character]}")
        lines.append("")
        if report is None:
            lines.append(f"The run failed: {error}")
            lines.append("")
            continue
        levels = report.get("levels", [])
        purchases = report.get("purchases") or []
        claims = report.get("claims") or []
        lines.append("| Level | Mode | Result | Rank | Level s | Coins paid | Coins held after | "
                     "Then claimed (coins, gems) | Then bought: steps (coins) | Refills (coins) | More steps afforded |")
        lines.append("|---|---|---|---|---|---|---|---|---|---|---|")
        for row in rows(report, character):
            level, got, steps = row["level"], row["claimed"], row["steps"]
            afforded = row["afforded"] if row["afforded"] is not None else "n/a"
            lines.append(f"| {level.get('scene')} | {MODES.get(level.get('mode'), '?')} | {level.get('result')} | "
                         f"{level.get('rank') or '-'} | {level.get('seconds')} | {level.get('coins')} | "
                         f"{level.get('coins_held')} | "
                         f"{sum(c['reward']['coins'] for c in got)}, {sum(c['reward']['gems'] for c in got)} | "
                         f"{len(steps)} ({sum(p['price'] for p in steps)}) | "
                         f"{sum(p['price'] for p in row['refills'])} | {afforded} |")
        ends = world_ends(levels, mode)
        summary = ", ".join(f"world {w} at {s / 60:.1f} min" for w, s in sorted(ends.items()) if s is not None)
        lines.append("")
        lines.append(f"Ending: {report.get('ending')}; coins at the end {report.get('coins')}, gems "
                     f"{report.get('gems')}; game time {report.get('game_seconds', 0) / 60:.1f} min; "
                     f"{summary or 'no world of the mode finished'}.")
        steps = [p for p in purchases if " step " in p.get("what", "")]
        refills = [p for p in purchases if p.get("what", "").startswith("refill")]
        lines.append(f"Bought: {len(steps)} steps for {sum(p['price'] for p in steps)} coins, {len(refills)} refills "
                     f"for {sum(p['price'] for p in refills)}; claimed: {len(claims)} "
                     f"({sum(c['reward']['coins'] for c in claims)} coins, "
                     f"{sum(c['reward']['gems'] for c in claims)} gems).")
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
    parser.add_argument("--tabulate", action="store_true",
                        help="tabulate the reports a former run left in --out instead of playing again")
    parser.add_argument("--out", default=os.path.join(ROOT, "out", "economy"))
    a = parser.parse_args()
    if not a.tabulate and not os.access(a.salvo, os.X_OK):
        sys.exit(f"measure: no executable at {a.salvo} (build it with scripts/test, or give --salvo)")
    os.makedirs(a.out, exist_ok=True)
    modes = [int(m) for m in a.modes.split(",")]
    characters = [int(c) for c in a.characters.split(",")]
    chosen = [(m, c) for m in modes for c in characters]
    if a.tabulate:
        results = [stored(a.out, m, c) for m, c in chosen]
    else:
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            results = list(pool.map(lambda mc: run(a.salvo, a.assets, mc[0], mc[1], a.seconds, a.seed, a.out),
                                    chosen))
    print(summaries(results))
    print(table(results))


if __name__ == "__main__":
    main()
