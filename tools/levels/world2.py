"""The desert world's levels, "Stage 2-1" to "Stage 2-5" (make_levels.py lists them).

Each level brings one new idea and teaches it alone before mixing it: 2-1 the
melee kinds and floor spikes, 2-2 mines, clamps, crates and the sky (bats,
drones, bomb carriers), 2-3 the chase over the dunes with the hell howler at the
player's back, 2-4 the lift up the mine shaft with emplacements and the heavy
kinds at every stop, 2-5 a short run to the giant spider's arena.
"""

from levelkit import Level

T, G = Level.turn, Level.group


def _frame(lv, right, door_x, spawn_x=3):
    """The start, the camera's edges and the exit door of a level `right` units long, with a
    cliff at each end: nothing walks or falls out of the view's reach to shoot from there."""
    lv.point("Flow", "PlayerSpawn", spawn_x, 0.5)
    lv.point("Flow", "Boundary", 0, 0)
    lv.point("Flow", "Boundary", right, 0)
    lv.rect("Flow", "ExitDoor", door_x, 0, door_x + 2.4, 3.2)
    for x0 in (-5, right):
        lv.rect("Terrain", "Terrain", x0, -2, x0 + 5, 9, [lv.prop("tag", "CanotJump")])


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


def _mine(lv, x, y=0, timed=False):
    return lv.point("Hazards", "TrapExpTime" if timed else "TrapExp", x, y)


def _clamp(lv, x, y=0, seconds=3):
    return lv.point("Hazards", "TrapSlow", x, y, [lv.prop("time", seconds)])


