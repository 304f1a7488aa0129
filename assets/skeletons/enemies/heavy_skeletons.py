"""The heavy enemies' skeletons, written by make_skeletons.py:

  enemies/bomber.json    the shielded bomber; skins bomber, bomberHard
  enemies/worm.json      the small cave worm; skins cave, ceiling
  enemies/lair.json      the worms' nest, a mound of rock with a mouth
  enemies/burrow.json    the burrow worm, a mound of earth that bursts into a worm

Every figure faces +x with its feet at 0. Rotation keys add to the setup pose.
A throw winds up first (the arm goes back over the head) so the player sees
the bomb coming; the shield swings aside only when the bomb leaves the hand.
"""
from make_skeletons import PALETTE, att, box, circle, ellipse, fade, move, poly, rot, scl, shade, stroke, write
from melee_skeletons import BACK_SLOTS, FRONT_ARM, FRONT_LEGS, boot, breathe, fall_over, humanoid, humanoid_slots, \
    leap, limb, walk

# =====================================================================
# The shielded bomber
# =====================================================================
BOMBER_LOOKS = {
    "bomber": {"coat": "steelDark", "plate": "steel", "shield": "steel", "rim": "armor", "visor": "fireOrange",
               "bomb": "gunMetal"},
    "bomberHard": {"coat": "gunMetal", "plate": "armor", "shield": "armor", "rim": "fireYellow",
                   "visor": "danger", "bomb": "steelDark"},
}


def bomber_skin(look):
    coat, plate = look["coat"], look["plate"]
    back = shade(coat, -0.2)
    return {
        "armBack": {"armBack": limb(0.34, 0.15, back)}, "foreBack": {"foreBack": limb(0.3, 0.14, back)},
        "handBack": {"handBack": att([circle(0.03, 0.0, 0.17, look["bomb"]), circle(-0.03, 0.06, 0.05, "white",
                                                                                  flat=True, line=False),
                                      circle(0, 0, 0.08, "boots")])},
        "thighBack": {"thighBack": limb(0.42, 0.2, back)}, "shinBack": {"shinBack": limb(0.4, 0.18, back)},
        "footBack": {"footBack": boot(size=1.15)},
        "torso": {"torso": att([
            box(-0.26, 0.0, 0.52, 0.68, coat, radius=0.12),
            box(-0.22, 0.18, 0.46, 0.44, plate, radius=0.08),
            stroke([[-0.16, 0.4], [0.18, 0.4]], 0.03, "ink"),
            box(-0.27, -0.04, 0.54, 0.12, "belt", radius=0.03),
            circle(-0.2, 0.03, 0.07, look["bomb"]), circle(-0.04, 0.03, 0.07, look["bomb"]),
        ])},
        "head": {"head": att([
            circle(0.04, 0.17, 0.2, "skin"),
            poly([[-0.2, 0.14], [-0.18, 0.32], [-0.06, 0.42], [0.1, 0.43], [0.24, 0.36], [0.28, 0.2],
                  [0.26, 0.1], [-0.2, 0.08]], plate),
            box(0.06, 0.14, 0.23, 0.08, look["visor"], flat=True, radius=0.03),
        ])},
        "thighFront": {"thighFront": limb(0.42, 0.21, coat)}, "shinFront": {"shinFront": limb(0.4, 0.19, coat)},
        "footFront": {"footFront": boot(size=1.15)},
        "armFront": {"armFront": limb(0.32, 0.16, coat)}, "foreFront": {"foreFront": limb(0.28, 0.15, coat)},
        "handFront": {"handFront": att([circle(0, 0, 0.08, "boots")])},
        "shield": {"shield": att([
            poly([[-0.08, -0.8], [0.1, -0.74], [0.16, 0.0], [0.1, 0.74], [-0.08, 0.8], [-0.02, 0.0]], look["shield"]),
            stroke([[0.0, -0.66], [0.1, 0.0], [0.0, 0.66]], 0.05, look["rim"]),
            box(0.0, 0.22, 0.1, 0.14, "ink", flat=True, radius=0.02),
            circle(0.06, -0.3, 0.04, "steelLight", flat=True),
            circle(0.06, 0.5, 0.04, "steelLight", flat=True),
        ])},
    }


