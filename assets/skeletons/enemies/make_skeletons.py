#!/usr/bin/env python3
"""Writes the skeleton files of the enemies and pickups (our skeleton JSON
format, docs/engine/anim.md) from the figures described here:

  enemies/shooter.json        the soldier that shoots; skins shooter1, shooter2
  enemies/spider.json         the walking spider; skins jungle, cave
  (and the melee enemies and flyers of melee_skeletons.py and flyer_skeletons.py,
  the bombers, worms and emplacements of heavy_skeletons.py, the traps of
  trap_skeletons.py, the cannon, turret, tower and tank of emplacement_skeletons.py)
  pickups/coin.json           the coin that pops out of enemies and crates
  pickups/ammo-crate.json     the ammunition crate; skins C, S, L, F, H
  pickups/drone.json          the power-up drone that carries a crate
  pickups/support-crate.json  the support crate that opens the mini shop

Run it from anywhere: python3 assets/skeletons/enemies/make_skeletons.py
Colours are the game's palette (src/game/art/Palette.h); outlines are ink.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

PALETTE = {
    "ink": "#161821",
    "skin": "#f2c7a0",
    "uniform": "#8a6d4a",
    "armor": "#c8642b",
    "steel": "#7b8494",
    "steelDark": "#4a5160",
    "steelLight": "#b8c2cc",
    "gunMetal": "#33363f",
    "boots": "#2d2a33",
    "belt": "#5a4632",
    "wood": "#a8713a",
    "woodDark": "#7a4f27",
    "fireYellow": "#ffd23f",
    "fireOrange": "#ff8c2a",
    "fireCore": "#fff3b0",
    "fireRed": "#e8412c",
    "spiderShell": "#5b4378",
    "caveShell": "#8a6a42",
    "spiderEye": "#ff3b3b",
    "alienGlow": "#b6ff5c",
    "coin": "#ffcf40",
    "coinDark": "#c98e12",
    "health": "#5fd35f",
    "danger": "#ff4d4d",
    "gem": "#49e3f5",
    "buttonBlue": "#3d7fd9",
    "alienSkin": "#8e4fc2",
    "text": "#f4f1e8",
    "white": "#ffffff",
}
OUTLINE = 0.05


def hex_to_rgb(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)]


def rgb_to_hex(c):
    return "#" + "".join("%02x" % max(0, min(255, round(v * 255))) for v in c)


def shade(name_or_hex, amount):
    """The game's Shade: towards white (amount > 0) or black (< 0)."""
    c = hex_to_rgb(PALETTE.get(name_or_hex, name_or_hex))
    target = 1.0 if amount >= 0 else 0.0
    t = min(1.0, abs(amount))
    return rgb_to_hex([v + (target - v) * t for v in c])


def r2(v):
    return round(v, 4)


def pts(points):
    return [[r2(x), r2(y)] for x, y in points]


# ---- shapes in the house style: ink outline, lit from above ----
def outline():
    return {"width": OUTLINE, "color": "ink"}


def lit(color):
    return {"bottom": shade(color, -0.22), "top": shade(color, 0.25)}


def paint(s, color, flat, line):
    """A flat fill or the lit gradient, and the ink outline unless told otherwise."""
    if flat:
        s["fill"] = color
    else:
        s["gradient"] = lit(color)
    if line:
        s["outline"] = outline()
    return s


def box(x, y, w, h, color, radius=0.0, flat=False, line=True):
    s = {"type": "rect", "min": [r2(x), r2(y)], "size": [r2(w), r2(h)]}
    if radius:
        s["radius"] = r2(min(radius, w / 2, h / 2))
    return paint(s, color, flat, line)


def poly(points, color, flat=False, line=True):
    s = {"type": "polygon", "points": pts(points)}
    return paint(s, color, flat, line)


def circle(cx, cy, r, color, flat=False, line=True):
    s = {"type": "circle", "center": [r2(cx), r2(cy)], "radius": r2(r)}
    return paint(s, color, flat, line)


def ellipse(cx, cy, rx, ry, color, flat=False, line=True):
    s = {"type": "ellipse", "center": [r2(cx), r2(cy)], "radii": [r2(rx), r2(ry)]}
    return paint(s, color, flat, line)


def stroke(points, width, color):
    return {"type": "line", "points": pts(points), "width": r2(width), "color": color}


def att(shapes, **placement):
    a = {"shapes": shapes}
    a.update({k: r2(v) for k, v in placement.items()})
    return a


