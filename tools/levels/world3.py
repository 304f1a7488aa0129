"""The cave levels of world 3, "Stage 3-1" to "Stage 3-5" (make_levels.py lists them).

World 3 is the hardest: its caves are dark (the map property "darkness"), lit by
the player's own light, muzzle flashes, blasts and the lamps placed here. Each
level brings one new idea and shows it alone before it is mixed with the rest:

    3-1  the dark and the worms' nests (floor worms first, then ceiling worms)
    3-2  burrowing worms and floor spikes
    3-3  the emplacements: pop-up turrets, wall cannons, a gun tower; mines
    3-4  the tank, lasers, clamps and timed mines, everything mixed
    3-5  a short dark way, then the cave king's hall

Ceilings are terrain slabs from CEIL up: the worms that crawl on the rock need
one over their nest, and they make the caves low and close.
"""

from levelkit import Level

CEIL = 8.5  # the underside of a cave's ceiling slab


def ceiling(lv, x0, x1, low=CEIL):
    """A slab of rock overhead from x0 to x1 (the underside at `low`)."""
    return lv.ground(x0, x1, top=16, bottom=low)


def crate(lv, x, y, coins=3, items=None, percent=30):
    """A wooden crate to shoot open: coins and, by chance, one of its items."""
    props = [lv.prop("numberCoin", coins), lv.prop("nbPercent", percent)]
    for i, item in enumerate(items or []):
        props.append(lv.prop(f"listItem[{i}]", item))
    return lv.point("Hazards", "BoxWood", x, y, props)


def lair(lv, x, y, health=100, up=False, rate=2.0):
    """A worms' nest: small worms while the player is within 9 units (ceiling ones with `up`)."""
    return lv.point("Hazards", "LairWorm", x, y, [lv.prop("startHealth", health), lv.prop("stUp", up),
                                                  lv.prop("timeRate", float(rate))])


def burrow(lv, x, left, right, health=60.0, speed=-1.2):
    """A worm under the floor at x that crawls between two turning marks at `left` and `right`."""
    lv.rect("Hazards", "Marker", left - 0.3, -0.5, left + 0.3, 1.2, [lv.prop("tag", "Rotate")])
    lv.rect("Hazards", "Marker", right - 0.3, -0.5, right + 0.3, 1.2, [lv.prop("tag", "Rotate")])
    return lv.point("Hazards", "BurrowWorm", x, 0, [lv.prop("startHealth", float(health)),
                                                    lv.prop("damageEnemyStart", 10),
                                                    lv.prop("speed", float(speed))])


def spikes(lv, x, y=0, up=3.0, down=3.0, damage=8):
    """Floor spikes: they tremble, rise for `up` seconds and sink for `down`."""
    return lv.point("Hazards", "TrapDamage", x, y, [lv.prop("timeoff", float(up)), lv.prop("timestart", float(down)),
                                                    lv.prop("health", damage)])


def turret(lv, x, health=160.0, face_right=False):
    """A pop-up turret in the floor: it rises while the player is within 8 units."""
    props = [lv.prop("startHealth", float(health))]
    if face_right:
        props.append(lv.prop("faceRight", True))
    return lv.point("Hazards", "Turret", x, 0, props)


def cannon(lv, x, y, face_right=False, health=30):
    """A wall cannon on its bracket at (x, y), turning onto the player once it is seen."""
    props = [lv.prop("health", health)]
    if face_right:
        props.append(lv.prop("faceRight", True))
    return lv.point("Hazards", "Canon", x, y, props)


def mine(lv, x, timed=False):
    """A contact mine (or a timed one that blows a second after it is stepped on)."""
    return lv.point("Hazards", "TrapExpTime" if timed else "TrapExp", x, 0)


def clamp(lv, x, seconds=3):
    """A clamp on the floor: it bites once and slows the run to half."""
    return lv.point("Hazards", "TrapSlow", x, 0, [lv.prop("time", seconds)])


def laser(lv, x, y, angle=0.0, delay=2.0):
    """A laser emitter whose beam comes on `delay` s after it is first seen."""
    return lv.point("Hazards", "LaserTrap", x, y, [lv.prop("angle", float(angle)),
                                                   lv.prop("timeActiveLaze", float(delay))])


def cave_decor(lv, places):
    for x, y, kind, size in places:
        lv.decor(x, y, kind, size)


