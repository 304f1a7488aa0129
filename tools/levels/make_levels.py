#!/usr/bin/env python3
"""Writes the level maps of assets/levels from the layouts below.

    tools/levels/make_levels.py            # every level
    tools/levels/make_levels.py stage-1-1  # one

The maps stay editable in Tiled; a level reworked by hand there should have its
layout here updated (or removed from this script) so the two do not drift.
"""

import os
import sys

from levelkit import Level

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")


def stage_1_1():
    """Jungle outskirts: shooters and spiders over four sections, one pit."""
    lv = Level("stage-1-1", width=200, height=20, world=1)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 198, 0)

    # Ground with one pit between sections 1 and 2, and a hill in section 3.
    lv.ground(-2, 46, 0)
    lv.pit(46, 51)
    lv.ground(51, 104, 0)
    lv.hill([(104, 0), (104, -2), (142, -2), (142, 0), (132, 2), (116, 2)])
    lv.ground(142, 200, 0)
    lv.platform(28, 34, 3)
    lv.platform(64, 71, 3.2)
    lv.platform(76, 82, 5.5)
    lv.platform(150, 157, 3)
    r1 = lv.reborn(43, 0.5)
    r2 = lv.reborn(54, 0.5)

    # Section 1: shooters from the right, then spiders at the camera lock.
    s1a = lv.spawner(20, 1, [T([G("EnemyShooter1", 2, 0.8)], start=1.0)], name="s1 shooters")
    s1b = lv.spawner(30, 1, [T([G("EnemySpider", 3, 0.6)], start=0.5, end=True)], name="s1 spiders")
    lv.marker(8, "CheckSpawEnemy")
    lv.marker(18, "LockCamera")

    # Section 2: spiders from both sides, a power-up drone.
    s2a = lv.spawner(68, 1, [T([G("EnemySpider", 2, 0.5)], start=0.5),
                             T([G("EnemyShooter1", 1)], start=2.0)], name="s2 right")
    s2b = lv.spawner(52, 1, [T([G("EnemySpider", 3, 0.7)], start=1.5, end=True)], is_left=True, name="s2 left")
    lv.marker(58, "CheckSpawEnemy")
    lv.power_up(62, "S")
    lv.marker(66, "LockCamera")

    # Section 3: over the hill, shooters hold the top.
    s3a = lv.spawner(126, 3, [T([G("EnemyShooter1", 2, 1.0)], start=0.5)], name="s3 hill")
    s3b = lv.spawner(136, 1, [T([G("EnemySpider", 4, 0.5)], start=1.0, end=True)], name="s3 spiders")
    lv.marker(108, "CheckSpawEnemy")
    lv.marker(118, "LockCamera")

    # Section 4, the last: a long fight to the door.
    s4a = lv.spawner(162, 1, [T([G("EnemyShooter1", 2, 0.8)], start=1.0),
                              T([G("EnemySpider", 3, 0.5)], start=1.0)], name="s4 right")
    s4b = lv.spawner(146, 1, [T([G("EnemySpider", 2, 0.6)], start=2.0),
                              T([G("EnemyShooter1", 2, 1.0)], start=2.0, end=True)], is_left=True, name="s4 left")
    lv.marker(150, "CheckSpawEnemy")
    lv.rect("Flow", "ExitDoor", 190, 0, 192.4, 3.2)

    lv.state_control([
        {"first": [s1a], "turn": [s1b]},
        {"first": [s2a, s2b]},
        {"first": [s3a], "turn": [s3b]},
        {"first": [s4a, s4b], "last": True},
    ], [r1, r2])

    for x, kind, size in [(6, "palm", 1.2), (14, "bush", 1), (24, "tree", 1.1), (40, "rock", 1), (57, "palm", 1),
                          (74, "bush", 1.2), (90, "tree", 1.3), (98, "sign", 1), (148, "crate", 1),
                          (166, "palm", 1.1), (176, "bush", 1), (186, "tree", 1.2)]:
        lv.decor(x, 0, kind, size)
    lv.decor(124, 2, "rock", 0.8)
    return lv


LEVELS = {"stage-1-1": stage_1_1}


def main(names):
    os.makedirs(OUT, exist_ok=True)
    for name in names or LEVELS:
        level = LEVELS[name]()
        path = os.path.join(OUT, name + ".tmj")
        level.write(path)
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    main(sys.argv[1:])