# ---- keys ----
def rot(*keys, curve="inOutSine"):
    return [{"time": r2(t), "angle": r2(a), "curve": curve} for t, a in keys]


def move(*keys, curve="inOutSine"):
    return [{"time": r2(t), "x": r2(x), "y": r2(y), "curve": curve} for t, x, y in keys]


def scl(*keys, curve="inOutSine"):
    return [{"time": r2(t), "x": r2(x), "y": r2(y), "curve": curve} for t, x, y in keys]


def fade(slots, start, end):
    return {s: {"color": [{"time": r2(start), "color": "#ffffffff"}, {"time": r2(end), "color": "#ffffff00"}]}
            for s in slots}


def write(path, data):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# =====================================================================
# The soldier that shoots
# =====================================================================
SHOOTER_LOOKS = {
    # brown fatigues, rust armour and a gas-mask face
    "shooter1": {"coat": "uniform", "plate": "armor", "helmet": "armor", "visor": "fireOrange",
                 "mask": "steelDark", "pack": "belt", "heavy": False},
    # the elite: steel armour with orange plates and a glowing visor
    "shooter2": {"coat": "steelDark", "plate": "fireOrange", "helmet": "steel", "visor": "alienGlow",
                 "mask": "gunMetal", "pack": "steelDark", "heavy": True},
}
MUZZLE_X = 0.9  # distance from the shoulder (the aim bone) to the muzzle along the aim


def shooter_skin(look):
    coat, plate = look["coat"], look["plate"]
    heavy = look["heavy"]
    leg = lambda length, w, color: att([box(-w / 2, -w / 2, length + w, w, color, radius=w * 0.45)])
    skin = {
        "armBack": {"arm": att([box(-0.06, -0.02, 0.48, 0.12, shade(coat, -0.18), radius=0.05),
                                circle(0.47, 0.04, 0.07, "boots")])},
        "pack": {"pack": att([box(-0.12, -0.26, 0.2, 0.44, look["pack"], radius=0.05),
                              stroke([[-0.1, 0.05], [0.06, 0.05]], 0.025, "ink")])},
        "thighBack": {"thigh": leg(0.42, 0.17, shade(coat, -0.2))},
        "shinBack": {"shin": leg(0.4, 0.15, shade(coat, -0.2))},
        "footBack": {"boot": att([poly([[-0.09, 0.06], [0.06, 0.06], [0.22, 0.0], [0.23, -0.07], [-0.1, -0.07]],
                                       "boots")])},
        "torso": {"torso": att([
            box(-0.22, 0.0, 0.44, 0.66, coat, radius=0.11),
            box(-0.18, 0.2, 0.34 if not heavy else 0.4, 0.38, plate, radius=0.06),
            stroke([[-0.13, 0.42], [0.12, 0.42]], 0.03, "ink"),
            box(-0.23, -0.03, 0.46, 0.1, "belt", radius=0.02),
        ] + ([box(-0.26, 0.48, 0.3, 0.2, plate, radius=0.07)] if heavy else []))},
        "head": {"face": att([circle(0.04, 0.17, 0.19, "skin"),
                              circle(0.12, 0.12, 0.11, look["mask"]),
                              circle(0.18, 0.1, 0.045, shade(look["mask"], 0.4), flat=True, line=False)])},
        "helmet": {"helmet": att([
            poly([[-0.18, 0.16], [-0.16, 0.3], [-0.06, 0.39], [0.08, 0.41], [0.2, 0.35], [0.26, 0.24],
                  [0.27, 0.16]], look["helmet"]),
            box(0.06, 0.17, 0.22, 0.07, look["visor"], flat=True, radius=0.03),
        ])},
        "thighFront": {"thigh": leg(0.42, 0.18, coat)},
        "shinFront": {"shin": leg(0.4, 0.16, coat)},
        "footFront": {"boot": att([poly([[-0.09, 0.06], [0.06, 0.06], [0.22, 0.0], [0.23, -0.07], [-0.1, -0.07]],
                                        "boots")])},
        "gun": {"rifle": att([
            poly([[-0.12, -0.1], [-0.12, 0.04], [0.08, 0.05], [0.08, -0.05]], "woodDark"),
            box(0.05, -0.06, 0.46, 0.13, "gunMetal", radius=0.03),
            box(0.5, -0.03, MUZZLE_X - 0.5, 0.06, "gunMetal", flat=True),
            poly([[0.22, -0.06], [0.32, -0.06], [0.36, -0.22], [0.26, -0.23]], shade("gunMetal", -0.2), flat=True),
            stroke([[0.1, 0.035], [0.45, 0.035]], 0.015, "steelLight"),
        ])},
        "armFront": {"arm": att([box(-0.07, -0.11, 0.36, 0.14, coat, radius=0.06),
                                 circle(0.3, -0.04, 0.075, "boots")])},
    }
    return skin


