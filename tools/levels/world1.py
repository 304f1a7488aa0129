"""The layouts of world 1, the jungle: "Stage 1-1" to "Stage 1-4" (make_levels.py lists them).

docs/levels.md describes the classes and holds the pilot's measured runs of these levels.
"""

from levelkit import Level

# The world's levels teach one thing each and stay the easiest of the game:
# 1-1 hills and a ledge route over shooters and spiders, 1-2 broken ground
# and the first bats, 1-3 the high road and the first drone, 1-4 the ridge
# with bats and drones together. Every level climbs and falls: a slope is
# walked, a step of up to 2 is jumped, and the ledges above the ground route
# (3 to 3.5 over the ground under them) hold crates and power-ups for who
# goes up there. A reborn point stands before and after every pit.


def land(lv, profile, tag="Ground"):
    """Solid ground whose top runs through `profile` ((x, y) from left to right) down to -2."""
    (x0, y0), (x1, y1) = profile[0], profile[-1]
    if len(profile) == 2 and y0 == y1:
        return lv.ground(x0, x1, y0, tag=tag)
    return lv.hill([profile[0], (x0, -2), (x1, -2)] + list(reversed(profile[1:])), tag=tag)


def crate(lv, x, y, coins=3, item=30):
    """A wooden crate standing at (x, y): shots break it into coins and, by chance, an item."""
    return lv.point("Terrain", "BoxWood", x, y, [lv.prop("numberCoin", coins), lv.prop("nbPercent", item)])


def one_by_one(enemy, number, wait=0.5, gap=0.9, hp=1.0):
    """Groups that send `number` enemies one at a time: flyers from one spawner would overlap."""
    G = Level.group
    return [G(enemy, 1, wait if i == 0 else gap, hp=hp) for i in range(number)]


def treasure(lv, x, y, coins=4, items=("ItemBulletS", "ItemBulletL", "ItemHealth")):
    """A crate worth the climb: more coins and always one of `items`."""
    props = [lv.prop("numberCoin", coins), lv.prop("nbPercent", 100)]
    props += [lv.prop(f"listItem[{i}]", item) for i, item in enumerate(items)]
    return lv.point("Terrain", "BoxWood", x, y, props)


def stage_1_1():
    """Jungle outskirts: shooters and spiders over five sections, low hills, a plateau and one pit."""
    lv = Level("stage-1-1", width=256, height=20, world=1)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 254, 0)

    # The clearing, a short pit, a rise to a plateau with a ledge over it, the
    # big hill with a lookout, and the low bank to the door.
    land(lv, [(-2, 0), (46, 0)])
    lv.pit(46, 50)
    land(lv, [(50, 0), (60, 0), (68, 2), (92, 2), (100, 0), (112, 0)])
    land(lv, [(112, 0), (126, 3.5), (142, 3.5), (150, 1.5), (162, 1.5), (168, 0), (196, 0), (200, 1), (210, 1),
              (214, 0), (256, 0)])
    lv.platform(26, 33, 3.2)
    lv.platform(74, 82, 5.2)
    lv.platform(131, 138, 6.8)
    lv.platform(176, 183, 3.2)
    crate(lv, 29.5, 3.2, coins=2)
    treasure(lv, 78, 5.2, coins=3)
    treasure(lv, 134.5, 6.8, coins=4, items=("ItemBulletS", "ItemHealth"))
    crate(lv, 205, 1, coins=2)
    rs = [lv.reborn(x, 0.5) for x in (44, 52)]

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

    # Section 2: over the pit, spiders from both sides, shooters on the plateau.
    s2a = lv.spawner(84, 3, [T([G("EnemySpider", 2, 0.5)], start=0.5),
                             T([G("EnemyShooter1", 1)], start=2.0)], name="s2 plateau")
    s2b = lv.spawner(52, 1, [T([G("EnemySpider", 3, 0.7)], start=1.5),
                             T([G("EnemyShooter1", 2, 0.8)], start=2.5, end=True)], is_left=True, name="s2 left")
    lv.marker(58, "CheckSpawEnemy")
    lv.power_up(62, "S")
    lv.marker(70, "LockCamera")

    # Section 3: up the big hill, shooters hold the top.
    s3a = lv.spawner(136, 4.5, [T([G("EnemyShooter1", 2, 1.0)], start=0.5)], name="s3 hilltop")
    s3b = lv.spawner(146, 3.5, [T([G("EnemySpider", 4, 0.5)], start=1.0),
                                T([G("EnemyShooter1", 2, 1.0), G("EnemySpider", 2, 0.6)], start=2.5, end=True)],
                     name="s3 spiders")
    lv.marker(110, "CheckSpawEnemy")
    lv.marker(122, "LockCamera")

    # Section 4: down the far side, the treetop ledge over the bank.
    s4 = lv.spawner(190, 1, [T([G("EnemySpider", 3, 0.5)], start=0.5),
                             T([G("EnemyShooter1", 2, 0.9)], start=1.5, end=True)], name="s4")
    lv.marker(166, "CheckSpawEnemy")

    # Section 5, the last: a fight from both sides before the door.
    s5a = lv.spawner(230, 1, [T([G("EnemyShooter1", 2, 0.8)], start=1.0),
                              T([G("EnemySpider", 3, 0.5)], start=1.0)], name="s5 right")
    s5b = lv.spawner(206, 2, [T([G("EnemySpider", 2, 0.6)], start=2.0),
                              T([G("EnemyShooter1", 2, 1.0)], start=2.0, end=True)], is_left=True, name="s5 left")
    lv.marker(216, "CheckSpawEnemy")
    lv.rect("Flow", "ExitDoor", 244, 0, 246.4, 3.2)

    lv.state_control([
        {"first": [s1a], "turn": [s1b]},
        {"first": [s2a, s2b]},
        {"first": [s3a], "turn": [s3b]},
        {"first": [s4]},
        {"first": [s5a, s5b], "last": True},
    ], rs)

    for x, y, kind, size in [(6, 0, "palm", 1.2), (14, 0, "bush", 1), (24, 0, "tree", 1.1), (40, 0, "rock", 1),
                             (56, 0, "palm", 1), (86, 2, "bush", 1.2), (104, 0, "sign", 1), (118, 1.5, "tree", 1.2),
                             (140, 3.5, "rock", 0.8), (156, 1.5, "bush", 1), (172, 0, "crate", 1),
                             (186, 0, "palm", 1.1), (224, 0, "bush", 1), (238, 0, "tree", 1.2)]:
        lv.decor(x, y, kind, size)
    return lv


