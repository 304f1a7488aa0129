#!/usr/bin/env python3
"""Writes the skeletons of the three playable characters (assets/skeletons/meii.json,
gordon.json, sia.json) in the engine's skeleton format (docs/engine/anim.md).

The three share one rig and one set of animations, each with its own build, palette
(src/game/art/Palette.h), head dressing and tempo. Run it from the repository root after
changing a character and commit its output with it:

    python3 tools/skeletons/player_skeletons.py

The rig, facing +x, feet at 0, about 1.65 tall:
  root > hip > torso > head (> hairBack), torso > arms (the aim pivot, at height 1.0) > the
  two arms > hands > gun; hip > thighs > shins > feet.
The aim pivot sits where the game's bullet-origin group turns (0, 1.0), and the gun bone
0.75 in front of it, so a gun picture whose muzzle is about 0.85 along +x fires from where
the bullets start (1.6 in front of the player). Aim poses turn only the pivot, the torso
and the head: the legs show the base animation below them (run, run-and-gun, walk back).
"""

import json
import math
import os
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "skeletons")

# ---- palette (the game's, src/game/art/Palette.h) ----
INK = "#161821"
SKIN = "#f2c7a0"
BOOTS = "#2d2a33"
BELT = "#5a4632"
GOLD = "#ffcf40"
STEEL = "#7b8494"
STEEL_LIGHT = "#b8c2cc"
GUN_METAL = "#33363f"
WOOD = "#a8713a"
WOOD_DARK = "#7a4f27"
TEXT = "#f4f1e8"
FIRE_ORANGE = "#ff8c2a"
OUTLINE = 0.045


def hex_to_rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) / 255 for i in (0, 2, 4)]


def rgb_to_hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, round(v * 255))) for v in rgb)


def shade(c, amount):
    """Lighter (amount > 0) towards white or darker towards black, as Palette::Shade."""
    rgb = hex_to_rgb(c)
    towards = 1.0 if amount >= 0 else 0.0
    t = min(1.0, abs(amount))
    return rgb_to_hex([v + (towards - v) * t for v in rgb])


def r4(v):
    return round(v, 4)


# ---- characters ----
CHARACTERS = {
    "meii": {
        "coat": "#e0475b", "hair": "#3a2c3f", "pants": "#3b3346", "accent": GOLD, "skin": SKIN,
        "torsoWidth": 0.36, "limb": 0.13, "head": 0.25, "hairStyle": "ponytail",
        "tempo": 1.0, "bob": 0.025, "stride": 36,
    },
    "gordon": {
        "coat": "#6b8e3d", "hair": "#4f6a2c", "pants": "#4d5a36", "accent": FIRE_ORANGE, "skin": "#e3b48c",
        "torsoWidth": 0.46, "limb": 0.16, "head": 0.26, "hairStyle": "helmet",
        "tempo": 1.18, "bob": 0.035, "stride": 30,
    },
    "sia": {
        "coat": "#3fa7c9", "hair": "#f3d36b", "pants": "#2d4f63", "accent": STEEL_LIGHT, "skin": SKIN,
        "torsoWidth": 0.34, "limb": 0.12, "head": 0.245, "hairStyle": "long",
        "tempo": 0.92, "bob": 0.022, "stride": 40,
    },
}

HIP_Y = 0.62
ARMS_Y = 0.36  # the aim pivot above the torso's origin (world height 1.0)


def bones(ch):
    b = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": HIP_Y},
        {"name": "torso", "parent": "hip", "y": 0.02, "rotation": 0, "length": 0.42},
        {"name": "head", "parent": "torso", "x": 0.01, "y": 0.42},
        {"name": "hairBack", "parent": "head", "x": -0.18, "y": 0.3, "rotation": 200, "length": 0.3},
        {"name": "arms", "parent": "torso", "y": ARMS_Y},
        {"name": "upperArmBack", "parent": "arms", "x": -0.02, "y": 0.02, "rotation": -40, "length": 0.3},
        {"name": "foreArmBack", "parent": "upperArmBack", "x": 0.3, "rotation": 60, "length": 0.29},
        {"name": "handBack", "parent": "foreArmBack", "x": 0.29},
        {"name": "upperArmFront", "parent": "arms", "x": 0.06, "rotation": -20, "length": 0.36},
        {"name": "foreArmFront", "parent": "upperArmFront", "x": 0.36, "rotation": 35, "length": 0.36},
        {"name": "handFront", "parent": "foreArmFront", "x": 0.36},
        {"name": "gun", "parent": "handFront", "rotation": -15},
        # the rifle's barrel end: where the muzzle flash burns
        {"name": "muzzle", "parent": "gun", "x": 0.86, "y": 0.035},
        {"name": "thighBack", "parent": "hip", "x": -0.05, "rotation": -90, "length": 0.3},
        {"name": "shinBack", "parent": "thighBack", "x": 0.3, "length": 0.3},
        {"name": "footBack", "parent": "shinBack", "x": 0.3, "rotation": 90},
        {"name": "thighFront", "parent": "hip", "x": 0.06, "rotation": -90, "length": 0.3},
        {"name": "shinFront", "parent": "thighFront", "x": 0.3, "length": 0.3},
        {"name": "footFront", "parent": "shinFront", "x": 0.3, "rotation": 90},
    ]
    return b


