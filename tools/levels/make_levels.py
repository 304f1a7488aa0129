#!/usr/bin/env python3
"""Writes the level maps of assets/levels from the layouts below.

    tools/levels/make_levels.py            # every level
    tools/levels/make_levels.py stage-1-1  # one
    tools/levels/make_levels.py --check    # do the committed maps match the layouts?

The maps stay editable in Tiled; a level reworked by hand there should have its
layout here updated (or removed from this script) so the two do not drift.
"""

import os
import sys
import tempfile

from levelkit import Level
import world2
import world3
from world1 import stage_1_1, stage_1_2, stage_1_3, stage_1_4

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")


def stage_0():
    """The intro: each control is shown where it is first needed; few, weak enemies."""
    lv = Level("stage-0", width=130, height=20, world=1)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 128, 0)
    lv.ground(-2, 38, 0)
    lv.ground(41, 130, 0)
    lv.pit(38, 41)
    lv.platform(60, 66, 3)
    r1 = lv.reborn(36, 0.5)
    r2 = lv.reborn(43, 0.5)

    lv.marker(10, "BtnFire")
    s1 = lv.spawner(24, 1, [T([G("EnemySpider", 2, 1.0, hp=0.5)], start=0.5, delay=False, end=True)], name="first")
    lv.marker(14, "CheckSpawEnemy")
    lv.marker(32, "BtnJump")
    s2 = lv.spawner(62, 4, [T([G("EnemyShooter1", 1, hp=0.5)], start=0.5, delay=False),
                            T([G("EnemySpider", 2, 0.8, hp=0.5)], start=1.0, end=True)], name="platform")
    lv.marker(48, "BtnGrenade")
    lv.marker(52, "CheckSpawEnemy")
    lv.marker(78, "BtnHeal")
    lv.marker(88, "BtnSkill")
    s3 = lv.spawner(106, 1, [T([G("EnemyShooter1", 2, 1.0, hp=0.6)], start=0.5),
                             T([G("EnemySpider", 3, 0.6, hp=0.6)], start=1.0, end=True)], name="last")
    lv.marker(92, "CheckSpawEnemy")
    lv.rect("Flow", "ExitDoor", 122, 0, 124.4, 3.2)
    lv.state_control([{"first": [s1]}, {"first": [s2]}, {"first": [s3], "last": True}], [r1, r2])
    for x, kind, size in [(5, "sign", 1), (12, "palm", 1.1), (26, "bush", 1), (46, "tree", 1.2), (70, "rock", 1),
                          (84, "palm", 1), (100, "bush", 1.1), (118, "tree", 1)]:
        lv.decor(x, 0, kind, size)
    return lv


def stage_1_5():
    """The first world's end: two sections up the valley, then the flying gunship over the clearing."""
    lv = Level("stage-1-5", width=140, height=20, world=1)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 138, 0)
    lv.ground(-2, 140, 0)
    lv.platform(30, 38, 3)
    lv.platform(104, 110, 3.2)
    lv.platform(120, 126, 3.2)
    r1 = lv.reborn(20, 0.5)
    s1 = lv.spawner(30, 1, [T([G("EnemySpider", 3, 0.5, hp=1.2)], start=0.5),
                            T([G("EnemyShooter1", 2, 1.0, hp=1.2)], start=1.5, end=True)], name="s1")
    lv.marker(12, "CheckSpawEnemy")
    s2a = lv.spawner(74, 1, [T([G("EnemyShooter1", 2, 1.0, hp=1.3)], start=0.5)], name="s2 right")
    s2b = lv.spawner(50, 1, [T([G("EnemySpider", 4, 0.5, hp=1.3)], start=2.0, end=True)], is_left=True,
                     name="s2 left")
    lv.marker(58, "CheckSpawEnemy")
    lv.power_up(64, "C")

    # The arena: the boss hovers between its two edge markers and drops rockets from above.
    left = lv.point("Boss", "RebornPoint", 96, 0.5, name="arena left")
    right = lv.point("Boss", "RebornPoint", 136, 0.5, name="arena right")
    rockets = lv.point("Boss", "RebornPoint", 116, 13, name="rocket height")
    lv.point("Boss", "PoolFlyBoss", 116, 16)
    # Low enough that the whole gunship stays in view under the HUD's top row.
    boss = lv.point("Boss", "FlyBoss", 116, 5.6, [lv.obj("boundaryLeft", left), lv.obj("boundaryRight", right),
                                                  lv.obj("posSpawBullet", rockets)], name="gunship")
    lv.rect("Boss", "FlyBossArena", 92, -1, 93, 14, [lv.obj("boss", boss)])
    # Walls at the gunship's height at both edges: its wall probe turns it back there.
    lv.rect("Boss", "BossWall", 94, 4, 95, 8.5)
    lv.rect("Boss", "BossWall", 137, 4, 138, 8.5)
    lv.rect("Flow", "ExitDoor", 132, 0, 134.4, 3.2)
    # The arena is a section of its own (its marker hides the Go arrow); the gunship's crash ends it.
    lv.marker(90, "CheckSpawEnemy")
    lv.state_control([{"first": [s1]}, {"first": [s2a, s2b]}, {"first": [], "last": True}], [r1])
    for x, kind, size in [(6, "palm", 1.2), (22, "bush", 1), (44, "tree", 1.3), (70, "rock", 1), (86, "sign", 1),
                          (98, "bush", 1.1), (128, "palm", 1.3)]:
        lv.decor(x, 0, kind, size)
    return lv