def stage_3_1():
    """Into the dark: the first cave, lit by the player and the miners' lamps; the worms' nests."""
    lv = Level("stage-3-1", width=236, height=20, world=3)
    lv.map_props["darkness"] = 0.85
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 234, 0)

    # The way: flat into the cave, a ledge with a crate, a pit, a low hall with a
    # ceiling, a ridge and the last hall.
    lv.ground(-2, 70, 0)
    lv.pit(70, 75)
    lv.ground(75, 136, 0)
    lv.hill([(136, 0), (136, -2), (164, -2), (164, 0), (156, 2.4), (144, 2.4)])
    lv.ground(164, 236, 0)
    lv.platform(28, 35, 3.2)
    lv.platform(38, 43, 5.6)  # up from the first ledge: the crate on it pays for the climb
    lv.platform(98, 104, 3.2)
    lv.platform(180, 187, 3.2)
    lv.platform(192, 198, 5.4)
    ceiling(lv, 94, 132)
    ceiling(lv, 172, 212, low=9.5)
    r1 = lv.reborn(67, 0.5)
    r2 = lv.reborn(78, 0.5)
    r3 = lv.reborn(166, 0.5)

    # The miners' lamps: the mouth of the cave is lit, deeper in they thin out.
    for x, y, hanging in [(6, 2, False), (22, 2, False), (40, 8.0, True), (60, 2, False), (86, 2, False),
                          (110, 7.2, True), (126, 7.2, True), (150, 4.4, False), (178, 8.2, True),
                          (202, 8.2, True), (222, 2, False)]:
        lv.lamp(x, y, hanging=hanging)

    # Section 1: cave spiders out of the dark, then two riflemen.
    s1a = lv.spawner(24, 1, [T([G("EnemySpiderCave", 3, 0.7, hp=1.1)], start=1.0)], name="s1 spiders")
    s1b = lv.spawner(34, 1, [T([G("EnemyShooter2", 2, 1.2, hp=1.1)], start=0.5),
                             T([G("EnemySpiderCave", 2, 0.6, hp=1.1)], start=2.0, end=True)], name="s1 riflemen")
    lv.marker(10, "CheckSpawEnemy")
    lv.marker(18, "LockCamera")
    crate(lv, 32, 3.2, coins=3)
    crate(lv, 41, 5.6, coins=5, items=["ItemHealth", "ItemBulletS"], percent=60)

    # Section 2: the first nest, alone on the floor; its worms crawl at the
    # player and burst. A few spiders close the section.
    lair(lv, 62, 0, health=60, rate=4.0)
    s2 = lv.spawner(66, 1, [T([G("EnemySpiderCave", 2, 0.8, hp=1.1)], start=6.0),
                            T([G("EnemySpiderCave", 2, 0.8, hp=1.1)], start=3.0, end=True)], name="s2 spiders")
    lv.marker(48, "CheckSpawEnemy")
    lv.power_up(80, "S")

    # Section 3: under the low ceiling, a nest that sends ceiling worms too:
    # they crawl over the player and drop. Riflemen from both sides.
    lair(lv, 116, 0, health=80, up=True, rate=3.0)
    s3a = lv.spawner(124, 1, [T([G("EnemyShooter2", 2, 1.0, hp=1.2)], start=1.0),
                              T([G("EnemySpiderCave", 3, 0.6, hp=1.2)], start=3.0)], name="s3 right")
    s3b = lv.spawner(92, 1, [T([G("EnemySpiderCave", 3, 0.6, hp=1.2)], start=5.0, end=True)], is_left=True,
                     name="s3 left")
    lv.marker(96, "CheckSpawEnemy")
    lv.marker(106, "LockCamera")
    crate(lv, 101, 3.2, coins=4)

    # Section 4, the last: two nests in the deep hall, one on a ledge, and a
    # long fight to the door.
    lair(lv, 190, 0, health=90, up=True, rate=3.0)
    lair(lv, 195, 5.4, health=70, rate=3.5)
    s4a = lv.spawner(206, 1, [T([G("EnemyShooter2", 2, 1.0, hp=1.3)], start=1.0),
                              T([G("EnemySpiderCave", 4, 0.5, hp=1.3)], start=2.0)], name="s4 right")
    s4b = lv.spawner(168, 1, [T([G("EnemySpiderCave", 3, 0.6, hp=1.3)], start=3.0),
                              T([G("EnemyShooter2", 2, 1.0, hp=1.3)], start=2.0, end=True)], is_left=True,
                     name="s4 left")
    lv.marker(176, "CheckSpawEnemy")
    lv.power_up(172, "F")
    crate(lv, 196.5, 5.4, coins=6, items=["ItemHealth"], percent=70)
    lv.rect("Flow", "ExitDoor", 226, 0, 228.4, 3.2)

    lv.state_control([
        {"first": [s1a], "turn": [s1b]},
        {"first": [s2]},
        {"first": [s3a, s3b]},
        {"first": [s4a, s4b], "last": True},
    ], [r1, r2, r3])
    cave_decor(lv, [(8, 0, "rock", 1.2), (16, 0, "sign", 1), (46, 0, "rock", 0.9), (56, 0, "crate", 1),
                    (84, 0, "rock", 1.3), (134, 0, "rock", 1), (150, 2.4, "rock", 0.8), (170, 0, "crate", 1),
                    (214, 0, "rock", 1.2), (232, 0, "rock", 1)])
    return lv