def limb(length, width, bottom, top):
    """A rounded limb along +x from its joint."""
    return {"shapes": [{
        "type": "rect", "min": [r4(-width / 2), r4(-width / 2)], "size": [r4(length + width), r4(width)],
        "radius": r4(width * 0.45), "gradient": {"bottom": bottom, "top": top},
        "outline": {"width": OUTLINE, "color": INK}}]}


def circle(center, radius, fill, outline=True):
    s = {"type": "circle", "center": [r4(center[0]), r4(center[1])], "radius": r4(radius), "fill": fill}
    if outline:
        s["outline"] = {"width": OUTLINE, "color": INK}
    return s


def poly(points, fill=None, gradient=None, outline=True):
    s = {"type": "polygon", "points": [[r4(x), r4(y)] for x, y in points]}
    if gradient:
        s["gradient"] = {"bottom": gradient[0], "top": gradient[1]}
    else:
        s["fill"] = fill
    if outline:
        s["outline"] = {"width": OUTLINE, "color": INK}
    return s


def line(points, width, color):
    return {"type": "line", "points": [[r4(x), r4(y)] for x, y in points], "width": width, "color": color}


def torso(ch):
    w = ch["torsoWidth"]
    coat = ch["coat"]
    shapes = [
        {"type": "rect", "min": [r4(-w / 2), -0.04], "size": [r4(w), 0.5], "radius": 0.1,
         "gradient": {"bottom": shade(coat, -0.22), "top": shade(coat, 0.25)},
         "outline": {"width": OUTLINE, "color": INK}},
        {"type": "rect", "min": [r4(-w / 2 + 0.01), -0.02], "size": [r4(w - 0.02), 0.08], "fill": BELT},
        {"type": "rect", "min": [0.02, -0.02], "size": [0.08, 0.08], "fill": GOLD},
    ]
    if ch["hairStyle"] == "ponytail":  # a scarf and a row of buttons
        shapes += [poly([(-w / 2 + 0.02, 0.4), (w / 2 - 0.02, 0.4), (w / 2 - 0.06, 0.46), (-w / 2 + 0.06, 0.46)],
                        fill=TEXT, outline=False),
                   circle((0.08, 0.3), 0.025, ch["accent"], False), circle((0.08, 0.18), 0.025, ch["accent"], False)]
    elif ch["hairStyle"] == "helmet":  # a heavy vest with pouches
        shapes += [{"type": "rect", "min": [r4(-w / 2 + 0.03), 0.1], "size": [r4(w - 0.06), 0.26], "radius": 0.05,
                    "fill": shade(coat, -0.3), "outline": {"width": 0.03, "color": INK}},
                   {"type": "rect", "min": [0.0, 0.14], "size": [0.12, 0.1], "radius": 0.02, "fill": BELT},
                   # a bright signal stripe across the vest: olive on olive would vanish in the jungle
                   {"type": "rect", "min": [r4(-w / 2 + 0.03), 0.27], "size": [r4(w - 0.06), 0.05],
                    "fill": ch["accent"], "outline": {"width": 0.02, "color": INK}}]
    else:  # a collar and a diagonal strap
        shapes += [poly([(-w / 2 + 0.03, 0.44), (w / 2 - 0.03, 0.44), (0.0, 0.34)], fill=shade(coat, 0.35),
                        outline=False),
                   line([(-w / 2 + 0.04, 0.4), (w / 2 - 0.04, 0.04)], 0.05, shade(coat, -0.4))]
    return {"shapes": shapes}


def head(ch):
    r = ch["head"]
    face = [circle((0.03, 0.24), r, ch["skin"]),
            {"type": "ellipse", "center": [0.16, 0.27], "radii": [0.03, 0.045], "fill": INK},
            line([(0.13, 0.12), (0.2, 0.14)], 0.022, shade(ch["skin"], -0.3))]
    if ch["hairStyle"] == "helmet":
        face.append(poly([(0.02, 0.06), (0.22, 0.08), (0.25, 0.16), (0.05, 0.12)], fill=shade(ch["hair"], -0.35),
                         outline=False))  # stubble
    return {"shapes": face}


