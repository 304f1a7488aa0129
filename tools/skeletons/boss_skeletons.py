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

    # The leap: a deep crouch, the legs flung wide in the air, a heavy landing.
    sj = legs(crouch(0.45, 0.9))
    sj["body"] = {"translate": move((0, 0, 0), (0.45, 0, -0.9), curve="outQuad")}
    anims["startJump"] = {"duration": 0.45, "bones": sj, "events": [{"time": 0.45, "name": "endStartJump"}]}
    # front legs reach forward and up, hind legs trail back, every shin straightened out
    spread = legs(lambda side, i: (rot((0, -20 if i < 2 else 20), (0.3, -32 if i < 2 else 32), (0.6, -28 if i < 2 else 28)),
                                   rot((0, 20 if i < 2 else -20), (0.3, 34 if i < 2 else -34), (0.6, 30 if i < 2 else -30))))
    anims["jump"] = {"duration": 0.6, "bones": spread}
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


# =====================================================================
# The cave king
# =====================================================================
# A giant of cave rock with a gold crown: short legs, a huge chest, a near arm
# that sweeps the floor (the long attack) and a far arm that joins the smash.
KING_HIP_Y = 2.0


def king_bones():
    return [
        {"name": "root"}, {"name": "body", "parent": "root", "y": KING_HIP_Y},
        {"name": "legFar", "parent": "body", "x": -0.6, "y": 0.0, "rotation": -95, "length": 1.9},
        {"name": "legNear", "parent": "body", "x": 0.5, "y": 0.0, "rotation": -85, "length": 1.9},
        {"name": "torso", "parent": "body", "x": 0.0, "y": 0.3},
        {"name": "head", "parent": "torso", "x": 0.9, "y": 3.2},
        {"name": "jaw", "parent": "head", "x": 0.55, "y": -0.45},
        {"name": "mouth", "parent": "head", "x": 1.05, "y": -0.3},
        {"name": "crown", "parent": "head", "x": -0.1, "y": 0.85},
        {"name": "armFar", "parent": "torso", "x": -0.9, "y": 2.7, "rotation": -100, "length": 1.6},
        {"name": "foreFar", "parent": "armFar", "x": 1.6, "rotation": 20, "length": 1.5},
        {"name": "fistFar", "parent": "foreFar", "x": 1.5},
        {"name": "armNear", "parent": "torso", "x": 1.3, "y": 2.6, "rotation": -70, "length": 1.7},
        {"name": "foreNear", "parent": "armNear", "x": 1.7, "rotation": -20, "length": 1.6},
        {"name": "fistNear", "parent": "foreNear", "x": 1.6},
    ]


def king_skin():
    rock, dark = "rock", "rockDark"
    limb = lambda length, w, color: att([box(-w / 2, -w / 2, length + w, w, color, radius=w * 0.45),
                                        stroke([[length * 0.3, -w * 0.15], [length * 0.6, w * 0.2]], 0.05,
                                               shade(color, -0.35))])
    fist = lambda color: att([circle(0, 0, 0.62, color), stroke([[-0.2, 0.3], [0.3, 0.35]], 0.05, shade(color, -0.35)),
                             stroke([[-0.1, -0.05], [0.4, 0.0]], 0.05, shade(color, -0.35))])
    return {
        "legFar": {"leg": limb(1.9, 0.9, dark)}, "legNear": {"leg": limb(1.9, 1.0, rock)},
        "footFar": {"foot": att([poly([[-0.7, 0.0], [0.9, 0.0], [0.8, 0.45], [-0.6, 0.5]], dark)])},
        "footNear": {"foot": att([poly([[-0.7, 0.0], [1.0, 0.0], [0.9, 0.5], [-0.6, 0.55]], rock)])},
        "armFar": {"arm": limb(1.6, 0.95, dark)}, "foreFar": {"fore": limb(1.5, 0.85, dark)},
        "fistFar": {"fist": fist(dark)},
        "torso": {"torso": att([
            poly([[-1.6, 0.0], [1.5, 0.0], [2.0, 1.6], [1.8, 3.1], [0.8, 3.7], [-0.9, 3.6], [-1.9, 2.6],
                  [-2.0, 1.0]], rock),
            poly([[-1.1, 2.9], [-0.2, 3.4], [0.6, 3.0], [-0.3, 2.5]], "moss", flat=True, line=False),
            poly([[0.6, 1.2], [1.5, 1.5], [1.3, 2.2], [0.5, 1.9]], shade(rock, -0.25), flat=True, line=False),
            stroke([[-1.4, 1.4], [-0.4, 1.0], [0.4, 1.5]], 0.06, shade(rock, -0.4)),
            stroke([[-0.8, 2.2], [0.2, 2.4]], 0.06, shade(rock, -0.4)),
            ellipse(0.2, 1.9, 0.5, 0.4, "lava", flat=True, line=False),
            ellipse(0.2, 1.9, 0.28, 0.22, "fireCore", flat=True, line=False),
        ])},
        "head": {"head": att([
            poly([[-0.9, -0.5], [0.9, -0.7], [1.3, -0.1], [1.1, 0.7], [0.2, 1.0], [-0.8, 0.8], [-1.1, 0.1]], rock),
            poly([[0.3, 0.35], [0.95, 0.3], [0.85, 0.55], [0.35, 0.58]], "ink", flat=True),
            circle(0.62, 0.44, 0.12, "lava", flat=True, line=False),
            circle(0.62, 0.44, 0.05, "fireCore", flat=True, line=False),
            stroke([[0.1, 0.7], [0.9, 0.68]], 0.08, shade(rock, -0.45)),
        ])},
        "jaw": {"jaw": att([poly([[-0.6, 0.05], [0.75, 0.1], [0.65, -0.4], [-0.5, -0.35]], dark),
                            poly([[0.1, 0.08], [0.25, 0.3], [0.35, 0.08]], "white", flat=True),
                            poly([[0.45, 0.08], [0.6, 0.28], [0.68, 0.08]], "white", flat=True)])},
        "crown": {"crown": att([poly([[-0.7, 0.0], [0.7, 0.0], [0.85, 0.7], [0.45, 0.35], [0.2, 0.85], [-0.1, 0.35],
                                      [-0.4, 0.8], [-0.6, 0.3], [-0.9, 0.65]], "crown"),
                                circle(0.2, 0.2, 0.1, "danger", flat=True)])},
        "armNear": {"arm": limb(1.7, 1.05, rock)}, "foreNear": {"fore": limb(1.6, 0.95, rock)},
        "fistNear": {"fist": fist(rock)},
    }


