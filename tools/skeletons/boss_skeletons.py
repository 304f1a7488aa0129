#!/usr/bin/env python3
"""Writes the skeletons of the ground bosses in the engine's skeleton format
(docs/engine/anim.md), with the shape helpers and palette of the enemies'
script (assets/skeletons/enemies/make_skeletons.py):

  bosses/spider.json    the giant spider of the desert's end
  bosses/kingcave.json  the cave king, the giant at the end of the caves

Run it from the repository root after changing a boss and commit its output:

    python3 tools/skeletons/boss_skeletons.py

Every figure faces +x with its feet at 0 and fills most of the view (the
level's view is 10 units tall). Each attack has a wind-up before the event that
makes it live, so the player sees it coming: the spider lowers its head (its
beam warms up as a blinking sight before it fires), climbs its thread before
it fires from above and swells its abdomen before the brood drops; the king
rears back before it spits, raises both fists before the smash and draws its
breath before the long attack.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ENEMIES = os.path.join(HERE, "..", "..", "assets", "skeletons", "enemies")
sys.path.insert(0, ENEMIES)
from make_skeletons import PALETTE, att, box, circle, ellipse, move, poly, r2, rot, scl, shade, stroke, write  # noqa: E402

# The bosses' own colours join the palette the shape helpers shade from.
PALETTE.update(laser="#6af2ff", rock="#6d6358", rockDark="#4a433b", moss="#6f8f3a", crown="#ffcf40",
               lava="#ff6a2a")
COLORS = PALETTE


def deg(v):
    return math.degrees(math.atan2(v[1], v[0]))


# =====================================================================
# The giant spider
# =====================================================================
SPIDER_BODY_Y = 2.6
# Leg roots on the thorax (x), where each foot stands (world x) and the knee height.
SPIDER_LEGS = {
    "near": [(0.9, 3.6, 4.3), (0.35, 1.8, 4.6), (-0.25, -1.4, 4.6), (-0.8, -3.5, 4.2)],
    "far": [(0.75, 3.0, 4.1), (0.2, 1.2, 4.4), (-0.35, -0.9, 4.4), (-0.95, -2.9, 4.0)],
}
SPIDER_LOOK = {"shell": "spiderShell", "leg": "spiderShell", "mark": "fireOrange", "eye": "spiderEye"}


def spider_leg_bones(side, i, root_x, foot_x, knee_y):
    """Two bones that put the foot on the ground at foot_x with the knee at knee_y."""
    a = (root_x, SPIDER_BODY_Y)
    k = (root_x + (foot_x - root_x) * 0.42, knee_y)
    f = (foot_x, 0.0)
    femur = (k[0] - a[0], k[1] - a[1])
    tibia = (f[0] - k[0], f[1] - k[1])
    ang_f = deg(femur)
    ang_t = deg(tibia) - ang_f
    len_f = math.hypot(*femur)
    len_t = math.hypot(*tibia)
    name = "%s%d" % (side, i)
    return ([{"name": name + "Femur", "parent": "thorax", "x": r2(root_x - 0.3), "y": 0.0,
              "rotation": r2(ang_f), "length": r2(len_f)},
             {"name": name + "Tibia", "parent": name + "Femur", "x": r2(len_f), "rotation": r2(ang_t),
              "length": r2(len_t)}], len_f, len_t)


def spider_skin():
    shell, leg = SPIDER_LOOK["shell"], SPIDER_LOOK["leg"]
    skin = {}
    for side in ("far", "near"):
        tone = shade(leg, -0.35) if side == "far" else shade(leg, 0.05)
        for i, (rx, fx, ky) in enumerate(SPIDER_LEGS[side]):
            _, lf, lt = spider_leg_bones(side, i, rx, fx, ky)
            skin["%s%dFemur" % (side, i)] = {"femur": att([poly(
                [[-0.18, -0.16], [lf * 0.5, -0.2], [lf + 0.12, -0.1], [lf + 0.12, 0.12], [lf * 0.5, 0.2],
                 [-0.18, 0.16]], tone)])}
            skin["%s%dTibia" % (side, i)] = {"tibia": att([
                poly([[-0.12, -0.14], [lt * 0.55, -0.1], [lt, 0.0], [lt * 0.55, 0.1], [-0.12, 0.14]], tone),
                stroke([[lt * 0.2, 0.0], [lt * 0.7, 0.0]], 0.04, shade(tone, -0.4)),
            ])}
    skin["thread"] = {"thread": att([stroke([[0, 0], [0, 14]], 0.06, "white")])}
    skin["abdomen"] = {"abdomen": att([
        ellipse(0, 0, 2.0, 1.45, shell),
        poly([[-1.2, 0.6], [-0.5, 1.05], [0.3, 0.7], [-0.4, 0.25]], SPIDER_LOOK["mark"], flat=True, line=False),
        poly([[-0.9, -0.1], [-0.3, 0.2], [0.4, -0.1], [-0.3, -0.45]], SPIDER_LOOK["mark"], flat=True, line=False),
        stroke([[-1.7, -0.3], [1.5, -0.5]], 0.06, shade(shell, -0.35)),
        ellipse(-1.85, -0.55, 0.28, 0.22, shade(shell, -0.3)),
    ])}
    skin["thorax"] = {"thorax": att([
        ellipse(0, 0, 1.35, 0.95, shade(shell, 0.06)),
        stroke([[-0.9, 0.35], [0.9, 0.45]], 0.05, shade(shell, -0.3)),
        circle(0.1, 0.45, 0.16, SPIDER_LOOK["mark"], flat=True, line=False),
    ])}
    skin["head"] = {"head": att([
        ellipse(0, 0, 0.85, 0.72, shade(shell, 0.12)),
        circle(0.35, 0.28, 0.2, SPIDER_LOOK["eye"], flat=True),
        circle(0.62, 0.12, 0.16, SPIDER_LOOK["eye"], flat=True),
        circle(0.1, 0.42, 0.13, SPIDER_LOOK["eye"], flat=True),
        circle(0.5, 0.42, 0.1, SPIDER_LOOK["eye"], flat=True),
        circle(0.41, 0.34, 0.06, "white", flat=True, line=False),
        circle(0.66, 0.17, 0.05, "white", flat=True, line=False),
    ])}
    # The beam's lens between the fangs: it glows before every shot.
    skin["lens"] = {"lens": att([circle(0, 0, 0.2, "laser"), circle(0.05, 0.05, 0.08, "white", flat=True, line=False)])}
    for side, tone in (("fangFar", shade("fireCore", -0.2)), ("fangNear", "fireCore")):
        skin[side] = {"fang": att([poly([[0.0, 0.12], [0.42, -0.05], [0.62, -0.42], [0.25, -0.2], [0.0, -0.12]],
                                        tone)])}
    return skin


def spider_bones():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": SPIDER_BODY_Y},
             {"name": "thread", "parent": "body", "x": -0.2, "y": 0.6},
             {"name": "abdomen", "parent": "body", "x": -1.9, "y": 0.55},
             {"name": "spinneret", "parent": "abdomen", "x": -1.6, "y": -0.9},
             {"name": "thorax", "parent": "body", "x": 0.3, "y": 0.0},
             {"name": "head", "parent": "body", "x": 1.75, "y": -0.25},
             {"name": "fangFar", "parent": "head", "x": 0.45, "y": -0.45},
             {"name": "fangNear", "parent": "head", "x": 0.6, "y": -0.4},
             {"name": "mouth", "parent": "head", "x": 0.82, "y": -0.3}]
    for side in ("far", "near"):
        for i, (rx, fx, ky) in enumerate(SPIDER_LEGS[side]):
            bones += spider_leg_bones(side, i, rx, fx, ky)[0]
    return bones


def spider_slots():
    slots = [("thread", "thread", None)]
    for side in ("far",):
        for i in range(4):
            slots += [("%s%dFemur" % (side, i), "%s%dFemur" % (side, i), "femur"),
                      ("%s%dTibia" % (side, i), "%s%dTibia" % (side, i), "tibia")]
    slots += [("abdomen", "abdomen", "abdomen"), ("thorax", "thorax", "thorax"), ("fangFar", "fangFar", "fang"),
              ("head", "head", "head"), ("lens", "mouth", "lens"), ("fangNear", "fangNear", "fang")]
    for i in range(4):
        slots += [("near%dFemur" % i, "near%dFemur" % i, "femur"), ("near%dTibia" % i, "near%dTibia" % i, "tibia")]
    out = []
    for name, bone, attachment in slots:
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        out.append(s)
    return out


def legs(fn):
    """Leg timelines: fn(side, i) gives (femur keys, tibia keys) or None."""
    out = {}
    for side in ("far", "near"):
        for i in range(4):
            keys = fn(side, i)
            if keys:
                out["%s%dFemur" % (side, i)] = {"rotate": keys[0]}
                out["%s%dTibia" % (side, i)] = {"rotate": keys[1]}
    return out


def crouch(d, depth):
    """The body sinks by `depth` while the knees rise to keep the feet planted."""
    def leg(side, i):
        lift = depth * 9
        sign = 1 if SPIDER_LEGS[side][i][1] > SPIDER_LEGS[side][i][0] else -1
        return (rot((0, 0), (d, lift * sign)), rot((0, 0), (d, -lift * sign * 1.6)))
    return leg


def spider_animations():
    anims = {}
    anims["idle"] = {"duration": 1.4, "bones": {
        "body": {"translate": move((0, 0, 0), (0.7, 0, -0.1), (1.4, 0, 0))},
        "abdomen": {"rotate": rot((0, 0), (0.7, 3), (1.4, 0))},
        "fangNear": {"rotate": rot((0, 0), (0.35, 10), (0.7, 0), (1.05, 10), (1.4, 0))},
        "fangFar": {"rotate": rot((0, 0), (0.35, -8), (0.7, 0), (1.05, -8), (1.4, 0))},
    }}
    d = 0.9

    def stride(side, i):
        phase = (i + (1 if side == "far" else 0)) % 2
        s = 1 if phase == 0 else -1
        return (rot((0, 9 * s), (d / 2, -9 * s), (d, 9 * s)), rot((0, -6 * s), (d / 4, 10 * s), (d / 2, 6 * s),
                                                                  (d, -6 * s)))
    walk = legs(stride)
    walk["body"] = {"translate": move((0, 0, 0), (d / 4, 0, 0.12), (d / 2, 0, 0), (d * 0.75, 0, 0.12), (d, 0, 0))}
    walk["abdomen"] = {"rotate": rot((0, -3), (d / 2, 3), (d, -3))}
    anims["walk"] = {"duration": d, "bones": walk}

    # The intro: it rears up on its hind legs, front legs raised, fangs wide.
    intro = legs(lambda side, i: (rot((0, 0), (0.5, 45), (1.7, 45), (2.1, 0)),
                                  rot((0, 0), (0.5, -40), (1.7, -40), (2.1, 0))) if i < 2 else None)
    intro["body"] = {"translate": move((0, 0, 0), (0.5, 0, 0.9), (1.7, 0, 0.9), (2.1, 0, 0)),
                     "rotate": rot((0, 0), (0.5, 14), (0.8, 10), (1.1, 16), (1.4, 10), (1.7, 14), (2.1, 0))}
    intro["fangNear"] = {"rotate": rot((0, 0), (0.5, 30), (1.7, 30), (2.1, 0))}
    intro["fangFar"] = {"rotate": rot((0, 0), (0.5, -25), (1.7, -25), (2.1, 0))}
    anims["intro"] = {"duration": 2.2, "bones": intro, "events": [{"time": 2.2, "name": "endIntroSpine"}]}

    # The leap: a deep crouch, the legs tucked in the air, a heavy landing.
    sj = legs(crouch(0.45, 0.9))
    sj["body"] = {"translate": move((0, 0, 0), (0.45, 0, -0.9), curve="outQuad")}
    anims["startJump"] = {"duration": 0.45, "bones": sj, "events": [{"time": 0.45, "name": "endStartJump"}]}
    tuck = legs(lambda side, i: (rot((0, 25 if i < 2 else -25)), rot((0, -35 if i < 2 else 35))))
    anims["jump"] = {"duration": 0.6, "bones": tuck}
    ej = legs(crouch(0.12, 0.7))
    ej["body"] = {"translate": move((0, 0, 0.3), (0.12, 0, -0.7), (0.5, 0, 0), curve="outQuad")}
    anims["endJump"] = {"duration": 0.5, "bones": ej, "events": [{"time": 0.5, "name": "endJumpEvent"}]}

    # The low sweep: the head goes down to the sand, the lens glows while the
    # beam warms up, and the beam runs level along the floor.
    low = legs(crouch(0.5, 1.4))
    low["body"] = {"translate": move((0, 0, 0), (0.5, 0, -1.4), (1.4, 0, -1.45), (1.7, 0, -1.3), (2.0, 0, -1.45),
                                     (2.6, 0, 0)),
                   "rotate": rot((0, 0), (0.5, -6), (2.0, -6), (2.6, 0))}
    low["mouth"] = {"rotate": rot((0, 0), (0.5, 6), (2.0, 6), (2.6, 0))}
    anims["attackLaseDown"] = {
        "duration": 2.9, "bones": low,
        "slots": {"lens": {"color": [{"time": 0, "color": "#ffffffff"}, {"time": 0.5, "color": "#ff8080ff"},
                                     {"time": 1.4, "color": "#ffffffff", "curve": "stepped"},
                                     {"time": 2.0, "color": "#ffffffff"}]}},
        "events": [{"time": 0.5, "name": "startActiveLaseDown"}, {"time": 2.0, "name": "offLaseDown"},
                   {"time": 2.9, "name": "attackLaseDownEvent"}]}

    # The climb: up its thread to the top of the view, legs gathered.
    climb_h = 4.2
    gather = lambda t0, t1: legs(lambda side, i: (rot((t0, 0), (t1, 30 if i < 2 else -30)),
                                                 rot((t0, 0), (t1, -50 if i < 2 else 50))))
    up = gather(0, 0.6)
    up["body"] = {"translate": move((0, 0, 0), (0.3, 0, -0.4), (1.6, 0, climb_h), curve="inOutQuad")}
    thread = {"attachment": [{"time": 0, "name": "thread"}]}
    anims["attackLaseUp"] = {"duration": 1.8, "bones": up, "slots": {"thread": thread},
                             "events": [{"time": 1.8, "name": "endHigh"}]}
    hang = gather(0, 0)
    hang["body"] = {"translate": move((0, 0, climb_h), (0.5, 0, climb_h + 0.15), (1.0, 0, climb_h))}
    anims["idleUp"] = {"duration": 1.0, "bones": hang, "slots": {"thread": thread}}
    # Fire from above: the head turns down, the beam warms up under it and
    # sweeps forwards along the floor, then the spider drops back down.
    shot = gather(0, 0)
    shot["body"] = {"translate": move((0, 0, climb_h), (2.5, 0, climb_h), (3.0, 0, 0), curve="inQuad")}
    shot["head"] = {"rotate": rot((0, 0), (0.3, -70), (2.4, -70), (2.8, 0))}
    shot["mouth"] = {"rotate": rot((0, -25), (1.1, -25), (2.4, 20), (2.8, 0), curve="linear")}
    anims["shotLaseUp"] = {"duration": 3.2, "bones": shot,
                           "slots": {"thread": {"attachment": [{"time": 0, "name": "thread"},
                                                               {"time": 3.0, "name": None}]}},
                           "events": [{"time": 0.3, "name": "startActiveLaseUp"}, {"time": 2.4, "name": "offLaseUp"},
                                      {"time": 3.2, "name": "endHighShot"}]}

    # The brood: the abdomen swells and drops its young.
    anims["spawEnemy"] = {"duration": 1.4, "bones": {
        "abdomen": {"scale": scl((0, 1, 1), (0.7, 1.18, 1.22), (0.85, 0.92, 0.9), (1.4, 1, 1)),
                    "rotate": rot((0, 0), (0.7, -10), (1.4, 0))},
        "body": {"translate": move((0, 0, 0), (0.7, 0, -0.3), (1.4, 0, 0))},
    }, "events": [{"time": 0.8, "name": "spawSpider"}, {"time": 1.4, "name": "endSpawEnemy"}]}

    curl = legs(lambda side, i: (rot((0, 0), (0.8, 50 if i < 2 else -50), (1.6, 70 if i < 2 else -70)),
                                 rot((0, 0), (1.6, -90 if i < 2 else 90))))
    curl["body"] = {"translate": move((0, 0, 0), (0.2, 0.1, 0), (0.4, -0.1, 0), (0.6, 0.1, 0), (1.6, 0, -2.0),
                                      curve="inQuad"),
                    "rotate": rot((0, 0), (1.6, -8))}
    anims["die"] = {"duration": 2.4, "bones": curl,
                    "slots": {"lens": {"color": [{"time": 0, "color": "#ffffffff"}, {"time": 1.0, "color": "#333333ff"}]}},
                    "events": [{"time": 0.05, "name": "startDieEvent"}, {"time": 2.4, "name": "enddie"}]}
    return anims


def spider():
    events = {n: {} for n in ("endStartJump", "endJumpEvent", "attackLaseDownEvent", "endHigh", "endHighShot",
                              "endSpawEnemy", "startActiveLaseDown", "offLaseDown", "startActiveLaseUp", "offLaseUp",
                              "spawSpider", "endIntroSpine", "startDieEvent", "enddie")}
    write("bosses/spider.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": COLORS, "bones": spider_bones(), "slots": spider_slots(),
        "skins": {"default": spider_skin()}, "events": events,
        "animations": spider_animations(), "mix": {"default": 0.12}})


if __name__ == "__main__":
    os.makedirs(os.path.join(ENEMIES, "..", "bosses"), exist_ok=True)
    spider()
    print("wrote assets/skeletons/bosses/spider.json")