def shooter():
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": 0.92},
        {"name": "torso", "parent": "hip", "y": 0.04, "length": 0.64},
        {"name": "head", "parent": "torso", "x": 0.02, "y": 0.66},
        {"name": "aim", "parent": "torso", "y": 0.48, "length": MUZZLE_X},
        {"name": "pack", "parent": "torso", "x": -0.24, "y": 0.34},
        {"name": "thighBack", "parent": "hip", "x": -0.06, "rotation": -90, "length": 0.42},
        {"name": "shinBack", "parent": "thighBack", "x": 0.42, "length": 0.42},
        {"name": "footBack", "parent": "shinBack", "x": 0.44, "rotation": 90},
        {"name": "thighFront", "parent": "hip", "x": 0.07, "rotation": -90, "length": 0.42},
        {"name": "shinFront", "parent": "thighFront", "x": 0.42, "length": 0.42},
        {"name": "footFront", "parent": "shinFront", "x": 0.44, "rotation": 90},
    ]
    slots = [
        ("armBack", "aim", "arm"), ("pack", "pack", "pack"), ("thighBack", "thighBack", "thigh"),
        ("shinBack", "shinBack", "shin"), ("footBack", "footBack", "boot"), ("torso", "torso", "torso"),
        ("head", "head", "face"), ("helmet", "head", "helmet"), ("thighFront", "thighFront", "thigh"),
        ("shinFront", "shinFront", "shin"), ("footFront", "footFront", "boot"), ("gun", "aim", "rifle"),
        ("armFront", "aim", "arm"),
    ]
    slot_list = [{"name": n, "bone": b, "attachment": a} for n, b, a in slots]
    skins = {name: shooter_skin(look) for name, look in SHOOTER_LOOKS.items()}

    anims = {}
    anims["idle"] = {"duration": 1.2, "bones": {
        "hip": {"translate": move((0, 0, 0), (0.6, 0, -0.025), (1.2, 0, 0))},
        "torso": {"rotate": rot((0, 0), (0.6, 1.5), (1.2, 0))},
        "aim": {"rotate": rot((0, -8), (0.6, -6), (1.2, -8))},
        "head": {"rotate": rot((0, 0), (0.6, -2), (1.2, 0))},
    }}
    # A four-beat stride: contact, pass, contact, pass.
    cycle = 0.5
    def stride(front):
        s = 1 if front else -1
        return {"rotate": rot((0, -90 + 28 * s), (cycle / 2, -90 - 28 * s), (cycle, -90 + 28 * s))}
    anims["run"] = {"duration": cycle, "bones": {
        "thighFront": stride(True), "thighBack": stride(False),
        "shinFront": {"rotate": rot((0, 10), (cycle / 4, 55), (cycle / 2, 20), (cycle * 0.75, 5), (cycle, 10))},
        "shinBack": {"rotate": rot((0, 20), (cycle / 4, 5), (cycle / 2, 10), (cycle * 0.75, 55), (cycle, 20))},
        "hip": {"translate": move((0, 0, 0), (cycle / 4, 0, 0.06), (cycle / 2, 0, 0), (cycle * 0.75, 0, 0.06),
                                  (cycle, 0, 0))},
        "torso": {"rotate": rot((0, -8), (cycle / 2, -6), (cycle, -8))},
        "aim": {"rotate": rot((0, -18), (cycle / 4, -14), (cycle / 2, -18), (cycle * 0.75, -14), (cycle, -18))},
    }}
    aims = {"": 0, "45": 45, "90": 90, "315": -45, "270": -90}
    for suffix, a in aims.items():
        look = {"": 0, "45": 8, "90": 18, "315": -8, "270": -16}[suffix]
        anims["shoot" + suffix] = {"duration": 0.28, "bones": {
            "aim": {"rotate": rot((0, a + 5), (0.1, a), curve="outQuad"),
                    "translate": move((0, -0.07, 0), (0.12, 0, 0), curve="outQuad")},
            "torso": {"rotate": rot((0, 3), (0.15, 0), curve="outQuad")},
            "head": {"rotate": rot((0, look - 3), (0.15, look), curve="outQuad")},
        }, "events": [{"time": 0.02, "name": "shoot"}]}
        anims["idleShoot" + suffix] = {"duration": 1.0, "bones": {
            "aim": {"rotate": rot((0, a), (0.5, a + 1.5), (1.0, a))},
            "head": {"rotate": rot((0, look), (0.5, look + 1), (1.0, look))},
            "hip": {"translate": move((0, 0, 0), (0.5, 0, -0.02), (1.0, 0, 0))},
        }}
    anims["jumpUp"] = {"duration": 0.3, "bones": {
        "thighFront": {"rotate": rot((0, -60), (0.3, -50))}, "shinFront": {"rotate": rot((0, 70), (0.3, 60))},
        "thighBack": {"rotate": rot((0, -110), (0.3, -100))}, "shinBack": {"rotate": rot((0, 60), (0.3, 50))},
        "aim": {"rotate": rot((0, 10), (0.3, 5))},
    }}
    anims["jumpDown"] = {"duration": 0.3, "bones": {
        "thighFront": {"rotate": rot((0, -75), (0.3, -82))}, "shinFront": {"rotate": rot((0, 25), (0.3, 10))},
        "thighBack": {"rotate": rot((0, -100), (0.3, -96))}, "shinBack": {"rotate": rot((0, 20), (0.3, 10))},
        "aim": {"rotate": rot((0, -5), (0.3, -12))},
    }}
    anims["hurt"] = {"duration": 0.3, "bones": {
        "torso": {"rotate": rot((0, 0), (0.07, 12), (0.3, 0), curve="outQuad")},
        "head": {"rotate": rot((0, 0), (0.07, 16), (0.3, 0), curve="outQuad")},
        "hip": {"translate": move((0, 0, 0), (0.07, -0.08, 0), (0.3, 0, 0), curve="outQuad")},
        "aim": {"rotate": rot((0, -10), (0.07, 20), (0.3, -10), curve="outQuad")},
    }, "events": [{"time": 0.3, "name": "endHurt"}]}
    all_slots = [s[0] for s in slots]
    anims["die"] = {"duration": 1.1, "bones": {
        "root": {"rotate": rot((0, 0), (0.45, 86), (0.65, 90), curve="outBounce"),
                 "translate": move((0, 0, 0), (0.45, -0.9, 0.18), (0.65, -0.95, 0.15), curve="inQuad")},
        "head": {"rotate": rot((0, 0), (0.45, -24), (0.7, -14))},
        "aim": {"rotate": rot((0, -10), (0.45, 70), (0.7, 95))},
        "thighFront": {"rotate": rot((0, -90), (0.45, -65), (0.7, -72))},
        "thighBack": {"rotate": rot((0, -90), (0.45, -110), (0.7, -100))},
    }, "slots": fade(all_slots, 0.75, 1.05), "events": [{"time": 1.1, "name": "endDie"}]}

    data = {
        "skeleton": {"format": 1, "defaultAnimation": "idle", "skin": "shooter1"},
        "colors": PALETTE,
        "bones": bones,
        "slots": slot_list,
        "skins": skins,
        "events": {"shoot": {}, "endHurt": {}, "endDie": {}},
        "animations": anims,
        "mix": {"default": 0.08, "pairs": [
            {"from": "run", "to": "idle", "duration": 0.15}, {"from": "idle", "to": "run", "duration": 0.12},
        ] + [{"from": "shoot" + a, "to": "shoot" + b, "duration": 0} for a in aims for b in aims]},
    }
    write("enemies/shooter.json", data)