def hair(ch):
    r = ch["head"]
    c = ch["hair"]
    grad = (shade(c, -0.22), shade(c, 0.25))
    if ch["hairStyle"] == "helmet":
        return {"shapes": [
            poly([(-r - 0.03, 0.26), (-r + 0.01, 0.4), (-0.06, r + 0.27), (0.1, r + 0.25), (r + 0.02, 0.38),
                  (r + 0.07, 0.27), (r + 0.12, 0.24), (-r - 0.05, 0.22)], gradient=grad),
            # an orange band round the helmet, its knot's ends flying behind
            line([(-r + 0.02, 0.3), (r + 0.02, 0.3)], 0.05, ch["accent"]),
            circle((0.0, r + 0.18), 0.03, STEEL_LIGHT, False)]}
    if ch["hairStyle"] == "ponytail":
        return {"shapes": [
            poly([(-r - 0.02, 0.14), (-r - 0.04, 0.34), (-0.1, r + 0.26), (0.1, r + 0.27), (r + 0.02, 0.36),
                  (r + 0.05, 0.26), (0.12, 0.32), (0.02, 0.36), (-0.08, 0.3)], gradient=grad),
            {"type": "rect", "min": [r4(-r + 0.02), 0.38], "size": [r4(2 * r - 0.04), 0.05], "radius": 0.02,
             "fill": ch["coat"], "outline": {"width": 0.03, "color": INK}}]}
    # long: a full crown, goggles on the forehead
    return {"shapes": [
        poly([(-r - 0.04, 0.06), (-r - 0.05, 0.32), (-0.1, r + 0.28), (0.1, r + 0.27), (r + 0.03, 0.36),
              (r + 0.05, 0.24), (0.14, 0.33), (0.0, 0.34), (-0.12, 0.22), (-0.14, 0.04)], gradient=grad),
        {"type": "rect", "min": [r4(-r + 0.04), 0.36], "size": [r4(2 * r - 0.02), 0.06], "radius": 0.03,
         "fill": GUN_METAL},
        circle((0.12, 0.39), 0.055, STEEL_LIGHT), circle((0.12, 0.39), 0.03, "#6af2ff", False)]}


def hair_back(ch):
    c = ch["hair"]
    grad = (shade(c, -0.22), shade(c, 0.25))
    if ch["hairStyle"] == "ponytail":
        return {"shapes": [poly([(0.0, -0.07), (0.18, -0.09), (0.36, -0.03), (0.4, 0.02), (0.2, 0.07),
                                 (0.0, 0.07)], gradient=grad)]}
    if ch["hairStyle"] == "long":
        return {"shapes": [poly([(0.0, -0.12), (0.3, -0.13), (0.52, -0.05), (0.56, 0.04), (0.3, 0.1),
                                 (0.0, 0.12)], gradient=grad)]}
    # the ends of the helmet band, flying behind
    return {"shapes": [poly([(0.0, -0.03), (0.22, -0.06), (0.26, 0.0), (0.0, 0.03)], fill=ch["accent"])]}


def hand(ch):
    return {"shapes": [circle((0.02, 0.0), ch["limb"] * 0.55, ch["skin"])]}


def boot(ch):
    return {"shapes": [poly([(-0.08, 0.07), (0.06, 0.07), (0.22, 0.0), (0.23, -0.07), (-0.09, -0.07)],
                            gradient=(shade(BOOTS, -0.2), shade(BOOTS, 0.2)))]}


def rifle():
    return {"shapes": [
        poly([(0.02, -0.03), (0.14, -0.03), (0.17, -0.2), (0.06, -0.21)], fill=GUN_METAL),
        poly([(-0.42, -0.03), (-0.42, 0.09), (-0.12, 0.07), (-0.12, -0.03)], fill=WOOD),
        {"type": "rect", "min": [-0.14, -0.04], "size": [0.56, 0.13], "radius": 0.02,
         "gradient": {"bottom": shade(GUN_METAL, -0.22), "top": shade(GUN_METAL, 0.25)},
         "outline": {"width": OUTLINE, "color": INK}},
        {"type": "rect", "min": [0.4, 0.01], "size": [0.44, 0.05], "fill": GUN_METAL,
         "outline": {"width": 0.03, "color": INK}}]}