def try_room():
    """The try room: a flat range with sturdy targets that never hit back, and the way out."""
    lv = Level("try-room", width=60, height=20, world=1)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 4, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 58, 0)
    lv.ground(-2, 60, 0)
    lv.platform(22, 30, 3)
    targets = lv.spawner(40, 1, [T([G("EnemySpider", 2, 1.0, hp=10), G("EnemyShooter1", 2, 1.5, hp=10)],
                                   start=0.5, delay=False, end=True)], name="targets")
    lv.marker(8, "CheckSpawEnemy")
    # Drones that always come, each with the crate of a gun to try (every gun is its plus variant here).
    for x, gun in [(14, "S"), (20, "L"), (26, "F"), (32, "C"), (38, "H")]:
        lv.power_up(x, gun, percent=100)
    # The way home stands open from the start: a trial ends when the player has seen enough.
    lv.rect("Flow", "ExitDoor", 1, 0, 3.4, 3.2, [lv.prop("openFromStart", True)])
    lv.state_control([{"first": [targets], "last": True}], [lv.reborn(6, 0.5)])
    for x, kind in [(12, "crate"), (18, "sign"), (34, "bush"), (50, "tree")]:
        lv.decor(x, 0, kind)
    return lv


LEVELS = {"stage-0": stage_0, "stage-1-1": stage_1_1, "stage-1-2": stage_1_2, "stage-1-3": stage_1_3,
          "stage-1-4": stage_1_4, "stage-1-5": stage_1_5,
          "try-room": try_room}
LEVELS.update(world2.LEVELS)
LEVELS.update(world3.LEVELS)


def check(names):
    """Writes the layouts to a scratch folder and compares each with its map in OUT:
    a map edited by hand, or a layout changed without writing its map, is named.
    Returns the exit code (0 when every map matches)."""
    faults = 0
    with tempfile.TemporaryDirectory() as scratch:
        for name in names or LEVELS:
            path = os.path.join(scratch, name + ".tmj")
            LEVELS[name]().write(path)
            committed = os.path.join(OUT, name + ".tmj")
            if not os.path.exists(committed):
                print(f"make_levels: {name}.tmj is missing from assets/levels", file=sys.stderr)
                faults += 1
                continue
            with open(path, "rb") as fresh, open(committed, "rb") as old:
                if fresh.read() != old.read():
                    print(f"make_levels: assets/levels/{name}.tmj differs from its layout "
                          f"(write it with tools/levels/make_levels.py {name})", file=sys.stderr)
                    faults += 1
    return 1 if faults else 0


def main(args):
    checking = args[:1] == ["--check"]
    if checking:
        args = args[1:]
    unknown = [name for name in args if name not in LEVELS]
    if unknown:
        print(f"make_levels: no layout named {', '.join(unknown)} (there are: {', '.join(LEVELS)})",
              file=sys.stderr)
        return 2
    if checking:
        return check(args)
    os.makedirs(OUT, exist_ok=True)
    for name in args or LEVELS:
        level = LEVELS[name]()
        path = os.path.join(OUT, name + ".tmj")
        level.write(path)
        print("wrote", os.path.relpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
