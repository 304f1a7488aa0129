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


def stage_3_5():
    """The caves' end: a short way through the dark, then the cave king's hall."""
    lv = Level("stage-3-5", width=86, height=20, world=3)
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
    lv.power_up(48, "F")

    # The hall: 18 wide, the king risen at its far end facing left; seen whole,
    # the king rises and the supply drones start; it closes behind the player.
    king = lv.point("Boss", "KingOfCave", 80.5, 0, name="king")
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


LEVELS = {"stage-3-1": stage_3_1, "stage-3-5": stage_3_5}