def bomber():
    bones = humanoid(0.92, 0.66, 0.34, 0.3, 0.42, 0.42)
    bones.append({"name": "shield", "parent": "torso", "x": 0.42, "y": 0.1})
    order = BACK_SLOTS + ["torso", "head"] + FRONT_LEGS + FRONT_ARM + ["shield"]
    slots = humanoid_slots(order)
    def guard(d):
        """The shield arm holds the shield up before the chest, the bomb arm low behind."""
        return {"armFront": {"rotate": rot((0, 70), (d / 2, 72), (d, 70))},
                "foreFront": {"rotate": rot((0, 30), (d, 30))},
                "armBack": {"rotate": rot((0, 30), (d / 2, 34), (d, 30))},
                "foreBack": {"rotate": rot((0, 60), (d, 60))}}
    anims = {"idle": {"duration": 1.2, "bones": dict(breathe(), **guard(1.2))}}
    stride = walk(0.7, swing=22, knee=34, arm=8, bob=0.04)
    stride.update({k: v for k, v in guard(0.7).items() if k.endswith("Front")})
    stride["shield"] = {"translate": move((0, 0, 0), (0.35, 0, 0.03), (0.7, 0, 0))}
    anims["walk"] = {"duration": 0.7, "bones": stride}
    # The throw: the bomb arm swings far back over the head (0.5 s of wind-up),
    # then forwards; the bomb leaves at "shot", the shield swings aside with it.
    anims["throw"] = {"duration": 1.0, "bones": {
        "armBack": {"rotate": rot((0, 30), (0.5, 200), (0.62, 110), (0.8, 60), (1.0, 40), curve="inOutQuad")},
        "foreBack": {"rotate": rot((0, 60), (0.5, 40), (0.62, 0), (1.0, 30))},
        "torso": {"rotate": rot((0, 0), (0.5, 14), (0.62, -10), (1.0, -4))},
        "hip": {"translate": move((0, 0, 0), (0.5, -0.06, -0.04), (0.62, 0.08, -0.05), (1.0, 0, 0))},
        "armFront": {"rotate": rot((0, 70), (0.55, 72), (0.7, 20), (1.0, 10))},
        "shield": {"rotate": rot((0, 0), (0.55, 0), (0.72, 70), (1.0, 75)),
                   "translate": move((0, 0, 0), (0.55, 0, 0), (0.72, -0.3, -0.35), (1.0, -0.32, -0.38))},
    }, "events": [{"time": 0.62, "name": "shot"}, {"time": 1.0, "name": "endShot"}]}
    # Open: the shield hangs aside, the chest bare; the bomber pants.
    anims["openshield"] = {"duration": 1.0, "bones": dict(breathe(1.0, 0.035), **{
        "armFront": {"rotate": rot((0, 10), (0.5, 14), (1.0, 10))},
        "armBack": {"rotate": rot((0, 40), (1.0, 40))},
        "shield": {"rotate": rot((0, 75), (0.5, 78), (1.0, 75)),
                   "translate": move((0, -0.32, -0.38), (1.0, -0.32, -0.38))}})}
    anims["jump"] = leap(True)
    anims["die"] = fall_over(order, 1.2, start_event="startdie")
    write("enemies/bomber.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle", "skin": "bomber"},
        "colors": PALETTE, "bones": bones, "slots": slots,
        "skins": {name: bomber_skin(look) for name, look in BOMBER_LOOKS.items()},
        "events": {"shot": {}, "endShot": {}, "startdie": {}, "enddie": {}},
        "animations": anims, "mix": {"default": 0.08}})


# =====================================================================
# The small worm: five segments that ripple, a head with mandibles
# =====================================================================
WORM_LOOKS = {"cave": {"shell": "caveShell", "belly": "skin", "eye": "spiderEye"},
              "ceiling": {"shell": "spiderShell", "belly": "alienGlow", "eye": "fireYellow"}}
SEGMENTS = 5


def worm_skin(look):
    skin = {}
    for i in range(SEGMENTS):
        r = 0.2 - abs(i - 2) * 0.02 if i else 0.15
        skin["seg%d" % i] = {"seg%d" % i: att([
            ellipse(0, r, r * 1.15, r, look["shell"]),
            ellipse(0, r * 0.45, r * 0.9, r * 0.35, look["belly"], flat=True, line=False),
            stroke([[-r * 0.5, r * 1.7], [r * 0.4, r * 1.75]], 0.025, shade(look["shell"], -0.4)),
        ])}
    skin["head"] = {"head": att([
        ellipse(0.06, 0.22, 0.24, 0.21, look["shell"]),
        poly([[0.22, 0.12], [0.42, 0.05], [0.3, 0.18]], "ink", flat=True),
        poly([[0.22, 0.26], [0.42, 0.33], [0.3, 0.2]], "ink", flat=True),
        circle(0.14, 0.3, 0.05, look["eye"], flat=True),
        ellipse(0.2, 0.19, 0.07, 0.05, shade(look["belly"], -0.3), flat=True, line=False),
    ])}
    return skin