# =====================================================================
# The spider
# =====================================================================
SPIDER_LOOKS = {
    "jungle": {"shell": "spiderShell", "mark": "spiderEye", "eye": "spiderEye", "leg": "spiderShell"},
    "cave": {"shell": "caveShell", "mark": "alienGlow", "eye": "alienGlow", "leg": "caveShell"},
}
BODY_Y = 0.45
THIGH, SHIN = 0.44, 1.0
# Thigh angles (degrees from +x) of the four legs on a side, front to back:
# the near legs arch up and out; the far ones stand a little steeper so that
# they show between them.
LEG_ANGLES = {"near": [50, 72, 108, 130], "far": [62, 84, 96, 118]}


def leg_pose(angle):
    """The shin's angle relative to its thigh so that the foot meets the ground."""
    knee_y = BODY_Y + THIGH * math.sin(math.radians(angle))
    down = math.degrees(math.asin(min(1.0, knee_y / SHIN)))
    absolute = -down if angle < 90 else -180 + down
    relative = absolute - angle
    while relative > 180:
        relative -= 360
    while relative < -180:
        relative += 360
    return relative


def spider_skin(look):
    shell, leg = look["shell"], look["leg"]
    skin = {}
    for side in ("far", "near"):
        tone = shade(leg, -0.3) if side == "far" else leg
        for i in range(4):
            skin["%sThigh%d" % (side, i)] = {"thigh": att([box(-0.045, -0.045, THIGH + 0.09, 0.09, tone, radius=0.04)])}
            skin["%sShin%d" % (side, i)] = {"shin": att([poly(
                [[-0.04, -0.045], [SHIN * 0.5, -0.04], [SHIN, 0.0], [SHIN * 0.5, 0.04], [-0.04, 0.045]], tone)])}
    skin["abdomen"] = {"abdomen": att([
        ellipse(-0.05, 0.05, 0.46, 0.33, shell),
        poly([[-0.3, 0.2], [-0.12, 0.3], [0.06, 0.2], [-0.12, 0.1]], look["mark"], flat=True, line=False),
        stroke([[-0.4, 0.02], [0.25, 0.02]], 0.03, shade(shell, -0.35)),
    ])}
    skin["head"] = {"head": att([
        circle(0.0, 0.0, 0.22, shade(shell, 0.08)),
        circle(0.1, 0.07, 0.055, look["eye"], flat=True, line=False),
        circle(0.17, 0.02, 0.045, look["eye"], flat=True, line=False),
        circle(0.06, 0.12, 0.035, look["eye"], flat=True, line=False),
        circle(0.115, 0.085, 0.018, "white", flat=True, line=False),
    ])}
    skin["fangs"] = {"fangs": att([poly([[0.0, 0.02], [0.12, -0.04], [0.02, -0.1]], "fireCore", flat=True),
                                   poly([[-0.06, 0.0], [0.05, -0.08], [-0.05, -0.12]], "fireCore", flat=True)])}
    return skin


