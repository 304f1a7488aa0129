"""The desert world's levels: "Stage 2-1", "Stage 2-2" and "Stage 2-4".

The chase ("Stage 2-3") and the spider's arena ("Stage 2-5") are written by
make_levels.py. Each level here brings one new idea and teaches it alone
before mixing it: 2-1 the melee kinds and floor spikes, 2-2 mines, clamps,
crates and the sky (bats, drones, bomb carriers), 2-4 the lift up the mine
shaft with emplacements and the heavy kinds at every stop.
"""

from levelkit import Level

T, G = Level.turn, Level.group


def _frame(lv, right, door_x, spawn_x=3):
    """The start, the camera's edges and the exit door of a level `right` units long."""
    lv.point("Flow", "PlayerSpawn", spawn_x, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", right, 0)
    lv.rect("Flow", "ExitDoor", door_x, 0, door_x + 2.4, 3.2)


def _crate(lv, x, y, coins=3, items=None, chance=30):
    """A wooden crate with coins (and by `chance` one of `items`) standing at (x, y)."""
    props = [lv.prop("numberCoin", coins), lv.prop("nbPercent", chance)]
    for i, item in enumerate(items or []):
        props.append(lv.prop(f"listItem[{i}]", item))
    return lv.point("Hazards", "BoxWood", x, y, props)


def _spikes(lv, x, y=0, up=3.0, down=2.5, damage=10):
    return lv.point("Hazards", "TrapDamage", x, y, [lv.prop("timeoff", float(up)), lv.prop("timestart", float(down)),
                                                    lv.prop("health", damage)])


def _rock(lv, x, height=1.2, width=1.0):
    """A rock the player hops and a berserker turns at."""
    return lv.rect("Terrain", "Terrain", x, 0, x + width, height, [lv.prop("tag", "CanotJump")])


def stage_2_1():
    """The desert's edge: blade soldiers, then the berserker, each met alone before they come
    together; floor spikes taught on open sand before the fights that stand on them."""
    lv = Level("stage-2-1", width=262, height=20, world=2)
    _frame(lv, 260, 250)

    # The ground: a dune to climb in section 1, a pit after section 2, the high
    # road over a ridge in section 3 and a long dune before the last fight.
    lv.ground(-2, 40, 0)
    lv.hill([(40, 0), (40, -2), (76, -2), (76, 0), (66, 2.4), (50, 2.4)])
    lv.ground(76, 118, 0)
    lv.pit(118, 124)
    lv.ground(124, 160, 0)
    lv.hill([(160, 0), (160, -2), (196, -2), (196, 0), (190, 3.0), (168, 3.0)])
    lv.ground(196, 262, 0)
    # Ledges: one over the first dune with a crate on it, a step up over the
    # pit, and the high road over the ridge with the best crate of the level.
    lv.platform(54, 62, 5.0)
    lv.platform(114, 119, 3.0)
    lv.platform(170, 176, 6.0)
    lv.platform(180, 188, 8.0)
    _crate(lv, 58, 5.0, coins=4)
    _crate(lv, 184, 8.0, coins=6, items=["ItemHealth", "ItemBulletS", "ItemBulletL"], chance=100)
    _crate(lv, 138, 0, coins=2)
    rs = [lv.reborn(x, 0.5) for x in (112, 127)]
    rs.append(lv.reborn(200, 0.5))

    # Section 1: blade soldiers alone, two and two, from the right.
    s1 = lv.spawner(28, 1, [T([G("BladeEnemy", 2, 1.8)], start=1.0),
                            T([G("BladeEnemy", 2, 1.6)], start=2.5, end=True)], name="s1 blades")
    lv.marker(10, "CheckSpawEnemy")

    # Floor spikes on open sand before section 2: met with nobody about.
    for x in (84, 89):
        _spikes(lv, x)

    # Section 2: the berserker alone in a pen of two rocks it turns at (the
    # player hops the first), then a second with a shooter, then blades from behind.
    _rock(lv, 100)
    _rock(lv, 116)
    s2a = lv.spawner(110, 1, [T([G("Berseker", 1)], start=1.0),
                              T([G("EnemyShooter1", 1), G("Berseker", 1, 1.0)], start=4.0)], name="s2 berserker")
    s2b = lv.spawner(82, 1, [T([G("BladeEnemy", 2, 1.5)], start=8.0, end=True)], is_left=True, name="s2 behind")
    lv.marker(96, "CheckSpawEnemy")
    lv.power_up(92, "S")

    # Section 3: the mix under the ridge, with spikes where the fight stands.
    for x in (146, 152):
        _spikes(lv, x, up=2.5, down=2.0)
    s3a = lv.spawner(158, 1, [T([G("BladeEnemy", 2, 1.5)], start=0.5),
                              T([G("EnemyShooter1", 2, 1.0, hp=1.2)], start=2.0)], name="s3 right")
    s3b = lv.spawner(128, 1, [T([G("BladeEnemy", 2, 1.5, hp=1.2)], start=5.0, end=True)], is_left=True,
                     name="s3 left")
    s3c = lv.spawner(180, 4.0, [T([G("EnemyShooter1", 2, 1.2, hp=1.2)], start=1.0)], name="s3 ridge")
    lv.marker(136, "CheckSpawEnemy")
    lv.marker(150, "LockCamera")

    # Section 4, the last: in a long pen, hard blades, then two berserkers, then
    # blades and shooters from behind.
    _rock(lv, 206)
    _rock(lv, 238)
    s4a = lv.spawner(232, 1, [T([G("BladeEnemyHard", 2, 1.8)], start=1.0),
                              T([G("Berseker", 2, 3.0, hp=1.2)], start=2.0)], name="s4 right")
    s4b = lv.spawner(200, 1, [T([G("BladeEnemy", 1, hp=1.3), G("EnemyShooter1", 2, 1.5, hp=1.3)],
                                start=10.0, end=True)], is_left=True, name="s4 left")
    lv.marker(214, "CheckSpawEnemy")
    lv.power_up(218, "L")

    lv.state_control([{"first": [s1]}, {"first": [s2a, s2b]}, {"first": [s3a, s3c], "turn": [s3b]},
                      {"first": [s4a, s4b], "last": True}], rs)

    for x, y, kind, size in [(6, 0, "palm", 1.3), (18, 0, "rock", 1.1), (34, 0, "sign", 1), (58, 2.4, "rock", 0.8),
                             (80, 0, "bush", 0.9), (92, 0, "sign", 1), (104, 0, "palm", 1.1), (130, 0, "rock", 1.3),
                             (144, 0, "bush", 1), (178, 3.0, "palm", 1.0), (206, 0, "rock", 1.2),
                             (226, 0, "palm", 1.4), (244, 0, "crate", 1)]:
        lv.decor(x, y, kind, size)
    return lv


LEVELS = {"stage-2-1": stage_2_1}