def worm():
    bones = [{"name": "root"}]
    for i in range(SEGMENTS):
        bones.append({"name": "seg%d" % i, "parent": "root", "x": -0.44 + i * 0.2, "y": 0.0})
    bones.append({"name": "head", "parent": "root", "x": 0.5, "y": 0.0})
    order = ["seg%d" % i for i in range(SEGMENTS)] + ["head"]
    slots = [{"name": n, "bone": n, "attachment": n} for n in order]

    def ripple(d, h, stretch):
        bones_ = {}
        for i, name in enumerate(order):
            ph = d * i / len(order)
            bones_[name] = {"translate": move((0, 0, 0), ((ph + d / 2) % d or d / 2, stretch, h), (d, 0, 0))}
        return bones_
    anims = {
        "idle": {"duration": 1.0, "bones": ripple(1.0, 0.03, 0.0)},
        "run": {"duration": 0.5, "bones": ripple(0.5, 0.08, 0.04)},
        "fall": {"duration": 0.6, "bones": {n: {"rotate": rot((0, 0), (0.3, 8 if i % 2 else -8), (0.6, 0))}
                                            for i, n in enumerate(order)}},
        # Landing: it squashes flat, then curls up ready to crawl.
        "groundDown": {"duration": 0.4, "bones": {"root": {"scale": [
            {"time": 0, "x": 1.15, "y": 0.6, "curve": "outQuad"}, {"time": 0.4, "x": 1, "y": 1, "curve": "outQuad"}]}},
            "events": [{"time": 0.4, "name": "endDown"}]},
        # The burst: it swells for 0.45 s (the warning), then bursts at "exp".
        "die": {"duration": 0.6, "bones": dict({"root": {"scale": [
            {"time": 0, "x": 1, "y": 1, "curve": "inQuad"}, {"time": 0.45, "x": 1.25, "y": 1.6, "curve": "linear"},
            {"time": 0.5, "x": 1.4, "y": 0.3, "curve": "linear"}]}}),
            "slots": fade(order, 0.45, 0.55), "events": [{"time": 0.5, "name": "exp"}]},
    }
    write("enemies/worm.json", {
        "skeleton": {"format": 1, "defaultAnimation": "fall", "skin": "cave"},
        "colors": PALETTE, "bones": bones, "slots": slots,
        "skins": {name: worm_skin(look) for name, look in WORM_LOOKS.items()},
        "events": {"endDown": {}, "exp": {}},
        "animations": anims, "mix": {"default": 0.06}})


# =====================================================================
# The lair: a rock mound with a glowing mouth that pulses
# =====================================================================
def lair():
    rock, dark = "caveShell", shade("caveShell", -0.45)
    bones = [{"name": "root"}, {"name": "mound", "parent": "root"},
             {"name": "mouth", "parent": "mound", "x": 0.0, "y": 0.62}]
    slots = [{"name": "mound", "bone": "mound", "attachment": "mound"},
             {"name": "mouth", "bone": "mouth", "attachment": "mouth"}]
    skin = {
        "mound": {"mound": att([
            poly([[-1.15, 0], [-1.0, 0.5], [-0.6, 1.05], [-0.1, 1.3], [0.5, 1.2], [0.95, 0.7], [1.15, 0]], rock),
            poly([[-0.8, 0.2], [-0.6, 0.6], [-0.4, 0.3]], dark, flat=True),
            poly([[0.55, 0.25], [0.8, 0.55], [0.9, 0.2]], dark, flat=True),
            stroke([[-0.3, 1.05], [0.0, 0.95], [0.3, 1.08]], 0.03, dark),
        ])},
        "mouth": {"mouth": att([
            ellipse(0, 0, 0.42, 0.3, "ink"),
            ellipse(0, -0.04, 0.3, 0.18, "alienGlow", flat=True),
            poly([[-0.3, 0.12], [-0.2, -0.05], [-0.1, 0.14], [0.0, -0.06], [0.1, 0.14], [0.2, -0.05], [0.3, 0.12]],
                 "white", flat=True),
        ])},
    }
    anims = {
        "idle": {"duration": 1.6, "bones": {
            "mouth": {"scale": scl((0, 1, 1), (0.8, 1.12, 1.2), (1.6, 1, 1))},
            "mound": {"scale": scl((0, 1, 1), (0.8, 1.02, 0.98), (1.6, 1, 1))}}},
        "die": {"duration": 1.0, "bones": {
            "mound": {"scale": scl((0, 1, 1), (0.2, 1.1, 1.1), (0.9, 1.1, 0.2), curve="inQuad"),
                      "rotate": rot((0, 0), (0.1, 4), (0.2, -4), (0.3, 3), (0.4, 0))},
            "mouth": {"scale": scl((0, 1, 1), (0.2, 1.4, 1.4), (0.5, 0.2, 0.2))}},
                "slots": fade(["mound", "mouth"], 0.5, 0.95),
                "events": [{"time": 0.3, "name": "dieEvent"}, {"time": 1.0, "name": "enddie"}]},
    }
    write("enemies/lair.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": skin},
        "events": {"dieEvent": {}, "enddie": {}}, "animations": anims, "mix": {"default": 0.1}})