def spider():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": BODY_Y}]
    bones += [{"name": "abdomen", "parent": "body", "x": -0.32, "y": 0.12},
              {"name": "head", "parent": "body", "x": 0.42, "y": -0.02},
              {"name": "fangs", "parent": "head", "x": 0.2, "y": -0.1}]
    slots = []
    xs = [0.22, 0.07, -0.07, -0.22]
    for side in ("far", "near"):
        dx = -0.04 if side == "far" else 0.04
        for i, a in enumerate(LEG_ANGLES[side]):
            bones.append({"name": "%sThigh%d" % (side, i), "parent": "body", "x": r2(xs[i] + dx), "y": 0.04,
                          "rotation": a, "length": THIGH})
            bones.append({"name": "%sShin%d" % (side, i), "parent": "%sThigh%d" % (side, i), "x": THIGH,
                          "rotation": r2(leg_pose(a)), "length": SHIN})
    for i in range(4):
        slots += [("farThigh%d" % i, "farThigh%d" % i, "thigh"), ("farShin%d" % i, "farShin%d" % i, "shin")]
    slots += [("abdomen", "abdomen", "abdomen"), ("fangs", "fangs", "fangs"), ("head", "head", "head")]
    for i in range(4):
        slots += [("nearThigh%d" % i, "nearThigh%d" % i, "thigh"), ("nearShin%d" % i, "nearShin%d" % i, "shin")]
    slot_list = [{"name": n, "bone": b, "attachment": a} for n, b, a in slots]
    skins = {name: spider_skin(look) for name, look in SPIDER_LOOKS.items()}

    anims = {}
    anims["idle"] = {"duration": 1.0, "bones": {
        "body": {"translate": move((0, 0, 0), (0.5, 0, -0.03), (1.0, 0, 0))},
        "abdomen": {"rotate": rot((0, 0), (0.5, 3), (1.0, 0))},
        "fangs": {"rotate": rot((0, 0), (0.25, 12), (0.5, 0), (0.75, 12), (1.0, 0))},
    }}
    cycle = 0.36
    run_bones = {"body": {"translate": move((0, 0, 0), (cycle / 4, 0, 0.04), (cycle / 2, 0, 0),
                                            (cycle * 0.75, 0, 0.04), (cycle, 0, 0))},
                 "abdomen": {"rotate": rot((0, -3), (cycle / 2, 3), (cycle, -3))},
                 "fangs": {"rotate": rot((0, 0), (cycle / 2, 15), (cycle, 0))}}
    # Alternating tetrapod gait: legs 0 and 2 of one side swing with 1 and 3 of
    # the other; a swinging leg lifts its foot (it never digs into the ground).
    for side in ("far", "near"):
        for i, a in enumerate(LEG_ANGLES[side]):
            phase = (i + (1 if side == "far" else 0)) % 2
            lift, swing = 18, 10
            s = 1 if phase == 0 else -1
            up = 1 if a < 90 else -1  # the shin turn that raises the foot
            run_bones["%sThigh%d" % (side, i)] = {"rotate": rot((0, a + swing * s), (cycle / 2, a - swing * s),
                                                                (cycle, a + swing * s))}
            rel = leg_pose(a)
            raised = rel + lift * up
            run_bones["%sShin%d" % (side, i)] = {"rotate": rot((0, rel), (cycle / 4, raised if s > 0 else rel),
                                                               (cycle / 2, rel), (cycle * 0.75, rel if s > 0 else raised),
                                                               (cycle, rel))}
    anims["run"] = {"duration": cycle, "bones": run_bones}
    anims["hurt"] = {"duration": 0.28, "bones": {
        "body": {"translate": move((0, 0, 0), (0.06, -0.1, -0.05), (0.28, 0, 0), curve="outQuad"),
                 "rotate": rot((0, 0), (0.06, 8), (0.28, 0), curve="outQuad")},
        "head": {"rotate": rot((0, 0), (0.06, 14), (0.28, 0), curve="outQuad")},
    }, "events": [{"time": 0.28, "name": "endHurt"}]}
    die_bones = {"body": {"translate": move((0, 0, 0), (0.2, 0, 0.35), (0.5, 0, -0.1), curve="outQuad"),
                          "rotate": rot((0, 0), (0.5, 180), curve="outQuad")}}
    for side in ("far", "near"):
        for i, a in enumerate(LEG_ANGLES[side]):
            curl = 40 if a < 90 else -40
            die_bones["%sThigh%d" % (side, i)] = {"rotate": rot((0, a), (0.5, a + curl * 0.6), (0.9, a + curl))}
            die_bones["%sShin%d" % (side, i)] = {"rotate": rot((0, leg_pose(a)), (0.9, leg_pose(a) + curl * 1.4))}
    anims["die"] = {"duration": 1.0, "bones": die_bones,
                    "slots": fade([s[0] for s in slots], 0.65, 0.95), "events": [{"time": 1.0, "name": "endDie"}]}
    spread = {}
    for side in ("far", "near"):
        for i, a in enumerate(LEG_ANGLES[side]):
            out = -26 if a < 90 else 26
            spread["%sThigh%d" % (side, i)] = {"rotate": rot((0, a + out), (0.3, a + out * 1.3))}
            spread["%sShin%d" % (side, i)] = {"rotate": rot((0, leg_pose(a) - out), (0.3, leg_pose(a) - out * 0.5))}
    anims["jumpUp"] = {"duration": 0.3, "bones": spread}
    anims["jumpDown"] = {"duration": 0.3, "bones": {k: {"rotate": list(reversed(
        [{"time": r2(0.3 - key["time"]), "angle": key["angle"], "curve": "inOutSine"} for key in v["rotate"]]))}
        for k, v in spread.items()}}

    data = {
        "skeleton": {"format": 1, "defaultAnimation": "idle", "skin": "jungle"},
        "colors": PALETTE,
        "bones": bones,
        "slots": slot_list,
        "skins": skins,
        "events": {"endHurt": {}, "endDie": {}},
        "animations": anims,
        "mix": {"default": 0.08},
    }
    write("enemies/spider.json", data)