def stage_3_2():
    """The burrows: worms under the floor shown alone, then floor spikes alone, then both with the rest."""
    lv = Level("stage-3-2", width=246, height=20, world=3)
    lv.map_props["darkness"] = 0.86
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 244, 0)

    lv.ground(-2, 74, 0)
    lv.pit(74, 79)
    lv.ground(79, 140, 0)
    lv.hill([(140, 0), (140, -2), (160, -2), (160, 0), (154, 2.2), (146, 2.2)])
    lv.ground(160, 246, 0)
    lv.platform(62, 68, 3.2)
    lv.platform(108, 114, 3.2)
    # Section 4's two ways: the floor past the burrows, or up the ledges past two crates.
    lv.platform(168, 174, 3.0)
    lv.platform(177, 184, 5.4)
    lv.platform(187, 193, 3.0)
    ceiling(lv, 96, 128)
    ceiling(lv, 200, 230, low=9.5)
    r1 = lv.reborn(44, 0.5)
    r2 = lv.reborn(71, 0.5)
    r3 = lv.reborn(82, 0.5)
    r4 = lv.reborn(164, 0.5)
    r5 = lv.reborn(198, 0.5)

    for x, y, hanging in [(5, 2, False), (20, 2, False), (38, 2, False), (56, 2, False), (84, 2, False),
                          (104, 7.2, True), (122, 7.2, True), (150, 4.2, False), (180, 8.0, True),
                          (210, 8.2, True), (226, 8.2, True), (238, 2, False)]:
        lv.lamp(x, y, hanging=hanging)

    # Section 1: one burrowing worm alone on open floor, its mound in the lamplight.
    burrow(lv, 27, 22, 33)
    s1 = lv.spawner(36, 1, [T([G("EnemySpiderCave", 2, 0.8, hp=1.1)], start=4.0),
                            T([G("EnemySpiderCave", 2, 0.8, hp=1.1)], start=3.0, end=True)], name="s1 spiders")
    lv.marker(12, "CheckSpawEnemy")

    # Section 2: floor spikes alone, two rows to read and cross, then riflemen.
    spikes(lv, 52, up=2.5, down=3.0)
    spikes(lv, 58, up=2.5, down=2.5)
    s2 = lv.spawner(70, 1, [T([G("EnemyShooter2", 2, 1.2, hp=1.1)], start=1.5),
                            T([G("EnemySpiderCave", 3, 0.6, hp=1.1)], start=2.5, end=True)], name="s2")
    lv.marker(46, "CheckSpawEnemy")
    crate(lv, 65, 3.2, coins=4, items=["ItemHealth", "ItemBulletS"], percent=90)
    lv.power_up(84, "S")

    # Section 3: under the low roof, burrows and spikes together, a nest of ceiling worms.
    burrow(lv, 100, 94, 106, health=70.0)
    spikes(lv, 112)
    lair(lv, 120, 0, health=70, up=True, rate=4.0)
    s3a = lv.spawner(130, 1, [T([G("EnemyShooter2", 2, 1.0, hp=1.2)], start=1.0),
                              T([G("EnemySpiderCave", 3, 0.6, hp=1.2)], start=3.0)], name="s3 right")
    s3b = lv.spawner(90, 1, [T([G("EnemySpiderCave", 2, 0.8, hp=1.2)], start=8.0, end=True)], is_left=True,
                     name="s3 left")
    lv.marker(92, "CheckSpawEnemy")
    lv.marker(104, "LockCamera")
    crate(lv, 111, 3.2, coins=4)

    # Section 4: the fork. Below, two burrows between spikes; above, the ledges
    # and their crates for a player who climbs.
    burrow(lv, 172, 166, 178, health=70.0)
    burrow(lv, 186, 180, 194, health=70.0, speed=1.2)
    spikes(lv, 179, up=2.0, down=2.0)
    crate(lv, 181, 5.4, coins=6, items=["ItemHealth"], percent=100)
    crate(lv, 190, 3.0, coins=3)
    s4 = lv.spawner(196, 1, [T([G("EnemyShooter2", 2, 1.0, hp=1.2)], start=1.0),
                             T([G("EnemySpiderCave", 3, 0.7, hp=1.2)], start=4.0, end=True)], name="s4")
    lv.marker(164, "CheckSpawEnemy")

    # Section 5, the last: the deep hall with a nest, a burrow and both sides coming, the
    # right first; the burrow crawls past the spot the fight is held at, not under it.
    burrow(lv, 220, 214, 228, health=80.0)
    lair(lv, 226, 0, health=80, up=True, rate=3.5)
    s5a = lv.spawner(236, 1, [T([G("EnemyShooter2", 2, 1.0, hp=1.3)], start=1.0),
                              T([G("EnemySpiderCave", 3, 0.6, hp=1.3)], start=2.5)], name="s5 right")
    s5b = lv.spawner(200, 1, [T([G("EnemySpiderCave", 2, 0.8, hp=1.3)], start=9.0),
                              T([G("EnemyShooter2", 2, 1.0, hp=1.3)], start=3.0, end=True)], is_left=True,
                     name="s5 left")
    lv.marker(204, "CheckSpawEnemy")
    lv.power_up(202, "F")
    lv.rect("Flow", "ExitDoor", 238, 0, 240.4, 3.2)

    lv.state_control([
        {"first": [s1]},
        {"first": [s2]},
        {"first": [s3a, s3b]},
        {"first": [s4]},
        {"first": [s5a, s5b], "last": True},
    ], [r1, r2, r3, r4, r5])
    cave_decor(lv, [(9, 0, "rock", 1.1), (17, 0, "sign", 1), (42, 0, "rock", 1.2), (88, 0, "crate", 1),
                    (134, 0, "rock", 1.3), (150, 2.2, "rock", 0.8), (162, 0, "sign", 1), (232, 0, "rock", 1.1)])
    return lv