def stage_1_2():
    """Broken ground: pits, crumbling ledges, falling crates, and the first bats over the gaps."""
    lv = Level("stage-1-2", width=266, height=20, world=1)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 264, 0)

    # Ground broken by four pits; between them a mound, a sunken stretch and a high bluff.
    land(lv, [(-2, 0), (34, 0)])
    lv.pit(34, 38)
    land(lv, [(38, 0), (54, 0), (60, 1.5), (66, 1.5), (70, 0)])
    lv.pit(70, 75)
    land(lv, [(75, 0), (120, 0), (128, 2), (148, 2), (152, 1), (158, 1)])
    lv.pit(158, 163)
    land(lv, [(163, 1), (176, 1), (184, 3), (200, 3), (206, 0), (212, 0)])
    lv.pit(212, 216)
    land(lv, [(216, 0), (266, 0)])
    lv.platform(29, 35, 2.8)
    lv.rect("Terrain", "CrumblingPlatform", 70.5, 2.2, 74.5, 2.6)
    lv.platform(88, 95, 3.2)
    lv.platform(134, 142, 5.2)
    lv.rect("Terrain", "CrumblingPlatform", 158.5, 3.2, 162.5, 3.6)
    lv.platform(188, 196, 6.2)
    lv.rect("Terrain", "CrumblingPlatform", 212, 2.2, 216, 2.6)
    lv.point("Terrain", "FallingCrate", 92, 3.2)
    lv.point("Terrain", "FallingCrate", 146, 2)
    crate(lv, 63, 1.5, coins=2)
    treasure(lv, 138, 5.2, coins=3)
    treasure(lv, 192, 6.2, coins=4, items=("ItemBulletF", "ItemHealth"))
    rs = [lv.reborn(x, y) for x, y in ((32, 0.5), (40, 0.5), (68, 0.5), (77, 0.5), (156, 1.5), (165, 1.5),
                                       (210, 0.5), (218, 0.5))]

    # Section 1: spiders and shooters from the right, a rearguard from the left.
    s1a = lv.spawner(22, 1, [T([G("EnemySpider", 3, 0.6)], start=0.5),
                             T([G("EnemyShooter1", 2, 0.9)], start=2.0)], name="s1 right")
    s1b = lv.spawner(2, 1, [T([G("EnemyShooter1", 2, 1.0)], start=1.5, end=True)], is_left=True, name="s1 left")
    lv.marker(10, "CheckSpawEnemy")
    lv.marker(6, "BtnSkill")

    # Section 2: the bats, alone, over the mound between the first pits.
    s2 = lv.spawner(66, 4.2, [T(one_by_one("FlyWorm", 2, 1.2), start=0.5),
                              T(one_by_one("FlyWorm", 2, 1.5), start=2.0, end=True)], name="s2 bats")
    lv.marker(44, "CheckSpawEnemy")
    lv.power_up(50, "L")

    # Section 3: the sunken stretch, shooters on the ledge and the rise, bats with them.
    s3a = lv.spawner(100, 4.2, [T([G("EnemyShooter1", 1)], start=0.5),
                                T([G("EnemyShooter1", 1)], start=3.0)], name="s3 ledge")
    s3b = lv.spawner(124, 2, [T([G("EnemySpider", 3, 0.6)], start=1.0),
                              T(one_by_one("FlyWorm", 2, 1.5) + [G("EnemyShooter1", 2, 1.0, hp=1.2)], start=1.5, end=True)],
                     name="s3 rise")
    s3c = lv.spawner(124, 4.5, [T([G("FlyWorm", 1)], start=4.0)], name="s3 bat")
    lv.marker(84, "CheckSpawEnemy")
    lv.marker(96, "LockCamera")

    # Section 4: across the third pit and up the bluff.
    s4a = lv.spawner(196, 4, [T([G("EnemyShooter1", 2, 1.0, hp=1.2)], start=1.0),
                              T([G("EnemySpider", 3, 0.5)], start=1.0, end=True)], name="s4 bluff")
    s4b = lv.spawner(198, 6.8, [T(one_by_one("FlyWorm", 2, 1.4), start=2.5)], name="s4 bats")
    lv.marker(166, "CheckSpawEnemy")

    # Section 5, the last: past the crumbling bridge to the door.
    s5a = lv.spawner(244, 1, [T([G("EnemyShooter1", 2, 1.0, hp=1.2)], start=1.0),
                              T([G("EnemySpider", 4, 0.5)], start=1.0)], name="s5 right")
    s5b = lv.spawner(244, 4, [T([G("FlyWorm", 1, 1.5)], start=3.0)], name="s5 bat")
    s5c = lv.spawner(218, 1, [T([G("EnemySpider", 3, 0.6, hp=1.2)], start=2.5, end=True)], is_left=True,
                     name="s5 left")
    lv.marker(224, "CheckSpawEnemy")
    lv.rect("Flow", "ExitDoor", 256, 0, 258.4, 3.2)
    lv.state_control([{"first": [s1a, s1b]}, {"first": [s2]}, {"first": [s3a, s3c], "turn": [s3b]},
                      {"first": [s4a, s4b]}, {"first": [s5a, s5b, s5c], "last": True}], rs)
    for x, y, kind, size in [(8, 0, "tree", 1.2), (26, 0, "bush", 1), (46, 0, "palm", 1.1), (58, 0.9, "rock", 0.9),
                             (82, 0, "tree", 1), (112, 0, "bush", 1.2), (144, 2, "sign", 1), (170, 1, "palm", 1.2),
                             (198, 3, "bush", 1), (226, 0, "palm", 1.2), (250, 0, "tree", 1.1)]:
        lv.decor(x, y, kind, size)
    return lv