def stage_2_2():
    """The mined flats: the sky fills (bats, then drones, then bomb carriers) while mines,
    clamps and a wall cannon guard the ground; shielded bombers hold the dunes."""
    lv = Level("stage-2-2", width=272, height=20, world=2)
    _frame(lv, 270, 260)

    # Ground: a dune in section 2, a pit with a ledge over it, a cliff step up
    # at 150 with a cannon in its face, the high flats, and a step back down.
    lv.ground(-2, 52, 0)
    lv.hill([(52, 0), (52, -2), (82, -2), (82, 0), (74, 2.2), (60, 2.2)])
    lv.ground(82, 104, 0)
    lv.pit(104, 110)
    lv.ground(110, 150, 0)
    lv.ground(150, 206, 3.0)
    lv.hill([(206, 3.0), (206, -2), (214, -2), (214, 0)])
    lv.ground(214, 272, 0)
    lv.platform(140, 147, 1.6)  # the step up the cliff
    lv.platform(100, 106, 3.0)
    lv.platform(112, 118, 5.0)
    lv.platform(176, 184, 6.2)
    lv.platform(188, 194, 8.2)
    rs = [lv.reborn(x, 0.5) for x in (100, 112)]
    rs.append(lv.reborn(156, 3.5))

    # Crates: one at the start to show what they hold, more on the heights.
    _crate(lv, 8, 0, coins=3)
    _crate(lv, 115, 5.0, coins=5, items=["ItemBulletS", "ItemHealth"], chance=60)
    _crate(lv, 191, 8.2, coins=6, items=["ItemHealth", "ItemBulletL", "ItemBulletS"], chance=100)
    _crate(lv, 232, 0, coins=3)

    # Section 1: bats alone, two then three, diving from the right.
    s1 = lv.spawner(30, 7, [T([G("FlyWorm", 2, 1.5)], start=1.0),
                            T([G("FlyWorm", 3, 1.2)], start=2.5, end=True)], name="s1 bats")
    lv.marker(14, "CheckSpawEnemy")

    # Contact mines on open sand before section 2: nobody about.
    _mine(lv, 44)
    _mine(lv, 48)

    # Section 2: the shielded bomber alone on the dune, then another with
    # blades; bats from behind close it.
    s2a = lv.spawner(76, 3.2, [T([G("Bomber", 1)], start=1.0),
                               T([G("Bomber", 1), G("BladeEnemy", 2, 1.5)], start=6.0)], name="s2 bombers")
    s2b = lv.spawner(54, 7, [T([G("FlyWorm", 2, 1.5, hp=1.2)], start=12.0, end=True)], is_left=True,
                     name="s2 bats behind")
    lv.marker(60, "CheckSpawEnemy")
    lv.power_up(64, "S")

    # Clamps before the pit: taught alone, then met again in the fights.
    _clamp(lv, 90)
    _clamp(lv, 95)

    # Section 3: the drone alone, then drones with bats; the cannon in the
    # cliff face fires down the flats while they come.
    s3a = lv.spawner(136, 7.5, [T([G("DroneOne", 1)], start=1.0),
                                T([G("DroneOne", 2, 2.0), G("FlyWorm", 2, 1.0)], start=5.0, end=True)],
                     name="s3 drones")
    lv.point("Hazards", "Canon", 149.6, 2.2, [lv.prop("timeDelayFire", 3.0)])
    lv.marker(122, "CheckSpawEnemy")
    _mine(lv, 128, timed=True)
    _clamp(lv, 133)

    # Section 4, on the high flats: bomb carriers pass over (they need not be
    # shot down), a feral girl sleeps at the far end, bombers and blades hold it.
    s4a = lv.spawner(180, 10, [T([G("FlyBomber", 1)], start=1.0),
                               T([G("FlyBomber", 1)], start=6.0)], name="s4 carriers")
    s4b = lv.spawner(196, 4, [T([G("FeralGirl", 1)], start=0.5, delay=False),
                              T([G("Bomber", 1, hp=1.2), G("BladeEnemy", 2, 1.5, hp=1.2)], start=3.0, end=True)],
                     name="s4 flats")
    lv.marker(166, "CheckSpawEnemy")
    _mine(lv, 172)
    _clamp(lv, 200, y=3.0)

    # Section 5, the last: all of it together on the low ground before the door.
    _mine(lv, 226)
    _mine(lv, 240, timed=True)
    _clamp(lv, 246)
    s5a = lv.spawner(252, 1, [T([G("BomberHard", 1)], start=1.0),
                              T([G("BladeEnemyHard", 2, 1.5)], start=3.0)], name="s5 right")
    s5b = lv.spawner(250, 8, [T([G("DroneOne", 1), G("FlyBomber", 1, 2.0)], start=2.0),
                              T([G("FlyWorm", 3, 1.0, hp=1.3)], start=6.0, end=True)], name="s5 sky")
    s5c = lv.spawner(216, 1, [T([G("FeralGirl", 1)], start=0.5, delay=False)], is_left=True, name="s5 feral")
    lv.marker(222, "CheckSpawEnemy")
    lv.power_up(228, "F")

    lv.state_control([{"first": [s1]}, {"first": [s2a, s2b]}, {"first": [s3a]}, {"first": [s4a, s4b]},
                      {"first": [s5a, s5b, s5c], "last": True}], rs)

    for x, y, kind, size in [(4, 0, "sign", 1), (20, 0, "palm", 1.2), (38, 0, "rock", 1.0), (66, 2.2, "bush", 0.9),
                             (86, 0, "palm", 1.1), (120, 0, "rock", 1.3), (158, 3.0, "palm", 1.3),
                             (186, 3.0, "rock", 1.0), (202, 3.0, "sign", 1), (220, 0, "palm", 1.2),
                             (236, 0, "bush", 1.0), (254, 0, "rock", 1.1)]:
        lv.decor(x, y, kind, size)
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
    return lv