def skin(ch):
    coat, pants, limb_w = ch["coat"], ch["pants"], ch["limb"]
    sleeve = (shade(coat, -0.3), shade(coat, 0.1))
    leg = (shade(pants, -0.22), shade(pants, 0.25))
    return {
        "hairBack": {"hairBack": hair_back(ch)},
        "upperArmBack": {"upperArm": limb(0.3, limb_w, *sleeve)},
        "foreArmBack": {"forearm": limb(0.29, limb_w * 0.92, *sleeve)},
        "handBack": {"hand": hand(ch)},
        "thighBack": {"thigh": limb(0.3, limb_w * 1.25, shade(pants, -0.35), shade(pants, 0.05))},
        "shinBack": {"shin": limb(0.3, limb_w * 1.1, shade(pants, -0.35), shade(pants, 0.05))},
        "footBack": {"boot": boot(ch)},
        "torso": {"torso": torso(ch)},
        "thighFront": {"thigh": limb(0.3, limb_w * 1.25, *leg)},
        "shinFront": {"shin": limb(0.3, limb_w * 1.1, *leg)},
        "footFront": {"boot": boot(ch)},
        "head": {"face": head(ch)},
        "hair": {"hair": hair(ch)},
        "gun": {"rifle": rifle()},
        "upperArmFront": {"upperArm": limb(0.36, limb_w, shade(coat, -0.22), shade(coat, 0.25))},
        "foreArmFront": {"forearm": limb(0.36, limb_w * 0.92, shade(coat, -0.22), shade(coat, 0.25))},
        "handFront": {"hand": hand(ch)},
    }


SLOTS = [
    ("hairBack", "hairBack", "hairBack"),
    ("upperArmBack", "upperArmBack", "upperArm"),
    ("foreArmBack", "foreArmBack", "forearm"),
    ("handBack", "handBack", "hand"),
    ("thighBack", "thighBack", "thigh"),
    ("shinBack", "shinBack", "shin"),
    ("footBack", "footBack", "boot"),
    ("torso", "torso", "torso"),
    ("thighFront", "thighFront", "thigh"),
    ("shinFront", "shinFront", "shin"),
    ("footFront", "footFront", "boot"),
    ("head", "head", "face"),
    ("hair", "head", "hair"),
    ("gun2", "gun", None),
    ("gun", "gun", "rifle"),
    ("upperArmFront", "upperArmFront", "upperArm"),
    ("foreArmFront", "foreArmFront", "forearm"),
    ("handFront", "handFront", "hand"),
]


# ---- animation helpers ----
def key(t, **values):
    k = {"time": r4(t)}
    for name, v in values.items():
        k[name] = r4(v) if isinstance(v, float) else v
    return k


def rot(*pairs, curve="inOutSine"):
    """Rotate keys from (time, angle) pairs, eased between them."""
    out = []
    for i, (t, a) in enumerate(pairs):
        k = key(t, angle=float(a))
        if i < len(pairs) - 1 and curve:
            k["curve"] = curve
        out.append(k)
    return out


def move(*triples, curve="inOutSine"):
    """Translate (or scale) keys from (time, x, y) triples, eased between them."""
    out = []
    for i, (t, x, y) in enumerate(triples):
        k = key(t, x=float(x), y=float(y))
        if i < len(triples) - 1 and curve:
            k["curve"] = curve
        out.append(k)
    return out


scale = move  # scale keys have the same shape


def hold(angle=0.0):
    return rot((0, angle))


def cycle(duration, values, curve="inOutSine"):
    """Rotate keys through `values` spread evenly over a loop that ends where it began."""
    n = len(values)
    return rot(*[(duration * i / n, values[i % n]) for i in range(n + 1)], curve=curve)


LEG_BONES = ["thighBack", "shinBack", "footBack", "thighFront", "shinFront", "footFront"]
UPPER_BONES = ["torso", "head", "arms", "upperArmBack", "foreArmBack", "upperArmFront", "foreArmFront", "gun"]


def still(names):
    return {n: {"rotate": hold()} for n in names}


def legs_run(d, stride, backwards=False):
    """A running (or walking back) leg cycle over `d` seconds: contacts at 0 and d/2."""
    s = -stride if backwards else stride
    front = [s, 0, -s, -s * 0.2]
    back = [-s, -s * 0.2, s, 0]
    knee_f = [-10, -70, -20, -40]
    knee_b = [-20, -40, -10, -70]
    return {
        "thighFront": {"rotate": cycle(d, front)},
        "thighBack": {"rotate": cycle(d, back)},
        "shinFront": {"rotate": cycle(d, knee_f)},
        "shinBack": {"rotate": cycle(d, knee_b)},
        "footFront": {"rotate": cycle(d, [0, 15, 10, 0])},
        "footBack": {"rotate": cycle(d, [10, 0, 0, 15])},
    }


