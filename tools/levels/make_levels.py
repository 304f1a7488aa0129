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
    s1b = lv.spawner(30, 1, [T([G("EnemySpider", 3, 0.6)], start=0.5),
                             T([G("EnemyShooter1", 2, 1.0)], start=2.0, end=True)], name="s1 spiders")
    lv.marker(8, "CheckSpawEnemy")
    lv.marker(18, "LockCamera")
    # The first level brings in grenades, potions and the skill as it goes (until their tutorials are done).
    lv.marker(14, "BtnGrenade")
    lv.marker(54, "BtnHeal")
    lv.marker(104, "BtnSkill")

    # Section 2: spiders from both sides, a power-up drone.
    s2a = lv.spawner(68, 1, [T([G("EnemySpider", 2, 0.5)], start=0.5),
                             T([G("EnemyShooter1", 1)], start=2.0)], name="s2 right")
    s2b = lv.spawner(52, 1, [T([G("EnemySpider", 3, 0.7)], start=1.5),
                             T([G("EnemyShooter1", 2, 0.8)], start=2.5, end=True)], is_left=True, name="s2 left")
    lv.marker(58, "CheckSpawEnemy")
    lv.power_up(62, "S")
    lv.marker(66, "LockCamera")

    # Section 3: over the hill, shooters hold the top.
    s3a = lv.spawner(126, 3, [T([G("EnemyShooter1", 2, 1.0)], start=0.5)], name="s3 hill")
    s3b = lv.spawner(136, 1, [T([G("EnemySpider", 4, 0.5)], start=1.0),
                              T([G("EnemyShooter1", 2, 1.0), G("EnemySpider", 2, 0.6)], start=2.5, end=True)],
                     name="s3 spiders")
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


def stage_1_2():
    """Broken ground: pits, jump-through ledges, crumbling platforms and falling crates."""
    lv = Level("stage-1-2", width=210, height=20, world=1)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 208, 0)
    lv.ground(-2, 34, 0)
    lv.pit(34, 38)
    lv.ground(38, 70, 0)
    lv.pit(70, 76)
    lv.ground(76, 120, 0)
    lv.hill([(120, 0), (120, -2), (150, -2), (150, 0), (144, 1.5), (126, 1.5)])
    lv.ground(150, 164, 0)
    lv.pit(164, 170)
    lv.ground(170, 210, 0)
    lv.platform(30, 36, 2.8)
    lv.rect("Terrain", "CrumblingPlatform", 71, 2.2, 75, 2.6)
    lv.platform(88, 95, 3.2)
    lv.rect("Terrain", "CrumblingPlatform", 165, 2.2, 169, 2.6)
    lv.point("Terrain", "FallingCrate", 92, 3.2)
    lv.point("Terrain", "FallingCrate", 140, 1.5)
    rs = [lv.reborn(x, 0.5) for x in (32, 40, 68, 78, 162, 172)]

    s1a = lv.spawner(22, 1, [T([G("EnemySpider", 3, 0.6)], start=0.5),
                             T([G("EnemyShooter1", 2, 0.9)], start=2.0)], name="s1 right")
    s1b = lv.spawner(2, 1, [T([G("EnemyShooter1", 2, 1.0)], start=1.5, end=True)], is_left=True, name="s1 left")
    lv.marker(10, "CheckSpawEnemy")
    lv.marker(6, "BtnSkill")
    s2 = lv.spawner(60, 1, [T([G("EnemyShooter1", 2, 0.8)], start=0.5),
                            T([G("EnemySpider", 4, 0.5)], start=1.5, end=True)], name="s2")
    lv.marker(44, "CheckSpawEnemy")
    lv.power_up(50, "L")
    s3a = lv.spawner(100, 4.2, [T([G("EnemyShooter1", 1)], start=0.5),
                                T([G("EnemyShooter1", 1)], start=3.0)], name="s3 ledge")
    s3b = lv.spawner(108, 1, [T([G("EnemySpider", 3, 0.6)], start=1.0),
                              T([G("EnemyShooter1", 2, 1.0, hp=1.2)], start=1.5, end=True)], name="s3 right")
    lv.marker(84, "CheckSpawEnemy")
    lv.marker(96, "LockCamera")
    s4a = lv.spawner(188, 1, [T([G("EnemyShooter1", 2, 1.0, hp=1.2)], start=1.0),
                              T([G("EnemySpider", 4, 0.5)], start=1.0)], name="s4 right")
    s4b = lv.spawner(172, 1, [T([G("EnemySpider", 3, 0.6, hp=1.2)], start=2.5, end=True)], is_left=True,
                     name="s4 left")
    lv.marker(176, "CheckSpawEnemy")
    lv.rect("Flow", "ExitDoor", 202, 0, 204.4, 3.2)
    lv.state_control([{"first": [s1a, s1b]}, {"first": [s2]}, {"first": [s3a], "turn": [s3b]},
                      {"first": [s4a, s4b], "last": True}], rs)
    for x, kind, size in [(8, "tree", 1.2), (26, "bush", 1), (46, "palm", 1.1), (58, "rock", 0.9), (82, "tree", 1),
                          (112, "bush", 1.2), (156, "sign", 1), (180, "palm", 1.2), (196, "tree", 1.1)]:
        lv.decor(x, 0, kind, size)
    return lv