def king_slots():
    order = [("armFar", "armFar", "arm"), ("foreFar", "foreFar", "fore"), ("fistFar", "fistFar", "fist"),
             ("legFar", "legFar", "leg"), ("footFar", "footFarBone", "foot"), ("legNear", "legNear", "leg"),
             ("footNear", "footNearBone", "foot"), ("torso", "torso", "torso"), ("jaw", "jaw", "jaw"),
             ("head", "head", "head"), ("crown", "crown", "crown"), ("armNear", "armNear", "arm"),
             ("foreNear", "foreNear", "fore"), ("fistNear", "fistNear", "fist")]
    return [{"name": n, "bone": b, "attachment": a} for n, b, a in order]


def king_animations():
    anims = {}
    breathe = {"torso": {"scale": scl((0, 1, 1), (0.8, 1.02, 1.03), (1.6, 1, 1))},
               "head": {"rotate": rot((0, 0), (0.8, -3), (1.6, 0))},
               "armNear": {"rotate": rot((0, 0), (0.8, 4), (1.6, 0))},
               "armFar": {"rotate": rot((0, 0), (0.8, -4), (1.6, 0))}}
    anims["idle"] = {"duration": 1.6, "bones": breathe}
    # The intro: it heaves itself up out of the cave floor and roars.
    anims["rise"] = {"duration": 3.0, "bones": {
        "root": {"translate": move((0, 0, -7.0), (0.3, 0.1, -6.5), (0.6, -0.1, -5.5), (0.9, 0.1, -4.2),
                                   (1.4, 0, -1.5), (1.8, 0, 0), curve="outQuad")},
        "head": {"rotate": rot((0, 0), (1.9, 0), (2.2, 22), (2.7, 22), (3.0, 0))},
        "jaw": {"rotate": rot((0, 0), (1.9, 0), (2.2, -30), (2.7, -30), (3.0, 0))},
        "armNear": {"rotate": rot((0, 0), (2.0, 0), (2.3, 60), (2.7, 60), (3.0, 0))},
        "armFar": {"rotate": rot((0, 0), (2.0, 0), (2.3, -50), (2.7, -50), (3.0, 0))},
    }, "events": [{"time": 3.0, "name": "endStart"}]}

    def spit(d, shots):
        """Rears back, then throws its head forward once per volley."""
        head = [(0, 0), (0.45, 18)]
        jaw = [(0, 0), (0.45, -10)]
        for t in shots:
            head += [(t - 0.08, 18), (t, -12), (t + 0.18, 10)]
            jaw += [(t - 0.08, -10), (t, -35), (t + 0.18, -10)]
        head += [(d, 0)]
        jaw += [(d, 0)]
        return {"head": {"rotate": rot(*head)}, "jaw": {"rotate": rot(*jaw)},
                "torso": {"rotate": rot((0, 0), (0.45, 6), (shots[-1], -4), (d, 0))}}
    anims["normalAttack"] = {"duration": 1.7, "bones": spit(1.7, [0.7, 1.15]),
                             "events": [{"time": 0.7, "name": "startNormalAttackSpine1"},
                                        {"time": 1.15, "name": "startNormalAttackSpine2"},
                                        {"time": 1.7, "name": "endNormalAttackSpine"}]}
    rage = spit(1.9, [0.6, 1.0, 1.4])
    rage["crown"] = {"translate": move((0, 0, 0), (0.3, 0, 0.15), (0.6, 0, 0), (1.0, 0, 0.15), (1.4, 0, 0))}
    anims["rageAttack"] = {"duration": 1.9, "bones": rage,
                           "slots": {"head": {"color": [{"time": 0, "color": "#ffffffff"},
                                                        {"time": 0.3, "color": "#ff9a7aff"},
                                                        {"time": 1.6, "color": "#ff9a7aff"},
                                                        {"time": 1.9, "color": "#ffffffff"}]}},
                           "events": [{"time": 0.6, "name": "startRageAttackSpine1"},
                                      {"time": 1.0, "name": "startRageAttackSpine2"},
                                      {"time": 1.4, "name": "startRageAttackSpine3"},
                                      {"time": 1.9, "name": "endRageAttackSpine"}]}
    # The smash: both fists up over the head, down on the floor; the rocks it
    # shakes loose fall where the warnings show.
    anims["smash"] = {"duration": 1.9, "bones": {
        "armNear": {"rotate": rot((0, 0), (0.8, 150), (1.0, 150), (1.15, -15), (1.6, -15), (1.9, 0),
                                  curve="inOutQuad")},
        "armFar": {"rotate": rot((0, 0), (0.8, 170), (1.0, 170), (1.15, 5), (1.6, 5), (1.9, 0), curve="inOutQuad")},
        "foreNear": {"rotate": rot((0, 0), (0.8, 20), (1.15, 0), (1.9, 0))},
        "body": {"translate": move((0, 0, 0), (0.8, 0, 0.3), (1.15, 0, -0.4), (1.6, 0, -0.4), (1.9, 0, 0))},
        "head": {"rotate": rot((0, 0), (0.8, 15), (1.15, -15), (1.9, 0))},
    }, "events": [{"time": 1.15, "name": "startSmashSpine"}, {"time": 1.9, "name": "endSmashSpine"}]}
    # The long attack: the near arm draws back, then sweeps out low along the
    # floor to its full reach and back.
    anims["longAttack"] = {"duration": 1.9, "bones": {
        "armNear": {"rotate": rot((0, 0), (0.7, 70), (0.85, 70), (1.25, 40), (1.55, 40), (1.9, 0),
                                  curve="inOutQuad"),
                    "scale": scl((0, 1, 1), (0.85, 1, 1), (1.25, 2.2, 1), (1.55, 2.2, 1), (1.9, 1, 1))},
        "foreNear": {"rotate": rot((0, 0), (0.7, 40), (0.85, 40), (1.25, 5), (1.55, 5), (1.9, 0)),
                     "scale": scl((0, 1, 1), (0.85, 1, 1), (1.25, 2.0, 1), (1.55, 2.0, 1), (1.9, 1, 1))},
        "torso": {"rotate": rot((0, 0), (0.7, 10), (1.25, -14), (1.55, -14), (1.9, 0))},
        "body": {"translate": move((0, 0, 0), (0.7, 0, 0), (1.25, 0, -0.6), (1.55, 0, -0.6), (1.9, 0, 0))},
    }, "events": [{"time": 0.85, "name": "startLongAttackSpine"}, {"time": 1.9, "name": "endLongAttackSpine"}]}
    anims["die"] = {"duration": 3.0, "bones": {
        "root": {"translate": move((0, 0, 0), (0.2, 0.15, 0), (0.4, -0.15, 0), (0.6, 0.15, 0), (0.8, 0, 0),
                                   (2.6, 0.4, -3.4), curve="inQuad")},
        "torso": {"rotate": rot((0, 0), (2.6, -18))},
        "head": {"rotate": rot((0, 0), (0.8, 25), (2.6, -30))},
        "jaw": {"rotate": rot((0, 0), (0.8, -35), (2.6, -10))},
        "armNear": {"rotate": rot((0, 0), (0.8, 80), (2.6, -40))},
        "armFar": {"rotate": rot((0, 0), (0.8, -60), (2.6, 30))},
    }, "slots": {"head": {"color": [{"time": 0, "color": "#ffffffff"}, {"time": 2.6, "color": "#777777ff"}]}},
        "events": [{"time": 0.1, "name": "startdie"}, {"time": 3.0, "name": "enddie"}]}
    return anims


def king():
    bones = king_bones()
    bones += [{"name": "footFarBone", "parent": "root", "x": -0.7, "y": 0.0},
              {"name": "footNearBone", "parent": "root", "x": 0.6, "y": 0.0}]
    events = {n: {} for n in ("endStart", "startNormalAttackSpine1", "startNormalAttackSpine2",
                              "startRageAttackSpine1", "startRageAttackSpine2", "startRageAttackSpine3",
                              "startSmashSpine", "endNormalAttackSpine", "endRageAttackSpine", "endSmashSpine",
                              "startLongAttackSpine", "endLongAttackSpine", "startdie", "enddie")}
    write("bosses/kingcave.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": COLORS, "bones": bones, "slots": king_slots(),
        "skins": {"default": king_skin()}, "events": events,
        "animations": king_animations(), "mix": {"default": 0.1}})


if __name__ == "__main__":
    os.makedirs(os.path.join(ENEMIES, "..", "bosses"), exist_ok=True)
    spider()
    king()
    print("wrote assets/skeletons/bosses/spider.json and kingcave.json")