def stage_3_3():
    """The guns of the deep: pop-up turrets alone, then wall cannons, mines, and a gun tower across the way."""
    lv = Level("stage-3-3", width=250, height=20, world=3)
    lv.map_props["darkness"] = 0.88
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 248, 0)

    lv.ground(-2, 84, 0)
    lv.pit(84, 89)
    lv.ground(89, 150, 0)
    lv.hill([(150, 0), (150, -2), (176, -2), (176, 0), (168, 2.6), (158, 2.6)])
    lv.ground(176, 250, 0)
    lv.platform(36, 42, 3.2)
    lv.platform(66, 72, 3.2)
    lv.platform(118, 124, 3.4)
    lv.platform(126, 131, 5.8)
    # Rock walls the cannons hang on.
    lv.ground(56, 57.5, 9.5, bottom=4.5)
    lv.ground(100, 101.5, 9.5, bottom=4.5)
    ceiling(lv, 50, 80)
    ceiling(lv, 96, 140, low=9.5)
    ceiling(lv, 190, 236, low=9.5)
    r1 = lv.reborn(46, 0.5)
    r2 = lv.reborn(81, 0.5)
    r3 = lv.reborn(92, 0.5)
    r4 = lv.reborn(178, 0.5)
    r5 = lv.reborn(196, 0.5)

    for x, y, hanging in [(5, 2, False), (22, 2, False), (44, 2, False), (62, 7.2, True), (78, 7.2, True),
                          (94, 2, False), (112, 8.2, True), (136, 8.2, True), (163, 4.6, False), (186, 2, False),
                          (200, 8.2, True), (218, 8.2, True), (242, 2, False)]:
        lv.lamp(x, y, hanging=hanging)

    # Section 1: a pop-up turret alone. It rises as the player nears and sinks
    # after its volley: shoot it while it is up, or stay out of its reach.
    turret(lv, 30, health=140.0)
    s1 = lv.spawner(34, 1, [T([G("EnemySpiderCave", 2, 0.8, hp=1.1)], start=5.0),
                            T([G("EnemyShooter2", 1, 1.0, hp=1.1)], start=3.0, end=True)], name="s1")
    lv.marker(12, "CheckSpawEnemy")
    crate(lv, 39, 3.2, coins=4)

    # Section 2: wall cannons under the low roof, one from the wall ahead, one
    # from behind once passed; contact mines on the floor between them.
    cannon(lv, 55.2, 6.0)
    cannon(lv, 58.3, 6.0, face_right=True)
    mine(lv, 62)
    mine(lv, 70)
    s2 = lv.spawner(78, 1, [T([G("EnemyShooter2", 2, 1.2, hp=1.2)], start=2.0),
                            T([G("EnemySpiderCave", 3, 0.6, hp=1.2)], start=2.5, end=True)], name="s2")
    lv.marker(48, "CheckSpawEnemy")
    crate(lv, 69, 3.2, coins=4, items=["ItemHealth", "ItemBulletL"], percent=90)
    lv.power_up(92, "L")

    # Section 3: turrets and a cannon together with riflemen, the ledges above with a crate.
    turret(lv, 108, health=160.0)
    cannon(lv, 99.2, 6.5)
    turret(lv, 134, health=160.0)
    mine(lv, 114, timed=True)
    s3a = lv.spawner(144, 1, [T([G("EnemyShooter2", 2, 1.0, hp=1.2)], start=1.0),
                              T([G("EnemySpiderCave", 3, 0.6, hp=1.2)], start=3.0)], name="s3 right")
    s3b = lv.spawner(94, 1, [T([G("EnemySpiderCave", 3, 0.6, hp=1.2)], start=6.0, end=True)], is_left=True,
                     name="s3 left")
    lv.marker(98, "CheckSpawEnemy")
    crate(lv, 128.5, 5.8, coins=6, items=["ItemHealth", "ItemBulletS"], percent=100)

    # Section 4, the last: a gun tower across the deep hall lobs shells and
    # bombs; turrets guard its foot, both sides send riflemen. It must fall.
    lv.point("Hazards", "Tower", 226, 0, [lv.prop("startHealth", 260.0), lv.prop("checkEndWayEnemy", False),
                                          lv.prop("numberCoin", 8)])
    turret(lv, 212, health=160.0)
    mine(lv, 204)
    s4a = lv.spawner(220, 1, [T([G("EnemyShooter2", 2, 1.0, hp=1.3)], start=2.0),
                              T([G("EnemySpiderCave", 4, 0.5, hp=1.3)], start=3.0)], name="s4 right")
    s4b = lv.spawner(184, 1, [T([G("EnemySpiderCave", 3, 0.6, hp=1.3)], start=4.0),
                              T([G("EnemyShooter2", 2, 1.0, hp=1.3)], start=3.0, end=True)], is_left=True,
                     name="s4 left")
    lv.marker(192, "CheckSpawEnemy")
    lv.power_up(190, "C")
    lv.rect("Flow", "ExitDoor", 240, 0, 242.4, 3.2)

    lv.state_control([
        {"first": [s1]},
        {"first": [s2]},
        {"first": [s3a, s3b]},
        {"first": [s4a, s4b], "last": True},
    ], [r1, r2, r3, r4, r5])
    cave_decor(lv, [(9, 0, "rock", 1.2), (18, 0, "sign", 1), (48, 0, "rock", 0.9), (90, 0, "crate", 1),
                    (146, 0, "rock", 1.3), (163, 2.6, "rock", 0.8), (180, 0, "crate", 1), (246, 0, "rock", 1.1)])
    return lv