def hip_bob(d, bob, beats=2, base=0.0):
    pairs = []
    for i in range(beats * 2 + 1):
        t = d * i / (beats * 2)
        pairs.append((t, 0, base + (bob if i % 2 else -bob * 0.4)))
    return {"translate": move(*pairs)}


def aim_angle(pose):
    """The pivot's turn for an aim pose; the 285 pose points at 288.76 like the shots."""
    if pose == 285:
        return 288.76 - 360
    return pose if pose <= 90 else pose - 360


def aim_pose(pose, flame, tempo):
    a = aim_angle(pose)
    lean = a * 0.08
    d = 0.8  # played at 4x: one recoil every 0.2 s, the default fire rate
    bones_ = {
        "torso": {"rotate": hold(lean - (4 if flame else 0))},
        "head": {"rotate": hold(a * 0.25 + (4 if flame else 0))},
        "arms": {"rotate": hold(a - lean + (4 if flame else 0)),
                 "translate": move((0, -0.04, -0.07)) if flame else move((0, 0, 0))},
        "upperArmBack": {"rotate": hold(-8 if flame else 0)},
        "foreArmBack": {"rotate": hold(0)},
        "upperArmFront": {"rotate": hold(12 if flame else 0)},
        "foreArmFront": {"rotate": hold(-12 if flame else 0)},
        "gun": {"translate": move((0, -0.06, 0), (0.12, 0, 0), (d, 0, 0), curve="outQuad"),
                "rotate": rot((0, 4), (0.12, 0), (d, 0), curve="outQuad")},
    }
    return {"duration": d, "bones": bones_, "events": [{"time": 0, "name": "shoot"}]}