def _lift(lv, x0, x1, roof, floors, doors, segments_per_floor, speed=3.0):
    """An elevator car with its inside from x0 to x1 (floor at 0, roof at `roof`), its
    shaft of four rock segments scrolling past, the walls that shut its doorways during
    the ride and the Go marker shown when it is over. Returns (elevator, left door x,
    right door x)."""
    mid = (x0 + x1) / 2
    wall_left = lv.rect("Lift", "BossWall", x0 - 0.5, 0, x0, 14, name="doorway left")
    wall_right = lv.rect("Lift", "BossWall", x1, 0, x1 + 0.5, 14, name="doorway right")
    way_on = lv.rect("Lift", "DirectionWay", x1 + 1.5, -1, x1 + 2.5, 14,
                     [lv.prop("wayDirection", "Right", "string")], name="way on")
    props = [lv.prop("numberFloor", floors), lv.prop("timeMove", 3.0),
             lv.obj("boundaryLeft", wall_left), lv.obj("boundaryRight", wall_right), lv.obj("endWayCamera", way_on)]
    for i, n in enumerate(segments_per_floor):
        props.append(lv.prop(f"numberFloorMove[{i}]", n))
    for i, d in enumerate(doors):
        props.append(lv.prop(f"stDirectionEnemy[{i}]", d))
    car = lv.point("Lift", "Elevator", mid, 0, props, name="elevator")
    lv.rect("Lift", "ElevatorCar", x0, 0, x1, roof, [lv.obj("elevator", car)], name="car")
    lv.rect("Lift", "CheckStartElevator", mid - 3, 0, mid + 3, 3, [lv.obj("elevator", car)], name="boarding")
    # The shaft: four segments of rock behind the car, each placing the next above it.
    car_point = lv.point("Lift", "RebornPoint", mid, 3.0, name="car point")
    off_point = lv.point("Lift", "RebornPoint", mid, -14, name="off point")
    height = 10.6
    ids = []
    for i in range(4):
        ids.append(lv.rect("Lift", "MoveElevatorFloor", x0 - 0.5, -2 + i * height, x1 + 0.5, -2 + (i + 1) * height,
                           [], name=f"shaft {i + 1}"))
    objects = {o["id"]: o for layer in lv.layers.values() for o in layer}
    # Hidden until the ride shows them: the doorway walls, the marker on, and the
    # shaft segments above the first.
    for hidden in [wall_left, wall_right, way_on] + ids[1:]:
        objects[hidden]["visible"] = False
    for i, seg in enumerate(ids):
        objects[seg]["properties"] = [
            lv.prop("speed", float(speed)), lv.prop("direction", {"x": 0.0, "y": -1.0}, "class", "Vec2"),
            lv.obj("elevator", car), lv.obj("carPoint", car_point), lv.obj("offPoint", off_point),
            lv.obj("successor", ids[(i + 1) % len(ids)])]
    return car, x0 + 1.2, x1 - 1.2