def stage_3_4():
    """The tank road: a tank alone, then lasers, clamps and timed mines, and all of the caves at once."""
    lv = Level("stage-3-4", width=262, height=20, world=3)
    lv.map_props["darkness"] = 0.9
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 260, 0)

    lv.ground(-2, 60, 0)
    lv.pit(60, 65)
    lv.ground(65, 126, 0)
    lv.pit(126, 131)
    lv.ground(131, 178, 0)
    lv.hill([(178, 0), (178, -2), (204, -2), (204, 0), (196, 2.4), (186, 2.4)])
    lv.ground(204, 262, 0)
    lv.platform(28, 34, 3.2)
    lv.platform(96, 102, 3.2)
    lv.platform(104, 109, 5.6)
    lv.platform(146, 152, 3.2)
    ceiling(lv, 70, 120, low=9.5)
    ceiling(lv, 214, 250, low=9.5)
    r1 = lv.reborn(57, 0.5)
    r2 = lv.reborn(68, 0.5)
    r3 = lv.reborn(123, 0.5)
    r4 = lv.reborn(134, 0.5)
    r5 = lv.reborn(206, 0.5)

    for x, y, hanging in [(5, 2, False), (20, 2, False), (40, 2, False), (54, 2, False), (74, 8.2, True),
                          (92, 8.2, True), (112, 8.2, True), (138, 2, False), (160, 2, False), (191, 4.4, False),
                          (218, 8.2, True), (234, 8.2, True), (254, 2, False)]:
        lv.lamp(x, y, hanging=hanging)

    # Section 1: the tank alone. It drives in, parks at the view's edge and
    # lobs shells; its barrel rises before each.
    s1a = lv.spawner(40, 1, [T([G("Tank", 1, 0.5, hp=1.0)], start=1.0)], name="s1 tank")
    s1b = lv.spawner(44, 1, [T([G("EnemySpiderCave", 3, 0.6, hp=1.1)], start=4.0, end=True)], name="s1 spiders")
    lv.marker(14, "CheckSpawEnemy")
    lv.marker(24, "LockCamera")
    crate(lv, 31, 3.2, coins=4, items=["ItemHealth"], percent=90)

    # Section 2: a laser high across the way, met alone (keep low under it); a clamp in the
    # gap before the second beam, and one under it; the riflemen come once the beams are
    # behind: no one is dodging shots into a beam the first time he meets it.
    laser(lv, 74.5, 2.7, angle=0.0)
    clamp(lv, 91)
    laser(lv, 92.5, 2.7, angle=0.0, delay=3.0)
    clamp(lv, 100)
    s2 = lv.spawner(118, 1, [T([G("EnemyShooter2", 2, 1.0, hp=1.2)], start=1.5),
                             T([G("EnemySpiderCave", 3, 0.6, hp=1.2)], start=3.0, end=True)], name="s2")
    lv.marker(108, "CheckSpawEnemy")
    crate(lv, 106.5, 5.6, coins=6, items=["ItemHealth", "ItemBulletS"], percent=100)
    lv.power_up(100, "S")

    # Section 3: timed mines, a cannon and a second tank, ahead: parked at the view's edge in
    # a cave this dark, a tank behind the player shells him from where he cannot see it.
    # Spiders come from behind.
    mine(lv, 140, timed=True)
    mine(lv, 156, timed=True)
    cannon(lv, 168, 3.6)
    s3a = lv.spawner(170, 1, [T([G("EnemyShooter2", 2, 1.0, hp=1.3)], start=1.0),
                              T([G("Tank", 1, 0.5, hp=1.0)], start=4.0)], name="s3 right")
    s3b = lv.spawner(134, 1, [T([G("EnemySpiderCave", 3, 0.6, hp=1.3)], start=8.0, end=True)], is_left=True,
                     name="s3 behind")
    lv.marker(138, "CheckSpawEnemy")
    crate(lv, 149, 3.2, coins=4)

    # Section 4, the last: everything the caves have. A nest and a burrow under
    # the roof, a turret, spikes, a tank ahead and, once it has been met, riflemen
    # behind. The burrow crawls ahead of the spot the fight opens at, not under it.
    lair(lv, 228, 0, health=90, up=True, rate=3.0)
    burrow(lv, 224, 218, 230, health=80.0)
    turret(lv, 240, health=170.0)
    spikes(lv, 232)
    spikes(lv, 233.2)
    s4a = lv.spawner(250, 1, [T([G("Tank", 1, 0.5, hp=1.1)], start=2.0),
                              T([G("EnemySpiderCave", 2, 0.8, hp=1.2)], start=6.0)], name="s4 right")
    s4b = lv.spawner(208, 1, [T([G("EnemyShooter2", 2, 1.0, hp=1.2)], start=12.0),
                              T([G("EnemySpiderCave", 2, 0.8, hp=1.2)], start=4.0, end=True)], is_left=True,
                     name="s4 left")
    lv.marker(212, "CheckSpawEnemy")
    lv.power_up(210, "F")
    lv.rect("Flow", "ExitDoor", 254, 0, 256.4, 3.2)

    lv.state_control([
        {"first": [s1a], "turn": [s1b]},
        {"first": [s2]},
        {"first": [s3a, s3b]},
        {"first": [s4a, s4b], "last": True},
    ], [r1, r2, r3, r4, r5])
    cave_decor(lv, [(9, 0, "rock", 1.2), (16, 0, "sign", 1), (50, 0, "rock", 1.0), (90, 0, "crate", 1),
                    (143, 0, "rock", 1.1), (191, 2.4, "rock", 0.8), (209, 0, "crate", 1), (258, 0, "rock", 1.1)])
    return lv