def animations(ch):
    t = ch["tempo"]
    bob = ch["bob"]
    stride = ch["stride"]
    hair_sway = lambda d, a: {"rotate": cycle(d, [a, -a])}
    # Hair that follows the body through: it swings a quarter beat behind the
    # bob, the furthest back just after each footfall.
    hair_follow = lambda d, a: {"rotate": cycle(d, [a * 0.2, a, a * 0.2, -a * 0.7])}
    a = {}

    # idle: breathing, the gun held low and ready
    d = 1.6 * t
    a["idle"] = {"duration": r4(d), "bones": {
        **still(LEG_BONES),
        "hip": {"translate": move((0, 0, 0), (d / 2, 0, -bob * 0.8), (d, 0, 0))},
        # breathing: the chest fills and the shoulders rise on the in-breath
        "torso": {"rotate": cycle(d, [0, 1.5]),
                  "scale": scale((0, 1, 1), (d * 0.45, 1.035, 1.03), (d, 1, 1))},
        "head": {"rotate": cycle(d, [0, -2.5])},
        "arms": {"rotate": cycle(d, [-12, -9]),
                 "translate": move((0, 0, 0), (d * 0.45, 0, 0.012), (d, 0, 0))},
        "upperArmBack": {"rotate": hold()}, "foreArmBack": {"rotate": hold()},
        "upperArmFront": {"rotate": hold()}, "foreArmFront": {"rotate": hold()}, "gun": {"rotate": hold()},
        "hairBack": hair_sway(d, 4),
    }}
    a["idle2"] = {"duration": r4(d * 1.5), "bones": {
        **still(LEG_BONES),
        "torso": {"rotate": cycle(d * 1.5, [0, 2, 0, -1])},
        "head": {"rotate": cycle(d * 1.5, [0, 8, 0, -6])},
        "arms": {"rotate": cycle(d * 1.5, [-20, -18])},
        "hairBack": hair_sway(d * 1.5, 6),
    }}

    # run: full body, the gun at port arms
    d = 0.6 * t
    run_legs = legs_run(d, stride)
    a["run"] = {"duration": r4(d), "bones": {
        **run_legs,
        "hip": hip_bob(d, bob * 2),
        # the torso bobs on the hip a beat late and leans into each stride
        "torso": {"rotate": cycle(d, [-8, -11, -8, -12]),
                  "translate": move(*[(d * i / 4, 0, (bob * 0.6 if i % 2 else -bob * 0.3)) for i in range(5)])},
        "head": {"rotate": cycle(d, [4, 7, 4, 8])},
        # the gun pumps with the stride, the free arm swings against the front leg
        "arms": {"rotate": cycle(d, [-10, -16, -10, -20])},
        "upperArmBack": {"rotate": cycle(d, [-16, 0, 16, 0])},
        "foreArmBack": {"rotate": cycle(d, [12, 24, 12, 0])},
        "upperArmFront": {"rotate": hold()}, "foreArmFront": {"rotate": hold()}, "gun": {"rotate": hold()},
        "hairBack": hair_follow(d / 2, 14),
    }, "events": [{"time": 0, "name": "footstep"}, {"time": r4(d / 2), "name": "footstep"}]}
    # run-and-gun: legs and body only; the aim pose above keeps the arms
    a["run-gun"] = {"duration": r4(d), "bones": {
        **run_legs,
        "hip": hip_bob(d, bob * 1.6),
        "torso": {"rotate": cycle(d, [-4, -6]),
                  "translate": move(*[(d * i / 4, 0, (bob * 0.5 if i % 2 else -bob * 0.25)) for i in range(5)])},
        "hairBack": hair_follow(d / 2, 14),
    }, "events": [{"time": 0, "name": "footstep"}, {"time": r4(d / 2), "name": "footstep"}]}
    # walking backwards while shooting: slower, shorter steps, the other way round
    dw = 0.8 * t
    a["walk-back"] = {"duration": r4(dw), "bones": {
        **legs_run(dw, stride * 0.6, backwards=True),
        "hip": hip_bob(dw, bob),
        "torso": {"rotate": cycle(dw, [2, 3])},
        "hairBack": hair_sway(dw / 2, 6),
    }}

    # the thirteen aim sectors and their flame-gun variants
    for pose in (90, 75, 60, 45, 30, 15, 0, 345, 330, 315, 300, 285, 270):
        a["aim%d" % pose] = aim_pose(pose, False, t)
        a["aim%d-flame" % pose] = aim_pose(pose, True, t)

    # jump: knees tucked, played at twice the speed while airborne
    d = 0.8
    a["jump"] = {"duration": d, "bones": {
        "hip": {"translate": move((0, 0, -0.04), (0.2, 0, 0.08), (d, 0, 0.08))},
        "torso": {"rotate": rot((0, 4), (0.2, -8), (d, -6))},
        "head": {"rotate": rot((0, -2), (0.2, 6), (d, 4))},
        "thighFront": {"rotate": rot((0, 20), (0.2, 80), (d, 72))},
        "shinFront": {"rotate": rot((0, -30), (0.2, -95), (d, -90))},
        "thighBack": {"rotate": rot((0, -10), (0.2, 40), (d, 35))},
        "shinBack": {"rotate": rot((0, -20), (0.2, -80), (d, -75))},
        "footFront": {"rotate": hold(10)}, "footBack": {"rotate": hold(15)},
        "arms": {"rotate": rot((0, -10), (0.2, 10), (d, 6))},
        "upperArmBack": {"rotate": rot((0, 0), (0.2, 30), (d, 25))},
        "foreArmBack": {"rotate": hold()}, "upperArmFront": {"rotate": hold()},
        "foreArmFront": {"rotate": hold()}, "gun": {"rotate": hold()},
        "hairBack": {"rotate": rot((0, 0), (0.2, -20), (d, -15))},
    }}
    a["jump2"] = {"duration": 0.6, "bones": {
        "hip": {"rotate": rot((0, 0), (0.6, -360), curve="linear")},
        "thighFront": {"rotate": hold(85)}, "shinFront": {"rotate": hold(-100)},
        "thighBack": {"rotate": hold(70)}, "shinBack": {"rotate": hold(-100)},
    }}

    # prone: the hip turned flat, the body forwards, the legs back, the gun at 0.27
    prone = {
        "hip": {"rotate": hold(-90), "translate": move((0, -0.3, -0.34))},
        "torso": {"rotate": hold(0)},
        "head": {"rotate": hold(80)},
        "arms": {"rotate": hold(90)},
        "upperArmBack": {"rotate": hold(10)}, "foreArmBack": {"rotate": hold(0)},
        "upperArmFront": {"rotate": hold(18)}, "foreArmFront": {"rotate": hold(-20)},
        "thighBack": {"rotate": hold(-6)}, "shinBack": {"rotate": hold(4)}, "footBack": {"rotate": hold(-90)},
        "thighFront": {"rotate": hold(4)}, "shinFront": {"rotate": hold(-4)}, "footFront": {"rotate": hold(-90)},
        "hairBack": {"rotate": hold(-60)},
    }
    d = 1.8 * t
    a["lie"] = {"duration": r4(d), "bones": {
        **prone,
        "hip": {"rotate": hold(-90), "translate": move((0, -0.3, -0.34), (d / 2, -0.3, -0.33), (d, -0.3, -0.34))},
        "head": {"rotate": cycle(d, [80, 76])},
        "gun": {"rotate": hold()},
    }}
    for name, dy in (("lie-fire", 0.0), ("lie-fire-flame", -0.03)):
        a[name] = {"duration": 0.8, "bones": {
            **prone,
            "arms": {"rotate": hold(90), "translate": move((0, dy, 0))},
            "gun": {"translate": move((0, -0.06, 0), (0.12, 0, 0), (0.8, 0, 0), curve="outQuad")},
        }, "events": [{"time": 0, "name": "shoot"}]}

    # deaths: falling back on the ground, and a tumble from the air; both end with "enddie"
    fall = {
        "hip": {"rotate": rot((0, 0), (0.45, 88, ), (0.6, 84), (0.75, 90), curve="inQuad"),
                "translate": move((0, 0, 0), (0.45, -0.2, -0.5), (0.75, -0.22, -0.5), curve="inQuad")},
        "head": {"rotate": rot((0, 0), (0.45, -20), (0.75, -10))},
        "arms": {"rotate": rot((0, 0), (0.45, 60), (0.75, 80))},
        "upperArmBack": {"rotate": rot((0, 0), (0.45, 50), (0.75, 70))},
        "thighFront": {"rotate": rot((0, 0), (0.45, 30), (0.75, 20))},
        "shinFront": {"rotate": rot((0, 0), (0.45, -20), (0.75, -10))},
        "thighBack": {"rotate": rot((0, 0), (0.45, 10), (0.75, 5))},
        "torso": {"rotate": hold()}, "foreArmBack": {"rotate": hold()}, "upperArmFront": {"rotate": hold()},
        "foreArmFront": {"rotate": hold()}, "gun": {"rotate": hold()},
        "shinBack": {"rotate": hold()}, "footFront": {"rotate": hold()}, "footBack": {"rotate": hold()},
    }
    a["die"] = {"duration": 1.1, "bones": fall, "events": [{"time": 1.1, "name": "enddie"}]}
    tumble = dict(fall)
    tumble["hip"] = {"rotate": rot((0, 0), (0.5, 300), (0.8, 450), curve="linear"),
                     "translate": move((0, 0, 0), (0.8, -0.22, -0.5))}
    a["die-air"] = {"duration": 1.2, "bones": tumble, "events": [{"time": 1.2, "name": "enddie"}]}

    # the grenade throw: the back arm winds up and lets go at "bomb"
    d = 0.65
    a["throw"] = {"duration": d, "bones": {
        "torso": {"rotate": rot((0, 0), (0.22, 8), (0.34, -10), (d, 0))},
        "head": {"rotate": rot((0, 0), (0.22, 6), (0.34, -4), (d, 0))},
        "arms": {"rotate": rot((0, -20), (0.22, -28), (0.34, -24), (d, -20))},
        "upperArmBack": {"rotate": rot((0, 0), (0.22, 190), (0.34, 20), (d, 0), curve="inQuad")},
        "foreArmBack": {"rotate": rot((0, 0), (0.22, 40), (0.34, -40), (d, 0))},
        "upperArmFront": {"rotate": hold()}, "foreArmFront": {"rotate": hold()}, "gun": {"rotate": hold()},
    }, "events": [{"time": 0.3, "name": "bomb"}, {"time": 0.58, "name": "endbomb"}]}

    # hurt and knock-back
    a["hurt"] = {"duration": 0.3, "bones": {
        "torso": {"rotate": rot((0, 0), (0.08, 10), (0.3, 0), curve="outQuad")},
        "head": {"rotate": rot((0, 0), (0.08, 16), (0.3, 0), curve="outQuad")},
        "arms": {"rotate": rot((0, -12), (0.08, 6), (0.3, -12), curve="outQuad")},
    }}
    a["hurt2"] = {"duration": 0.3, "bones": {
        "torso": {"rotate": rot((0, 0), (0.08, -8), (0.3, 0), curve="outQuad")},
        "head": {"rotate": rot((0, 0), (0.08, -12), (0.3, 0), curve="outQuad")},
    }}
    a["knockback"] = {"duration": 0.5, "bones": {
        "hip": {"translate": move((0, 0, 0), (0.1, 0, -0.06), (0.5, 0, -0.03))},
        "torso": {"rotate": rot((0, 0), (0.1, 18), (0.5, 10))},
        "head": {"rotate": rot((0, 0), (0.1, 20), (0.5, 8))},
        "arms": {"rotate": rot((0, -12), (0.1, 30), (0.5, 10))},
        "thighFront": {"rotate": rot((0, 0), (0.1, 30), (0.5, 20))},
        "shinFront": {"rotate": rot((0, 0), (0.1, -10), (0.5, -5))},
        "thighBack": {"rotate": rot((0, 0), (0.1, -20), (0.5, -15))},
        "shinBack": {"rotate": rot((0, 0), (0.1, -30), (0.5, -20))},
        "upperArmBack": {"rotate": rot((0, 0), (0.1, 40), (0.5, 20))},
        "footFront": {"rotate": hold()}, "footBack": {"rotate": hold()}, "gun": {"rotate": hold()},
        "upperArmFront": {"rotate": hold()}, "foreArmFront": {"rotate": hold()}, "foreArmBack": {"rotate": hold()},
        "hairBack": {"rotate": rot((0, 0), (0.1, 25), (0.5, 10))},
    }}

    # victory: a hop with the gun raised ("endwin"), then the cheer that loops
    d = 1.2
    a["win"] = {"duration": d, "bones": {
        **still(["footBack", "footFront"]),
        "hip": {"translate": move((0, 0, 0), (0.2, 0, -0.1), (0.45, 0, 0.25), (0.7, 0, 0), (d, 0, 0))},
        "thighFront": {"rotate": rot((0, 0), (0.2, 30), (0.45, 10), (0.7, 0), (d, 0))},
        "shinFront": {"rotate": rot((0, 0), (0.2, -50), (0.45, -20), (0.7, 0), (d, 0))},
        "thighBack": {"rotate": rot((0, 0), (0.2, 25), (0.45, -10), (0.7, 0), (d, 0))},
        "shinBack": {"rotate": rot((0, 0), (0.2, -45), (0.45, -10), (0.7, 0), (d, 0))},
        "torso": {"rotate": rot((0, 0), (0.45, 4), (d, 2))},
        "head": {"rotate": rot((0, 0), (0.45, 14), (d, 10))},
        "arms": {"rotate": rot((0, -12), (0.45, 75), (d, 65))},
        "upperArmBack": {"rotate": rot((0, 0), (0.45, 150), (d, 140))},
        "foreArmBack": {"rotate": rot((0, 0), (0.45, -30), (d, -20))},
        "upperArmFront": {"rotate": hold()}, "foreArmFront": {"rotate": hold()}, "gun": {"rotate": hold()},
        "hairBack": {"rotate": rot((0, 0), (0.45, -25), (d, 0))},
    }, "events": [{"time": d, "name": "endwin"}]}
    d = 0.9 * t
    a["win-idle"] = {"duration": r4(d), "bones": {
        **still(LEG_BONES),
        "hip": {"translate": move((0, 0, 0), (d / 2, 0, bob * 1.5), (d, 0, 0))},
        "torso": {"rotate": cycle(d, [2, 4])},
        "head": {"rotate": cycle(d, [10, 14])},
        "arms": {"rotate": cycle(d, [65, 72])},
        "upperArmBack": {"rotate": cycle(d, [140, 160])},
        "foreArmBack": {"rotate": hold(-20)},
        "upperArmFront": {"rotate": hold()}, "foreArmFront": {"rotate": hold()}, "gun": {"rotate": hold()},
        "hairBack": hair_sway(d, 8),
    }}

    # a skill pose that ends with the end-skill event
    d = 0.8
    a["skill"] = {"duration": d, "bones": {
        "torso": {"rotate": rot((0, 0), (0.2, -6), (d, 0))},
        "arms": {"rotate": rot((0, 0), (0.2, 5), (d, 0))},
        "gun": {"translate": move((0, 0, 0), (0.2, -0.1, 0), (d, 0, 0), curve="outQuad")},
        "head": {"rotate": rot((0, 0), (0.2, -4), (d, 0))},
    }, "events": [{"time": d, "name": "endskill"}]}
    return a


def skeleton(name, ch):
    return {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "bones": bones(ch),
        "slots": [dict(name=s, bone=b, **({"attachment": att} if att else {})) for s, b, att in SLOTS],
        "skins": {"default": skin(ch)},
        "events": {e: {} for e in ("shoot", "bomb", "endbomb", "enddie", "endwin", "endskill", "footstep")},
        "animations": animations(ch),
        "mix": {"default": 0.08, "pairs": [
            {"from": "idle", "to": "run", "duration": 0.12}, {"from": "run", "to": "idle", "duration": 0.15},
            {"from": "jump", "to": "idle", "duration": 0.1}, {"from": "jump", "to": "run", "duration": 0.1},
            {"from": "hurt", "to": "idle", "duration": 0.12}]},
    }


def main():
    for name, ch in CHARACTERS.items():
        path = os.path.normpath(os.path.join(OUT, name + ".json"))
        with open(path, "w") as f:
            json.dump(skeleton(name, ch), f, indent=1)
            f.write("\n")
        print("wrote", path)


if __name__ == "__main__":
    sys.exit(main())