# =====================================================================
# Pickups
# =====================================================================
def coin():
    face = att([circle(0, 0, 0.25, "coin"), circle(0, 0, 0.16, "coinDark", flat=True, line=False),
                stroke([[-0.05, 0.08], [0.05, 0.08], [0.05, -0.08], [-0.05, -0.08]], 0.04, "coin"),
                circle(-0.09, 0.11, 0.045, "fireCore", flat=True, line=False)])
    spin = lambda d: {"duration": d, "bones": {"coin": {"scale": scl((0, 1, 1), (d / 2, 0.12, 1), (d, 1, 1))}}}
    anims = {
        "New State": {"duration": 0.6, "bones": {"coin": {"scale": scl((0, 1, 1), (0.6, 1, 1))}}},
        "start1": spin(0.6), "start2": spin(0.75), "start3": spin(0.9),
        "off": {"duration": 0.35, "bones": {"coin": {"scale": scl((0, 1, 1), (0.1, 1.35, 1.35), (0.35, 0.2, 0.2)),
                                                     "translate": move((0, 0, 0), (0.35, 0, 0.5))}},
                "slots": fade(["coin"], 0.1, 0.35), "events": [{"time": 0.35, "name": "SetDesCoin"}]},
    }
    write("pickups/coin.json", {
        "skeleton": {"format": 1, "defaultAnimation": "New State"},
        "colors": PALETTE,
        "bones": [{"name": "root"}, {"name": "coin", "parent": "root"}],
        "slots": [{"name": "coin", "bone": "coin", "attachment": "coin"}],
        "skins": {"default": {"coin": {"coin": face}}},
        "events": {"SetDesCoin": {}},
        "animations": anims,
    })