def stage_1_3():
    """High road: long ledges over a rolling floor, a ferry and a lift; the first drone, then drones with bats."""
    lv = Level("stage-1-3", width=272, height=20, world=1)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 270, 0)

    # A rolling floor with one wide pit (the ferry crosses it) and a terrace
    # climbed in two steps; the high road runs above it all.
    land(lv, [(-2, 0), (14, 0), (20, 1), (30, 1), (34, 0), (90, 0)])
    lv.pit(90, 96)
    land(lv, [(96, 0), (112, 0), (118, 1.5), (136, 1.5), (142, 0), (170, 0), (172, 1.5), (186, 1.5), (188, 3),
              (206, 3), (214, 0), (272, 0)])
    for x0, x1, y in [(22, 32, 4), (36, 48, 5.5), (52, 62, 3.2), (84, 100, 3.4), (120, 134, 4.6), (140, 150, 6.2),
                      (190, 204, 6.2), (222, 234, 3.2)]:
        lv.platform(x0, x1, y)
    # A ferry across the wide pit, and a lift from the floor up to the high ledge of section 4.
    lv.moving_platform(90.3, 92.3, 0, dx=3.4, seconds=2.5, pause=0.8)
    lv.moving_platform(151, 154, 0.6, dy=5.0, seconds=2.5, pause=1.0)
    crate(lv, 42, 5.5, coins=2)
    treasure(lv, 145, 6.2, coins=4, items=("ItemBulletL", "ItemHealth"))
    treasure(lv, 197, 6.2, coins=3)
    crate(lv, 228, 3.2, coins=2)
    rs = [lv.reborn(x, 0.5) for x in (88, 98)]

    s1 = lv.spawner(42, 6.5, [T([G("EnemyShooter1", 2, 1.0)], start=0.5),
                              T([G("EnemySpider", 3, 0.5)], start=1.0, end=True)], name="s1")
    lv.marker(12, "CheckSpawEnemy")

    # Section 2: the first drone, alone, over the floor before the pit.
    s2 = lv.spawner(80, 6, [T([G("DroneOne", 1, hp=0.6)], start=0.5, end=True)], name="s2 drone")
    lv.marker(64, "CheckSpawEnemy")
    lv.power_up(70, "F")

    # Section 3: past the pit, the terrace ledges; shooters up there and spiders below, a bat.
    s3 = lv.spawner(146, 7.2, [T([G("EnemyShooter1", 2, 0.8, hp=1.2)], start=0.5),
                               T([G("EnemySpider", 3, 0.6, hp=1.2)], start=1.0, end=True)], name="s3")
    s3b = lv.spawner(150, 1, [T([G("EnemySpider", 2, 0.5, hp=1.2)], start=0.5)], name="s3 lock")
    s3c = lv.spawner(140, 4.5, [T([G("FlyWorm", 1)], start=3.0)], name="s3 bat")
    lv.marker(110, "CheckSpawEnemy")
    lv.marker(124, "LockCamera")

    # Section 4: up the terrace; a drone and bats over it.
    s4a = lv.spawner(206, 4, [T([G("EnemyShooter1", 2, 1.0, hp=1.2)], start=0.5)], name="s4 terrace")
    s4b = lv.spawner(204, 7.5, [T([G("DroneOne", 1, hp=0.6)], start=1.5),
                                T(one_by_one("FlyWorm", 2, 1.0), start=1.5, end=True)], name="s4 air")
    lv.marker(168, "CheckSpawEnemy")

    # Section 5, the last: the floor to the door, from both sides.
    s5a = lv.spawner(252, 1, [T([G("EnemyShooter1", 2, 1.0, hp=1.3)], start=1.0),
                              T([G("EnemySpider", 3, 0.5, hp=1.3)], start=1.0)], name="s5 right")
    s5b = lv.spawner(222, 1, [T([G("EnemyShooter1", 2, 1.0, hp=1.3)], start=3.0, end=True)], is_left=True,
                     name="s5 left")
    s5c = lv.spawner(252, 5, [T(one_by_one("FlyWorm", 2, 2.0), start=2.0)], name="s5 bats")
    lv.marker(230, "CheckSpawEnemy")
    lv.rect("Flow", "ExitDoor", 262, 0, 264.4, 3.2)
    lv.state_control([{"first": [s1]}, {"first": [s2]}, {"first": [s3, s3c], "turn": [s3b]},
                      {"first": [s4a, s4b]}, {"first": [s5a, s5b, s5c], "last": True}], rs)
    for x, y, kind, size in [(6, 0, "palm", 1.1), (25, 1, "bush", 1), (40, 0, "tree", 1.3), (70, 0, "rock", 1),
                             (104, 0, "tree", 1.1), (126, 1.5, "bush", 1.2), (160, 0, "palm", 1),
                             (196, 3, "rock", 0.9), (218, 0, "tree", 1.2), (246, 0, "palm", 1.1)]:
        lv.decor(x, y, kind, size)
    return lv