# =====================================================================
# The burrow worm: a mound of earth; the worm rises out of it to bite
# =====================================================================
def burrow():
    shell, belly, dirt = "caveShell", "skin", shade("belt", -0.1)
    bones = [{"name": "root"}, {"name": "mound", "parent": "root"},
             {"name": "body", "parent": "root", "y": -1.3},
             {"name": "head", "parent": "body", "x": 0.1, "y": 1.25},
             {"name": "jaw", "parent": "head", "x": 0.25, "y": 0.05}]
    order = ["body", "head", "jaw", "mound"]
    slots = [{"name": n, "bone": n, "attachment": n} for n in order]
    rings = [ellipse(0, 0.2 + i * 0.28, 0.26 - i * 0.01, 0.16, shell) for i in range(5)]
    skin = {
        "body": {"body": att(rings + [ellipse(0.08, 0.2 + i * 0.28, 0.12, 0.08, belly, flat=True, line=False)
                                      for i in range(5)])},
        "head": {"head": att([ellipse(0.05, 0.15, 0.34, 0.26, shell),
                              circle(0.12, 0.26, 0.06, "spiderEye", flat=True),
                              circle(-0.08, 0.27, 0.05, "spiderEye", flat=True)])},
        "jaw": {"jaw": att([poly([[0.0, 0.05], [0.4, -0.02], [0.12, 0.12]], "ink", flat=True),
                            poly([[0.0, -0.02], [0.36, -0.14], [0.1, 0.06]], "ink", flat=True)])},
        "mound": {"mound": att([poly([[-0.75, 0], [-0.5, 0.22], [-0.1, 0.32], [0.35, 0.28], [0.75, 0]], dirt),
                                circle(-0.3, 0.14, 0.05, shade(dirt, -0.3), flat=True),
                                circle(0.25, 0.18, 0.04, shade(dirt, -0.3), flat=True)])},
    }
    up = (0, 0, 1.3)
    anims = {
        "idleDown": {"duration": 1.4, "bones": {"mound": {"scale": scl((0, 1, 1), (0.7, 1.03, 1.08), (1.4, 1, 1))}}},
        "walk": {"duration": 0.6, "bones": {"mound": {
            "scale": scl((0, 1, 1), (0.3, 1.1, 0.85), (0.6, 1, 1)),
            "translate": move((0, 0, 0), (0.3, 0.04, 0.03), (0.6, 0, 0))}}},
        # The wind-up: the mound shakes for 0.45 s, then the worm bursts out and bites.
        "attack": {"duration": 1.0, "bones": {
            "mound": {"rotate": rot((0, 0), (0.1, 5), (0.2, -5), (0.3, 5), (0.4, -5), (0.45, 0)),
                      "scale": scl((0, 1, 1), (0.45, 1.15, 1.3), (0.55, 1.3, 0.7))},
            "body": {"translate": move((0, 0, 0), (0.45, 0, 0.1), (0.6, *up[1:]), (1.0, *up[1:]), curve="outQuad")},
            "jaw": {"rotate": rot((0, 0), (0.55, 25), (0.65, -10), (0.8, 20), (1.0, 0))}},
            "events": [{"time": 0.6, "name": "attackEvent"}, {"time": 1.0, "name": "endAttack"}]},
        "idle": {"duration": 1.0, "bones": {
            "body": {"translate": move((0, *up[1:]), (1.0, *up[1:])), "rotate": rot((0, 0), (0.5, 4), (1.0, 0))},
            "jaw": {"rotate": rot((0, 0), (0.5, 12), (1.0, 0))}}},
        "hide": {"duration": 0.5, "bones": {"body": {"translate": move((0, *up[1:]), (0.5, 0, 0), curve="inQuad")}},
                 "events": [{"time": 0.5, "name": "endHide"}]},
        "jump": {"duration": 0.4, "bones": {"mound": {"translate": move((0, 0, 0), (0.4, 0, 0))}}},
        "die": {"duration": 1.0, "bones": {
            "body": {"translate": move((0, *up[1:]), (0.8, 0, 0.2), curve="inQuad"), "rotate": rot((0, 0), (0.6, 40))}},
            "slots": fade(order, 0.6, 0.95),
            "events": [{"time": 0.02, "name": "startDie"}, {"time": 1.0, "name": "enddie"}]},
    }
    write("enemies/burrow.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idleDown"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": skin},
        "events": {"attackEvent": {}, "endAttack": {}, "endHide": {}, "startDie": {}, "enddie": {}},
        "animations": anims, "mix": {"default": 0.06}})


def all_heavy():
    bomber()
    worm()
    lair()
    burrow()