def stage_1_3():
    """High road: long ledges over the ground, shooters above and spiders below."""
    lv = Level("stage-1-3", width=220, height=20, world=1)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 218, 0)
    lv.ground(-2, 90, 0)
    lv.pit(90, 96)
    lv.ground(96, 220, 0)
    for x0, x1, y in [(20, 32, 3), (36, 48, 5), (52, 62, 3), (84, 100, 3.4), (120, 136, 3), (140, 150, 5.4),
                      (176, 190, 3)]:
        lv.platform(x0, x1, y)
    # A ferry across the wide pit, and a lift from the ground up to the high ledge of section 5.
    lv.moving_platform(90.3, 92.3, 0, dx=3.4, seconds=2.5, pause=0.8)
    lv.moving_platform(151, 154, 0.6, dy=4.4, seconds=2.5, pause=1.0)
    rs = [lv.reborn(x, 0.5) for x in (88, 98)]
    s1 = lv.spawner(42, 6, [T([G("EnemyShooter1", 2, 1.0)], start=0.5),
                            T([G("EnemySpider", 3, 0.5)], start=1.0, end=True)], name="s1")
    lv.marker(12, "CheckSpawEnemy")
    s2a = lv.spawner(80, 1, [T([G("EnemySpider", 4, 0.4)], start=0.5)], name="s2 right")
    s2b = lv.spawner(56, 4, [T([G("EnemyShooter1", 2, 1.2, hp=1.2)], start=1.5, end=True)], is_left=True,
                     name="s2 left")
    lv.marker(66, "CheckSpawEnemy")
    lv.power_up(72, "F")
    s3 = lv.spawner(146, 6.5, [T([G("EnemyShooter1", 2, 0.8, hp=1.2)], start=0.5),
                               T([G("EnemySpider", 4, 0.5, hp=1.2)], start=1.0, end=True)], name="s3")
    lv.marker(112, "CheckSpawEnemy")
    lv.marker(126, "LockCamera")
    s3b = lv.spawner(150, 1, [T([G("EnemySpider", 2, 0.5, hp=1.2)], start=0.5)], name="s3 lock")
    s4a = lv.spawner(200, 1, [T([G("EnemyShooter1", 3, 1.0, hp=1.3)], start=1.0),
                              T([G("EnemySpider", 4, 0.4, hp=1.3)], start=1.0)], name="s4 right")
    s4b = lv.spawner(170, 1, [T([G("EnemyShooter1", 2, 1.0, hp=1.3)], start=3.0, end=True)], is_left=True,
                     name="s4 left")
    lv.marker(182, "CheckSpawEnemy")
    lv.rect("Flow", "ExitDoor", 212, 0, 214.4, 3.2)
    lv.state_control([{"first": [s1]}, {"first": [s2a, s2b]}, {"first": [s3], "turn": [s3b]},
                      {"first": [s4a, s4b], "last": True}], rs)
    for x, kind, size in [(6, "palm", 1.1), (18, "bush", 1), (34, "tree", 1.3), (70, "rock", 1), (104, "tree", 1.1),
                          (132, "bush", 1.2), (160, "palm", 1), (196, "tree", 1.2)]:
        lv.decor(x, 0, kind, size)
    return lv