def stage_1_4():
    """The ridge before the base: two long hills, a gorge, bats and drones together, the longest fight of the world."""
    lv = Level("stage-1-4", width=296, height=20, world=1)
    T, G = Level.turn, Level.group
    lv.point("Flow", "PlayerSpawn", 3, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", 294, 0)

    # Up the first ridge in two rises, down into the gorge, a pit at its foot,
    # then the second ridge with a crest ledge, and the sway ledge to the base.
    land(lv, [(-2, 0), (36, 0), (46, 2), (58, 2), (66, 4), (82, 4), (92, 1.5), (100, 1.5), (106, 0), (130, 0)])
    lv.pit(130, 135)
    land(lv, [(135, 0), (176, 0), (190, 3), (214, 3), (220, 1.5), (232, 1.5), (238, 0), (296, 0)])
    lv.platform(50, 56, 5)
    lv.platform(70, 78, 7.2)
    lv.platform(112, 120, 3.2)
    lv.rect("Terrain", "CrumblingPlatform", 131, 2.4, 134, 2.8)
    lv.platform(156, 164, 3.2)
    lv.platform(196, 206, 6.2)
    # A ledge that sways over the second ridge's foot.
    lv.moving_platform(244, 248, 2.8, dx=6, seconds=3, pause=0.6)
    crate(lv, 53, 5, coins=2)
    treasure(lv, 74, 7.2, coins=4, items=("ItemBulletC", "ItemHealth"))
    crate(lv, 160, 3.2, coins=2)
    treasure(lv, 201, 6.2, coins=3)
    rs = [lv.reborn(x, 0.5) for x in (128, 137)]

    s1a = lv.spawner(62, 4, [T([G("EnemyShooter1", 2, 1.0)], start=0.5)], name="s1 ridge")
    s1b = lv.spawner(34, 1, [T([G("EnemySpider", 4, 0.5)], start=1.5, end=True)], name="s1 spiders")
    lv.marker(14, "CheckSpawEnemy")
    lv.marker(26, "LockCamera")

    # Section 2: the crest, bats coming over it.
    s2a = lv.spawner(96, 6.5, [T(one_by_one("FlyWorm", 2, 0.5, 1.5), start=0.5)], name="s2 bats")
    s2b = lv.spawner(98, 2.5, [T([G("EnemySpider", 2, 0.6, hp=1.2)], start=2.0),
                               T([G("EnemyShooter1", 2, 1.0, hp=1.2)], start=1.5, end=True)], name="s2 far side")
    lv.marker(60, "CheckSpawEnemy")

    # Section 3: over the pit (crossed in peace), the gorge from both sides with a drone above.
    s3a = lv.spawner(162, 1, [T([G("EnemySpider", 2, 0.6, hp=1.2)], start=0.5),
                              T([G("EnemyShooter1", 2, 1.0, hp=1.2)], start=1.5)], name="s3 right")
    s3b = lv.spawner(137, 1, [T([G("EnemySpider", 3, 0.6, hp=1.2)], start=3.0, end=True)], is_left=True,
                     name="s3 left")
    s3c = lv.spawner(162, 7, [T([G("DroneOne", 1, hp=0.6)], start=2.0)], name="s3 drone")
    lv.marker(142, "CheckSpawEnemy")
    lv.power_up(146, "S")

    # Section 4: up the second ridge; shooters on the crest, bats over it.
    s4a = lv.spawner(204, 4, [T([G("EnemyShooter1", 3, 0.8, hp=1.3)], start=0.5),
                              T([G("EnemySpider", 3, 0.5, hp=1.3)], start=1.5, end=True)], name="s4 crest")
    s4b = lv.spawner(210, 7, [T(one_by_one("FlyWorm", 2, 2.0), start=2.5)], name="s4 bats")
    lv.marker(172, "CheckSpawEnemy")
    lv.power_up(176, "C")

    # Section 5, the last: the base's gate, a drone over the last fight.
    s5a = lv.spawner(278, 1, [T([G("EnemyShooter1", 2, 1.0, hp=1.4)], start=1.0),
                              T([G("EnemySpider", 3, 0.6, hp=1.4)], start=1.5)], name="s5 right")
    s5b = lv.spawner(236, 2.5, [T([G("EnemyShooter1", 2, 1.0, hp=1.4)], start=2.0),
                                T([G("EnemySpider", 2, 0.6, hp=1.4)], start=2.0, end=True)], is_left=True,
                     name="s5 left")
    s5c = lv.spawner(278, 7, [T([G("DroneOne", 1, hp=0.6)], start=3.5)], name="s5 drone")
    lv.marker(246, "CheckSpawEnemy")
    lv.rect("Flow", "ExitDoor", 288, 0, 290.4, 3.2)
    lv.state_control([{"first": [s1a], "turn": [s1b]}, {"first": [s2a, s2b]}, {"first": [s3a, s3b, s3c]},
                      {"first": [s4a, s4b]}, {"first": [s5a, s5b, s5c], "last": True}], rs)
    for x, y, kind, size in [(6, 0, "tree", 1.2), (22, 0, "bush", 1), (52, 2, "bush", 0.9), (76, 4, "rock", 0.8),
                             (96, 1.5, "palm", 1.1), (118, 0, "tree", 1), (146, 0, "bush", 1.1),
                             (166, 0, "sign", 1), (200, 3, "rock", 0.9), (226, 1.5, "bush", 1),
                             (256, 0, "palm", 1.2), (270, 0, "tree", 1.1)]:
        lv.decor(x, y, kind, size)
    return lv
