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


def stage_2_3():
    """The desert run: the hell howler chases the player over the dunes while the view scrolls on its own."""
    lv = Level("stage-2-3", width=540, height=20, world=2)
    end = 490  # where the scroll stops; the ground runs on far enough for the exit after it
    lv.point("Flow", "PlayerSpawn", 18, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 538, 0)
    lv.ground(-30, 540, 0)
    # Ledges to jump the smash's wave from, and to make the run something to read.
    for x0, x1, y in [(40, 46, 2.6), (78, 85, 3.0), (120, 126, 2.6), (165, 172, 3.0), (210, 216, 2.8),
                      (250, 258, 3.0), (296, 302, 2.6), (340, 348, 3.0), (385, 391, 2.8),
                      (430, 437, 2.6), (470, 476, 3.0)]:
        lv.platform(x0, x1, y)
    # The camera target waits at the path's left end until the beast has roared, then
    # scrolls to its right end at `speed`; the beast runs in from behind and stops at the start point.
    path = lv.rect("Chase", "ChasePath", 12, 4.5, end, 5.5,
                   [lv.prop("speed", 1.8), lv.prop("viewHalfHeight", 7.0)], name="scroll")
    start = lv.point("Chase", "ChaseStart", 6, 0, name="roar here")
    door = lv.rect("Flow", "ExitDoor", 60, 0, 62.4, 3.2)
    lv.point("Chase", "PoolHellHowler", 0, 16)
    lv.point("Chase", "HellHowlerBoss", -22, 0, [lv.obj("posCheckStart", start), lv.obj("posCamera", path),
                                                 lv.obj("caveWin", door)], name="howler")
    for x, kind, size in [(10, "palm", 1.3), (30, "rock", 1.2), (58, "sign", 1), (95, "palm", 1.1), (140, "rock", 1),
                          (185, "bush", 1), (230, "palm", 1.4), (275, "rock", 1.3), (320, "palm", 1.2),
                          (365, "rock", 1), (410, "palm", 1.3), (455, "bush", 1), (500, "rock", 1.2),
                          (518, "sign", 1), (530, "palm", 1.3)]:
        lv.decor(x, 0, kind, size)
def stage_2_5():
    """The desert's end: a short run through the dunes, then the giant spider's one-screen arena."""
    lv = Level("stage-2-5", width=84, height=20, world=2)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 82, 0)
    lv.ground(-2, 84, 0)
    lv.hill([(22, 0), (22, -2), (38, -2), (38, 0), (34, 1.2), (26, 1.2)])
    lv.platform(44, 50, 3)
    r1 = lv.reborn(18, 0.5)
    s1 = lv.spawner(30, 2, [T([G("EnemySpider", 3, 0.5, hp=1.2)], start=0.5),
                            T([G("EnemyShooter1", 2, 1.0, hp=1.2)], start=1.5, end=True)], name="s1")
    lv.marker(12, "CheckSpawEnemy")
    s2a = lv.spawner(56, 1, [T([G("EnemyShooter1", 2, 1.0, hp=1.3)], start=0.5)], name="s2 right")
    s2b = lv.spawner(36, 2, [T([G("EnemySpider", 3, 0.6, hp=1.3)], start=2.0, end=True)], is_left=True,
                     name="s2 left")
    lv.marker(42, "CheckSpawEnemy")
    lv.power_up(46, "S")

    # The arena: one screen from 62 to 82. Seen whole, it closes behind the
    # player and wakes the spider, which stands at its far side facing left.
    boss = lv.point("Boss", "SpiderBoss", 77.5, 0, name="spider")
    lv.rect("Boss", "SpiderBossArena", 62, -1, 82, 14, [lv.obj("boss", boss)])
    lv.rect("Flow", "ExitDoor", 78, 0, 80.4, 3.2)
    # The arena is the last section (its marker hides the Go arrow); the spider's death ends it.
    lv.marker(60, "CheckSpawEnemy")
    lv.state_control([{"first": [s1]}, {"first": [s2a, s2b]}, {"first": [], "last": True}], [r1])
    for x, kind, size in [(6, "palm", 1.1), (16, "rock", 1.2), (30, "sign", 1), (41, "palm", 1.3), (54, "rock", 0.9),
                          (64, "rock", 1.4), (70, "crate", 1)]:
        lv.decor(x, 0 if not 26 <= x <= 34 else 1.2, kind, size)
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
          "stage-2-3": stage_2_3, "try-room": try_room}
LEVELS["stage-2-5"] = stage_2_5
LEVELS.update(world2.LEVELS)
LEVELS.update(world3.LEVELS)


def main(names):
    os.makedirs(OUT, exist_ok=True)
    for name in names or LEVELS:
        level = LEVELS[name]()
        path = os.path.join(OUT, name + ".tmj")
        level.write(path)
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    main(sys.argv[1:])