def stage_1_4():
    """The ridge before the base: hills, two power-ups and the longest fight of the world."""
    lv = Level("stage-1-4", width=240, height=20, world=1)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 238, 0)
    lv.ground(-2, 40, 0)
    lv.hill([(40, 0), (40, -2), (80, -2), (80, 0), (70, 2.5), (50, 2.5)])
    lv.ground(80, 120, 0)
    lv.pit(120, 125)
    lv.ground(125, 170, 0)
    lv.hill([(170, 0), (170, -2), (200, -2), (200, 0), (192, 2), (178, 2)])
    lv.ground(200, 240, 0)
    lv.platform(96, 104, 3)
    lv.rect("Terrain", "CrumblingPlatform", 121, 2.4, 124, 2.8)
    lv.platform(150, 158, 3.2)
    # A ledge that sways over the second hill's foot.
    lv.moving_platform(206, 210, 2.8, dx=6, seconds=3, pause=0.6)
    rs = [lv.reborn(x, 0.5) for x in (118, 127)]
    s1a = lv.spawner(60, 3.5, [T([G("EnemyShooter1", 2, 1.0)], start=0.5)], name="s1 hill")
    s1b = lv.spawner(30, 1, [T([G("EnemySpider", 4, 0.5)], start=1.5, end=True)], name="s1 spiders")
    lv.marker(14, "CheckSpawEnemy")
    lv.marker(26, "LockCamera")
    s2a = lv.spawner(110, 1, [T([G("EnemySpider", 3, 0.5, hp=1.2)], start=0.5),
                              T([G("EnemyShooter1", 2, 1.0, hp=1.2)], start=1.5)], name="s2 right")
    s2b = lv.spawner(82, 1, [T([G("EnemySpider", 3, 0.6, hp=1.2)], start=3.0, end=True)], is_left=True,
                     name="s2 left")
    lv.marker(90, "CheckSpawEnemy")
    lv.power_up(94, "S")
    s3 = lv.spawner(160, 1, [T([G("EnemyShooter1", 3, 0.8, hp=1.3)], start=0.5),
                             T([G("EnemySpider", 5, 0.4, hp=1.3)], start=1.5, end=True)], name="s3")
    lv.marker(136, "CheckSpawEnemy")
    lv.power_up(140, "C")
    s4a = lv.spawner(224, 1, [T([G("EnemyShooter1", 3, 1.0, hp=1.4)], start=1.0),
                              T([G("EnemySpider", 5, 0.4, hp=1.4)], start=1.5)], name="s4 right")
    s4b = lv.spawner(196, 3, [T([G("EnemyShooter1", 2, 1.0, hp=1.4)], start=2.0),
                              T([G("EnemySpider", 3, 0.5, hp=1.4)], start=2.0, end=True)], is_left=True,
                     name="s4 left")
    lv.marker(206, "CheckSpawEnemy")
    lv.rect("Flow", "ExitDoor", 232, 0, 234.4, 3.2)
    lv.state_control([{"first": [s1a], "turn": [s1b]}, {"first": [s2a, s2b]}, {"first": [s3]},
                      {"first": [s4a, s4b], "last": True}], rs)
    for x, kind, size in [(6, "tree", 1.2), (22, "bush", 1), (60, "rock", 0.8), (88, "palm", 1.1), (112, "tree", 1),
                          (132, "bush", 1.1), (164, "sign", 1), (212, "palm", 1.2), (228, "tree", 1.1)]:
        lv.decor(x, 0 if kind != "rock" else 2.5, kind, size)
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