def stage_3_5():
    """The caves' end: a short way through the dark, then the cave king's hall."""
    lv = Level("stage-3-5", width=86, height=20, world=3)
    lv.map_props["darkness"] = 0.8
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 84, 0)
    lv.ground(-2, 86, 0)
    lv.hill([(20, 0), (20, -2), (34, -2), (34, 0), (31, 1.0), (23, 1.0)])
    lv.platform(40, 46, 3)
    r1 = lv.reborn(16, 0.5)
    s1 = lv.spawner(30, 2, [T([G("EnemySpiderCave", 3, 0.5, hp=1.3)], start=0.5),
                            T([G("EnemyShooter2", 2, 1.0, hp=1.2)], start=1.5, end=True)], name="s1")
    lv.marker(12, "CheckSpawEnemy")
    s2a = lv.spawner(58, 1, [T([G("EnemyShooter2", 2, 1.0, hp=1.3)], start=0.5)], name="s2 right")
    s2b = lv.spawner(36, 2, [T([G("EnemySpiderCave", 4, 0.5, hp=1.3)], start=2.0, end=True)], is_left=True,
                     name="s2 left")
    lv.marker(42, "CheckSpawEnemy")
    # Homing missiles before the king: his hall is fought from its far side, out of a flame's reach.
    lv.power_up(48, "C")

    # The hall: 18 wide, the king risen at its far end facing left; seen whole,
    # the king rises and the supply drones start; it closes behind the player.
    # Lamps along the way, and the king's hall lit whole: his marks on the
    # floor must show. He is fought without a revive by a steady player.
    for x, y, hanging in [(6, 2, False), (18, 2, False), (36, 2, False), (54, 2, False)]:
        lv.lamp(x, y, hanging=hanging)
    for x in (68, 75, 82):
        lv.lamp(x, 9.0, radius=7.0, flicker=0.08)
    king = lv.point("Boss", "KingOfCave", 80.5, 0, [lv.prop("startHealth", 450.0), lv.prop("timeRate", 2.6)],
                    name="king")
    lv.rect("Boss", "KingOfCaveArena", 66, -1, 84, 14, [lv.obj("boss", king)])
    lv.point("Boss", "PoolKingOfCave", 75, 16)
    lv.rect("Flow", "ExitDoor", 80, 0, 82.4, 3.2)
    # The hall is the last section (its marker hides the Go arrow); the king's death ends it.
    lv.marker(62, "CheckSpawEnemy")
    lv.state_control([{"first": [s1]}, {"first": [s2a, s2b]}, {"first": [], "last": True}], [r1])
    for x, kind, size in [(8, "rock", 1.2), (27, "rock", 0.8), (38, "crate", 1), (52, "rock", 1.4), (60, "sign", 1),
                          (68, "rock", 1.1)]:
        lv.decor(x, 0 if not 23 <= x <= 31 else 1.0, kind, size)
    return lv


LEVELS = {"stage-3-1": stage_3_1, "stage-3-2": stage_3_2, "stage-3-3": stage_3_3, "stage-3-4": stage_3_4,
          "stage-3-5": stage_3_5}