GLYPHS = {
    "C": [[[0.12, 0.12], [-0.02, 0.16], [-0.12, 0.06], [-0.12, -0.06], [-0.02, -0.16], [0.12, -0.12]]],
    "S": [[[0.11, 0.13], [-0.06, 0.15], [-0.11, 0.05], [0.1, -0.03], [0.08, -0.14], [-0.11, -0.13]]],
    "L": [[[-0.09, 0.16], [-0.09, -0.15], [0.11, -0.15]]],
    "F": [[[0.11, 0.15], [-0.09, 0.15], [-0.09, -0.16]], [[-0.09, 0.01], [0.06, 0.01]]],
    "H": [[[-0.1, 0.16], [-0.1, -0.16]], [[0.1, 0.16], [0.1, -0.16]], [[-0.1, 0.0], [0.1, 0.0]]],
}
GUN_COLOURS = {"C": "danger", "S": "buttonBlue", "L": "alienSkin", "F": "fireOrange", "H": "health"}


def ammo_crate():
    skins = {}
    for letter, strokes in GLYPHS.items():
        badge = [circle(0, 0, 0.24, GUN_COLOURS[letter])] + [stroke(s, 0.07, "text") for s in strokes]
        skins[letter] = {"badge": {"badge": att(badge)}}
    crate = att([box(-0.45, 0.0, 0.9, 0.62, "steelDark", radius=0.06),
                 box(-0.45, 0.24, 0.9, 0.12, "steel", flat=True),
                 stroke([[-0.36, 0.08], [-0.36, 0.54]], 0.04, "ink"), stroke([[0.36, 0.08], [0.36, 0.54]], 0.04, "ink")])
    star = att([poly([[0, 0.2], [0.05, 0.06], [0.19, 0.06], [0.08, -0.02], [0.12, -0.16], [0, -0.07],
                      [-0.12, -0.16], [-0.08, -0.02], [-0.19, 0.06], [-0.05, 0.06]], "coin")])
    skins["default"] = {"crate": {"crate": crate}, "plus": {"plus": star}}
    bob = lambda d: move((0, 0, 0), (d / 2, 0, 0.06), (d, 0, 0))
    write("pickups/ammo-crate.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle", "skin": "C"},
        "colors": PALETTE,
        "bones": [{"name": "root"}, {"name": "crate", "parent": "root"},
                  {"name": "badge", "parent": "crate", "y": 0.31}, {"name": "plus", "parent": "crate", "x": 0.36, "y": 0.62}],
        "slots": [{"name": "crate", "bone": "crate", "attachment": "crate"},
                  {"name": "badge", "bone": "badge", "attachment": "badge"},
                  {"name": "plus", "bone": "plus"}],
        "skins": skins,
        "animations": {
            "idle": {"duration": 1.2, "bones": {"crate": {"translate": bob(1.2)}}},
            "unlock": {"duration": 1.2, "bones": {"crate": {"translate": bob(1.2)},
                                                  "plus": {"scale": scl((0, 1, 1), (0.6, 1.25, 1.25), (1.2, 1, 1)),
                                                           "rotate": rot((0, 0), (1.2, -360), curve="linear")}},
                       "slots": {"plus": {"attachment": [{"time": 0, "name": "plus"}]}}},
        },
    })