def stage_2_4():
    """The mine lift: the reaper and the rocket gunship met on the way in, a turret taught
    alone, then the ride up the shaft with enemies coming in at every stop, and the tank and
    the gun tower on the top before the door."""
    lv = Level("stage-2-4", width=190, height=20, world=2)
    _frame(lv, 188, 178)

    lv.ground(-2, 80, 0)
    lv.pit(80, 86)
    lv.ground(86, 190, 0)
    lv.hill([(20, 0), (20, -2), (44, -2), (44, 0), (38, 2.0), (26, 2.0)])
    lv.platform(28, 36, 5.0)
    lv.platform(60, 66, 3.0)
    lv.platform(76, 81, 3.0)
    lv.platform(138, 144, 3.4)
    lv.platform(146, 152, 5.8)
    rs = [lv.reborn(x, 0.5) for x in (78, 88)]
    _crate(lv, 32, 5.0, coins=5, items=["ItemHealth"], chance=60)
    _crate(lv, 149, 5.8, coins=6, items=["ItemHealth", "ItemBulletL", "ItemBulletS"], chance=100)

    # Section 1: the reaper alone, then with shooters on the dune.
    s1a = lv.spawner(30, 3.0, [T([G("Death", 1, hp=0.8)], start=1.0),
                               T([G("EnemyShooter1", 2, 1.2, hp=1.3)], start=5.0, end=True)], name="s1 reaper")
    lv.marker(10, "CheckSpawEnemy")

    # A pop-up turret between the sections, met alone on the flat past the dune's foot (on
    # the slope a player stands at the edge of its reach, where it rises and sinks again and
    # again); light, so that the lesson is two volleys long.
    lv.point("Hazards", "Turret", 52, 0, [lv.prop("startHealth", 60), lv.prop("numberShot", 2)])

    # Section 2: the rocket gunship alone, then another with blades; spikes under the fight.
    _spikes(lv, 68)
    s2a = lv.spawner(76, 7.5, [T([G("FlyShooterRocket", 1)], start=1.0),
                               T([G("BladeEnemy", 2, 1.5, hp=1.2)], start=4.0, end=True)], name="s2 gunship")
    lv.marker(56, "CheckSpawEnemy")
    lv.power_up(60, "S")

    # The lift: three stops, one shaft segment apart; at each, enemies come in at the door(s)
    # that open.
    car, door_left, door_right = _lift(lv, 98, 116, 5.2, floors=3, doors=[2, 1, 3], segments_per_floor=[1, 1, 1])
    f1 = lv.spawner(door_right, 1, [T([G("BladeEnemy", 2, 1.5, hp=1.3)], start=0.5),
                                    T([G("EnemyShooter1", 2, 1.5, hp=1.3)], start=3.0, end=True)],
                     name="floor 1 right")
    f2a = lv.spawner(door_left, 1, [T([G("Bomber", 1, hp=1.2)], start=0.5),
                                    T([G("BladeEnemy", 2, 1.5, hp=1.3)], start=5.0, end=True)], is_left=True,
                     name="floor 2 left")
    f2b = lv.spawner(door_left, 3.6, [T([G("FlyWorm", 3, 1.2, hp=1.3)], start=2.0)], is_left=True,
                     name="floor 2 bats")
    f3a = lv.spawner(door_left, 1, [T([G("Death", 1, hp=0.7)], start=0.5)], is_left=True, name="floor 3 left")
    f3b = lv.spawner(door_right, 1, [T([G("BladeEnemy", 2, 2.0, hp=1.2)], start=3.0)], name="floor 3 right")
    f3c = lv.spawner(door_right, 3.6, [T([G("DroneOne", 1)], start=6.0, end=True)], name="floor 3 drone")
    lv.power_up(94, "C")

    # Section 6 on the top, the last: the tank drives in, the gun tower bars the way. Nothing
    # comes from behind: with the tank's shells in front that would be a fight no one can read.
    lv.point("Hazards", "Tower", 158, 0, [lv.prop("checkEndWayEnemy", False), lv.prop("startHealth", 150)])
    s6a = lv.spawner(176, 1, [T([G("Tank", 1)], start=1.0, end=True)], name="s6 tank")
    lv.marker(126, "CheckSpawEnemy")
    _mine(lv, 134)
    _clamp(lv, 154)

    lv.state_control([{"first": [s1a]}, {"first": [s2a]},
                      {"first": [f1]}, {"first": [f2a, f2b]}, {"first": [f3a, f3b, f3c]},
                      {"first": [s6a], "last": True}], rs)

    for x, y, kind, size in [(5, 0, "sign", 1), (14, 0, "palm", 1.2), (32, 2.0, "rock", 0.9), (48, 0, "bush", 1),
                             (72, 0, "rock", 1.2), (90, 0, "sign", 1), (94, 0, "crate", 1), (122, 0, "crate", 1),
                             (132, 0, "palm", 1.3), (166, 0, "rock", 1.1), (184, 0, "palm", 1.2)]:
        lv.decor(x, y, kind, size)
    return lv


def stage_2_5():
    """The desert's end: a short run through the dunes, then the giant spider's one-screen arena."""
    lv = Level("stage-2-5", width=84, height=20, world=2)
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


LEVELS = {"stage-2-1": stage_2_1, "stage-2-2": stage_2_2, "stage-2-3": stage_2_3, "stage-2-4": stage_2_4,
          "stage-2-5": stage_2_5}
