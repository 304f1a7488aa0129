#!/usr/bin/env python3
"""Checks that the folders of src/game are layers.

Every folder of the game has a place in LAYERS, bottom first. A file may include
headers of its own folder and of folders earlier in the list; an include of a
later folder (or of a folder missing from the list) is a fault. Files directly
in src/game (the game's entry) sit above every folder. The check reads the
'#include "game/..."' lines of every .h and .cpp under src/game and prints one
line per fault, naming the including file and the header; it exits 1 when there
is any.
"""
import os
import re
import sys

# The order, bottom first. A new folder takes the place its includes allow
# (shop, missions and gifts are placed already, for the folders still to come).
LAYERS = [
    "base",         # the map format and its field binder, layers, pools, shared helpers
    "art",          # colours and drawn shapes
    "services",     # analytics hooks, ads and the event hub, community links
    "progress",     # the progress store's cache, the run's context, difficulty
    "data",         # design records, data files and their loaders
    "rewards",      # notices and warnings
    "home",         # sound and music, settings, the home screen and its panels
    "shop",         # the wallet every feature pays through, the shop and the mini shop
    "missions",     # daily missions and achievements
    "gifts",        # daily gift, free gift, lucky wheel, community panel
    "upgrades",     # upgrade steps bought with coins and the inventory screen
    "stage",        # what a level stands on: terrain, platforms, barriers, backdrop, camera helpers
    "level",        # the level session, its flow and waves, the HUD and its builders, victory
    "projectiles",  # bullets, bombs, missiles and their effects
    "enemies",      # enemies and their attacks
    "bosses",       # bosses
    "pickups",      # items, power-ups and their spawners
    "player",       # the player: controller, movement, shooting, health, skills
    "templates",    # builders of the named templates
    "autoplay",     # the pilot
    "scenes",       # builders of the scenes
    "gallery",      # the developer gallery
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"game/([^"]+)"', re.MULTILINE)


def folder_of(path_in_game):
    parts = path_in_game.split("/")
    return parts[0] if len(parts) > 1 else None


def rank(folder):
    if folder is None:
        return len(LAYERS)
    return LAYERS.index(folder) if folder in LAYERS else -1


def check(game_dir):
    faults = []
    for directory, _, names in sorted(os.walk(game_dir)):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(directory, name)
            rel = os.path.relpath(path, game_dir).replace(os.sep, "/")
            own = folder_of(rel)
            if own is not None and own not in LAYERS:
                faults.append(f"src/game/{rel}: folder '{own}' has no place in the layer order")
                continue
            with open(path, encoding="utf-8") as source:
                text = source.read()
            for header in INCLUDE.findall(text):
                other = folder_of(header)
                if other == own or other is None and own is None:
                    continue
                if other is not None and other not in LAYERS:
                    faults.append(f"src/game/{rel}: includes game/{header} from '{other}', a folder with no place in the layer order")
                elif rank(other) > rank(own):
                    faults.append(f"src/game/{rel}: includes game/{header}, but '{other}' sits above '{own or 'src/game'}'")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    game_dir = os.path.join(root, "src", "game")
    faults = check(game_dir)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layers: {len(faults)} include(s) against the layer order (tools/layers/check_layers.py)")
        return 1
    print("layers: every game folder includes only folders below it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