def drone():
    body = att([ellipse(0, 0, 0.55, 0.22, "steel"), box(-0.2, -0.08, 0.4, 0.14, "gunMetal", flat=True, radius=0.05),
                circle(0.3, -0.02, 0.08, "alienGlow", flat=True),
                stroke([[-0.4, 0.16], [-0.55, 0.36]], 0.06, "steelDark"), stroke([[0.4, 0.16], [0.55, 0.36]], 0.06, "steelDark")])
    rotor = att([ellipse(0, 0, 0.34, 0.05, "steelLight", flat=True), circle(0, 0, 0.05, "gunMetal", flat=True)])
    hook = att([stroke([[0, 0], [0, -0.28]], 0.05, "steelDark"), box(-0.28, -0.62, 0.56, 0.36, "woodDark", radius=0.04),
                stroke([[-0.28, -0.44], [0.28, -0.44]], 0.04, "ink"), circle(0, -0.44, 0.08, "coin", flat=True)])
    spin = {"duration": 0.2, "bones": {
        "rotorL": {"scale": scl((0, 1, 1), (0.1, 0.25, 1), (0.2, 1, 1), curve="linear")},
        "rotorR": {"scale": scl((0, 0.25, 1), (0.1, 1, 1), (0.2, 0.25, 1), curve="linear")},
        "body": {"rotate": rot((0, -3), (0.1, 3), (0.2, -3))}}}
    write("pickups/drone.json", {
        "skeleton": {"format": 1, "defaultAnimation": "fly"},
        "colors": PALETTE,
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                  {"name": "rotorL", "parent": "body", "x": -0.55, "y": 0.38},
                  {"name": "rotorR", "parent": "body", "x": 0.55, "y": 0.38},
                  {"name": "hook", "parent": "body", "y": -0.18}],
        "slots": [{"name": "hook", "bone": "hook", "attachment": "crate"},
                  {"name": "body", "bone": "body", "attachment": "body"},
                  {"name": "rotorL", "bone": "rotorL", "attachment": "rotor"},
                  {"name": "rotorR", "bone": "rotorR", "attachment": "rotor"}],
        "skins": {"default": {"hook": {"crate": hook}, "body": {"body": body},
                              "rotorL": {"rotor": rotor}, "rotorR": {"rotor": rotor}}},
        "animations": {"fly": spin},
    })


def support_crate():
    crate = att([box(-0.75, 0.0, 1.5, 1.2, "wood", radius=0.06),
                 stroke([[-0.68, 0.08], [0.68, 1.12]], 0.08, "woodDark"), stroke([[-0.68, 1.12], [0.68, 0.08]], 0.08, "woodDark"),
                 box(-0.75, 0.52, 1.5, 0.16, "woodDark", flat=True)])
    sign = att([box(-0.4, -0.24, 0.8, 0.48, "health", radius=0.08),
                box(-0.07, -0.17, 0.14, 0.34, "text", flat=True, line=False),
                box(-0.17, -0.07, 0.34, 0.14, "text", flat=True, line=False)])
    write("pickups/support-crate.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": PALETTE,
        "bones": [{"name": "root"}, {"name": "crate", "parent": "root"}, {"name": "sign", "parent": "crate", "y": 1.2}],
        "slots": [{"name": "crate", "bone": "crate", "attachment": "crate"},
                  {"name": "sign", "bone": "sign", "attachment": "sign"}],
        "skins": {"default": {"crate": {"crate": crate}, "sign": {"sign": sign}}},
        "events": {"endHit": {}},
        "animations": {
            "idle": {"duration": 1.4, "bones": {"sign": {"translate": move((0, 0, 0.05), (0.7, 0, 0.15), (1.4, 0, 0.05)),
                                                         "rotate": rot((0, -4), (0.7, 4), (1.4, -4))}}},
            "hit": {"duration": 0.2, "bones": {
                "crate": {"translate": move((0, 0.06, 0), (0.05, -0.06, 0), (0.1, 0.04, 0), (0.2, 0, 0), curve="outQuad"),
                          "scale": scl((0, 1.05, 0.95), (0.2, 1, 1), curve="outQuad")}},
                "slots": {"crate": {"color": [{"time": 0, "color": "#ffb0b0ff"}, {"time": 0.2, "color": "#ffffffff"}]}},
                "events": [{"time": 0.2, "name": "endHit"}]},
        },
    })


if __name__ == "__main__":
    import flyer_skeletons
    import heavy_skeletons
    import melee_skeletons
    import emplacement_skeletons
    import trap_skeletons
    shooter()
    spider()
    melee_skeletons.all_melee()
    flyer_skeletons.all_flyers()
    heavy_skeletons.all_heavy()
    trap_skeletons.all_traps()
    emplacement_skeletons.all_emplacements()
    coin()
    ammo_crate()
    drone()
    support_crate()
