"""The melee enemies' skeletons, written by make_skeletons.py:

  enemies/blade.json     the blade soldier; skins blade, bladeHard
  enemies/berserker.json the berserker
  enemies/feral.json     the feral girl (dormant crouch, lope, claw)
  enemies/reaper.json    the reaper: a hooded robe with a scythe

Every figure faces +x with its feet at 0. Rotation keys add to the setup pose.
The attacks wind up first, so a player sees each blow coming: the event that
makes a blow hurt comes a good while after the animation starts.
"""
from make_skeletons import (PALETTE, att, box, circle, ellipse, fade, move, poly, rot, scl, shade, stroke,
                            write)


def limb(length, width, color):
    return att([box(-width / 2, -width / 2, length + width, width, color, radius=width * 0.45)])


def boot(color="boots", size=1.0):
    s = size
    return att([poly([[-0.09 * s, 0.06 * s], [0.06 * s, 0.06 * s], [0.22 * s, 0.0], [0.23 * s, -0.07 * s],
                      [-0.1 * s, -0.07 * s]], color)])


def humanoid(hip, torso, upper, fore, thigh, shin, shoulder_x=0.0):
    """The shared rig: hip > torso > head and both arms (upper > fore > hand),
    hip > thighs > shins > feet. Arms and legs hang straight down in the setup."""
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": hip},
        {"name": "torso", "parent": "hip", "y": 0.04, "length": torso},
        {"name": "head", "parent": "torso", "x": 0.02, "y": torso + 0.02},
    ]
    for side, dx in (("Back", -0.04), ("Front", 0.05)):
        bones += [
            {"name": "arm" + side, "parent": "torso", "x": shoulder_x + dx, "y": torso - 0.08, "rotation": -90,
             "length": upper},
            {"name": "fore" + side, "parent": "arm" + side, "x": upper, "length": fore},
            {"name": "hand" + side, "parent": "fore" + side, "x": fore},
            {"name": "thigh" + side, "parent": "hip", "x": dx, "rotation": -90, "length": thigh},
            {"name": "shin" + side, "parent": "thigh" + side, "x": thigh, "length": shin},
            {"name": "foot" + side, "parent": "shin" + side, "x": shin + 0.02, "rotation": 90},
        ]
    return bones


BACK_SLOTS = ["armBack", "foreBack", "handBack", "thighBack", "shinBack", "footBack"]
FRONT_LEGS = ["thighFront", "shinFront", "footFront"]
FRONT_ARM = ["armFront", "foreFront", "handFront"]


def walk(cycle, swing=26, knee=40, arm=22, bob=0.05):
    """A stride: thighs swing against each other, the knee bends as the leg
    passes under the body, the arms swing against the legs."""
    def leg(phase):
        s = 1 if phase else -1
        return {
            "rotate": rot((0, swing * s), (cycle / 2, -swing * s), (cycle, swing * s)),
        }

    def knee_bend(phase):
        a, b = (0, -knee) if phase else (-knee, 0)
        return {"rotate": rot((0, -8), (cycle / 4, a - 8), (cycle / 2, -8), (cycle * 0.75, b - 8), (cycle, -8))}

    return {
        "thighFront": leg(True), "thighBack": leg(False),
        "shinFront": knee_bend(True), "shinBack": knee_bend(False),
        "armFront": {"rotate": rot((0, -arm), (cycle / 2, arm), (cycle, -arm))},
        "armBack": {"rotate": rot((0, arm), (cycle / 2, -arm), (cycle, arm))},
        "hip": {"translate": move((0, 0, 0), (cycle / 4, 0, bob), (cycle / 2, 0, 0), (cycle * 0.75, 0, bob),
                                  (cycle, 0, 0))},
    }


def breathe(duration=1.2, depth=0.025):
    return {
        "hip": {"translate": move((0, 0, 0), (duration / 2, 0, -depth), (duration, 0, 0))},
        "torso": {"rotate": rot((0, 0), (duration / 2, 2), (duration, 0))},
        "head": {"rotate": rot((0, 0), (duration / 2, -2), (duration, 0))},
    }


def fall_over(slots, duration=1.1, end_event="enddie", start_event=None, drop=0.9):
    anim = {"duration": duration, "bones": {
        "root": {"rotate": rot((0, 0), (0.45, 84), (0.65, 90), curve="outBounce"),
                 "translate": move((0, 0, 0), (0.45, -drop, 0.15), (0.65, -drop - 0.05, 0.12), curve="inQuad")},
        "head": {"rotate": rot((0, 0), (0.45, -24), (0.7, -14))},
        "armFront": {"rotate": rot((0, 0), (0.45, 60), (0.7, 80))},
        "armBack": {"rotate": rot((0, 0), (0.45, -40), (0.7, -30))},
        "thighFront": {"rotate": rot((0, 0), (0.45, 25), (0.7, 18))},
        "thighBack": {"rotate": rot((0, 0), (0.45, -20), (0.7, -10))},
    }, "slots": fade(slots, duration * 0.7, duration * 0.95), "events": [{"time": duration, "name": end_event}]}
    if start_event:
        anim["events"].insert(0, {"time": 0.02, "name": start_event})
    return anim


def flinch(duration=0.3, turn=14, extra=None):
    """A hit: the torso and head snap back and the hip gives a little; it
    keys no arm, so a blow being swung goes on through it."""
    bones = {"torso": {"rotate": rot((0, 0), (0.07, turn), (duration, 0), curve="outQuad")},
             "head": {"rotate": rot((0, 0), (0.07, turn * 0.8), (duration, 0), curve="outQuad")},
             "hip": {"translate": move((0, 0, 0), (0.07, -0.06, -0.03), (duration, 0, 0), curve="outQuad")}}
    bones.update(extra or {})
    return {"duration": duration, "bones": bones}


def leap(up):
    if up:
        return {"duration": 0.3, "bones": {
            "thighFront": {"rotate": rot((0, 40), (0.3, 50))}, "shinFront": {"rotate": rot((0, -70), (0.3, -60))},
            "thighBack": {"rotate": rot((0, -20), (0.3, -10))}, "shinBack": {"rotate": rot((0, -50), (0.3, -40))},
            "armFront": {"rotate": rot((0, 60), (0.3, 70))}, "armBack": {"rotate": rot((0, -40), (0.3, -50))}}}
    return {"duration": 0.3, "bones": {
        "thighFront": {"rotate": rot((0, 20), (0.3, 10))}, "shinFront": {"rotate": rot((0, -25), (0.3, -10))},
        "thighBack": {"rotate": rot((0, -10), (0.3, -5))}, "shinBack": {"rotate": rot((0, -20), (0.3, -10))},
        "armFront": {"rotate": rot((0, 100), (0.3, 120))}, "armBack": {"rotate": rot((0, 80), (0.3, 100))}}}


def humanoid_slots(order):
    return [{"name": n, "bone": n, "attachment": n} for n in order]


# =====================================================================
# The blade soldier
# =====================================================================
BLADE_LOOKS = {
    "blade": {"coat": "uniform", "plate": "armor", "band": "danger", "blade": "steelLight", "grip": "woodDark"},
    "bladeHard": {"coat": "steelDark", "plate": "fireOrange", "band": "alienGlow", "blade": "fireCore",
                  "grip": "gunMetal"},
}


def blade_skin(look):
    coat, plate = look["coat"], look["plate"]
    back = shade(coat, -0.2)
    return {
        "armBack": {"armBack": limb(0.32, 0.13, back)}, "foreBack": {"foreBack": limb(0.3, 0.12, back)},
        "handBack": {"handBack": att([circle(0, 0, 0.07, "skin")])},
        "thighBack": {"thighBack": limb(0.42, 0.17, back)}, "shinBack": {"shinBack": limb(0.4, 0.15, back)},
        "footBack": {"footBack": boot()},
        "torso": {"torso": att([
            box(-0.21, 0.0, 0.42, 0.64, coat, radius=0.1),
            poly([[-0.2, 0.6], [0.19, 0.6], [0.14, 0.2], [-0.16, 0.2]], plate),
            stroke([[-0.18, 0.58], [0.16, 0.24]], 0.05, "belt"),
            box(-0.22, -0.03, 0.44, 0.1, "belt", radius=0.02),
        ])},
        "head": {"head": att([
            circle(0.04, 0.17, 0.19, "skin"),
            poly([[-0.16, 0.22], [-0.12, 0.34], [0.04, 0.38], [0.2, 0.32], [0.23, 0.22]], "woodDark"),
            box(-0.17, 0.2, 0.42, 0.07, look["band"], flat=True, radius=0.03),
            poly([[-0.17, 0.24], [-0.32, 0.3], [-0.3, 0.18]], look["band"], flat=True),
            circle(0.14, 0.16, 0.03, "ink", flat=True, line=False),
            stroke([[0.1, 0.06], [0.2, 0.08]], 0.025, "ink"),
        ])},
        "thighFront": {"thighFront": limb(0.42, 0.18, coat)}, "shinFront": {"shinFront": limb(0.4, 0.16, coat)},
        "footFront": {"footFront": boot()},
        "armFront": {"armFront": limb(0.32, 0.14, coat)}, "foreFront": {"foreFront": limb(0.3, 0.13, coat)},
        "handFront": {"handFront": att([
            box(-0.04, -0.05, 0.2, 0.1, look["grip"], radius=0.03),
            poly([[0.14, -0.08], [0.2, 0.09], [0.82, 0.12], [0.95, 0.02], [0.78, -0.05]], look["blade"]),
            stroke([[0.24, 0.05], [0.8, 0.07]], 0.02, "white"),
            circle(0, 0, 0.075, "skin"),
        ])},
    }


def blade():
    bones = humanoid(0.92, 0.64, 0.32, 0.3, 0.42, 0.42)
    order = BACK_SLOTS + ["torso", "head"] + FRONT_LEGS + FRONT_ARM
    slots = humanoid_slots(order)
    anims = {"idle": {"duration": 1.2, "bones": dict(breathe(), **{
        "armFront": {"rotate": rot((0, 50), (0.6, 54), (1.2, 50))},
        "foreFront": {"rotate": rot((0, 40), (0.6, 44), (1.2, 40))}})}}
    anims["walk"] = {"duration": 0.6, "bones": walk(0.6)}
    anims["walk"]["bones"]["foreFront"] = {"rotate": rot((0, 45), (0.6, 45))}
    # The slash: the blade goes up behind the head (0.45 s of wind-up, the
    # sight to dodge by), comes down, and cuts only while it sweeps forwards.
    anims["attack"] = {"duration": 0.9, "bones": {
        "armFront": {"rotate": rot((0, 0), (0.45, 215, ), (0.55, 95), (0.75, 60), (0.9, 0), curve="inOutQuad")},
        "foreFront": {"rotate": rot((0, 20), (0.45, 40), (0.55, 0), (0.9, 20))},
        "torso": {"rotate": rot((0, 0), (0.45, 8), (0.55, -12), (0.75, -10), (0.9, 0))},
        "hip": {"translate": move((0, 0, 0), (0.45, -0.05, -0.04), (0.55, 0.12, -0.06), (0.9, 0, 0))},
        "thighFront": {"rotate": rot((0, 0), (0.45, 10), (0.55, 30), (0.9, 0))},
        "thighBack": {"rotate": rot((0, 0), (0.45, -10), (0.55, -25), (0.9, 0))},
    }, "events": [{"time": 0.5, "name": "attack"}, {"time": 0.75, "name": "endAttack"}]}
    anims["jump"] = leap(True)
    anims["hurt"] = flinch()
    anims["die"] = fall_over(order, start_event="startDie")
    write("enemies/blade.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle", "skin": "blade"},
        "colors": PALETTE, "bones": bones, "slots": slots,
        "skins": {name: blade_skin(look) for name, look in BLADE_LOOKS.items()},
        "events": {"attack": {}, "endAttack": {}, "startDie": {}, "enddie": {}},
        "animations": anims, "mix": {"default": 0.08}})


# =====================================================================
# The berserker
# =====================================================================
def berserker_skin():
    flesh, pants = "skin", "belt"
    spikes = lambda x, y: poly([[x - 0.12, y], [x - 0.06, y + 0.16], [x, y], [x + 0.06, y + 0.16], [x + 0.12, y]],
                               "steelLight")
    return {
        "armBack": {"armBack": limb(0.4, 0.22, shade(flesh, -0.2))},
        "foreBack": {"foreBack": limb(0.36, 0.2, shade(flesh, -0.2))},
        "handBack": {"handBack": att([circle(0, 0, 0.15, shade("gunMetal", 0.1))])},
        "thighBack": {"thighBack": limb(0.44, 0.26, shade(pants, -0.2))},
        "shinBack": {"shinBack": limb(0.4, 0.22, shade(pants, -0.2))},
        "footBack": {"footBack": boot(size=1.3)},
        "torso": {"torso": att([
            poly([[-0.3, 0.0], [0.3, 0.0], [0.42, 0.55], [0.34, 0.82], [-0.36, 0.82], [-0.42, 0.5]], flesh),
            stroke([[0.0, 0.7], [0.0, 0.3]], 0.025, shade(flesh, -0.35)),
            stroke([[-0.2, 0.5], [0.22, 0.5]], 0.025, shade(flesh, -0.35)),
            stroke([[-0.34, 0.78], [0.3, 0.12]], 0.07, "armor"),
            box(-0.32, -0.05, 0.64, 0.14, "armor", radius=0.03),
            circle(0.0, 0.02, 0.07, "coin", flat=True),
        ])},
        "head": {"head": att([
            ellipse(0.06, 0.14, 0.2, 0.18, flesh),
            poly([[-0.12, 0.26], [0.04, 0.34], [0.2, 0.27], [0.16, 0.2], [-0.1, 0.2]], "ink", flat=True),
            poly([[0.06, 0.16], [0.22, 0.12], [0.2, 0.19]], "fireYellow", flat=True, line=False),
            poly([[0.02, 0.04], [0.24, 0.02], [0.22, 0.08], [0.04, 0.1]], "white", flat=True),
        ])},
        "thighFront": {"thighFront": limb(0.44, 0.27, pants)}, "shinFront": {"shinFront": limb(0.4, 0.23, pants)},
        "footFront": {"footFront": boot(size=1.3)},
        "armFront": {"armFront": att([limb(0.4, 0.24, flesh)["shapes"][0], ellipse(0.02, 0, 0.2, 0.17, "steel"),
                                      spikes(0.02, 0.12)])},
        "foreFront": {"foreFront": limb(0.36, 0.22, flesh)},
        "handFront": {"handFront": att([circle(0, 0, 0.17, "gunMetal"),
                                        stroke([[-0.1, 0.08], [0.1, 0.08]], 0.03, "steelLight")])},
    }


def berserker():
    bones = humanoid(0.95, 0.82, 0.4, 0.36, 0.44, 0.44, shoulder_x=0.0)
    order = BACK_SLOTS + ["torso", "head"] + FRONT_LEGS + FRONT_ARM
    slots = humanoid_slots(order)
    anims = {"idle": {"duration": 1.4, "bones": dict(breathe(1.4, 0.04), **{
        "armFront": {"rotate": rot((0, 20), (0.7, 26), (1.4, 20))},
        "foreFront": {"rotate": rot((0, 30), (1.4, 30))}})}}
    anims["walk"] = {"duration": 0.8, "bones": walk(0.8, swing=20, knee=30, arm=16, bob=0.04)}
    # The rage: fists thrown up, a roar and a stamp; only at its end the charge begins.
    anims["angry"] = {"duration": 1.2, "bones": {
        "armFront": {"rotate": rot((0, 0), (0.25, 160), (0.5, 150), (0.75, 165), (1.0, 150), (1.2, 40))},
        "armBack": {"rotate": rot((0, 0), (0.25, 150), (0.5, 165), (0.75, 150), (1.0, 160), (1.2, 20))},
        "foreFront": {"rotate": rot((0, 0), (0.25, 40), (1.0, 40), (1.2, 20))},
        "foreBack": {"rotate": rot((0, 0), (0.25, 40), (1.0, 40), (1.2, 20))},
        "head": {"rotate": rot((0, 0), (0.25, 18), (1.0, 22), (1.2, 0))},
        "torso": {"rotate": rot((0, 0), (0.25, 8), (0.5, 10), (0.75, 6), (1.0, 10), (1.2, 0)),
                  "scale": scl((0, 1, 1), (0.25, 1.06, 1.06), (1.0, 1.08, 1.08), (1.2, 1, 1))},
        "hip": {"translate": move((0, 0, 0), (0.25, 0, 0.08), (0.4, 0, -0.06), (0.75, 0, -0.06), (0.9, 0, 0.04),
                                  (1.05, 0, -0.06), (1.2, 0, 0))},
    }, "events": [{"time": 1.2, "name": "endAngry"}]}
    run = walk(0.45, swing=34, knee=60, arm=30, bob=0.07)
    run["torso"] = {"rotate": rot((0, -16), (0.45, -16))}
    run["head"] = {"rotate": rot((0, 10), (0.45, 10))}
    anims["run"] = {"duration": 0.45, "bones": run}
    anims["jump"] = leap(True)
    anims["hurt"] = flinch(0.3, 8)  # a heavy body: it barely rocks
    anims["die"] = fall_over(order, 1.2, start_event="startdieBerseker", drop=1.0)
    write("enemies/berserker.json", {
        "skeleton": {"format": 1, "defaultAnimation": "walk"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": berserker_skin()},
        "events": {"endAngry": {}, "startdieBerseker": {}, "enddie": {}},
        "animations": anims, "mix": {"default": 0.1}})


# =====================================================================
# The feral girl
# =====================================================================
def feral_skin():
    flesh, rag, hair = "skin", "uniform", "woodDark"
    claw = lambda: att([circle(0, 0, 0.06, flesh)] + [
        poly([[0.02, dy - 0.02], [0.18, dy + 0.02], [0.04, dy + 0.03]], "fireCore", flat=True)
        for dy in (-0.04, 0.0, 0.04)])
    return {
        "armBack": {"armBack": limb(0.28, 0.1, shade(flesh, -0.2))},
        "foreBack": {"foreBack": limb(0.26, 0.09, shade(flesh, -0.2))},
        "handBack": {"handBack": claw()},
        "thighBack": {"thighBack": limb(0.38, 0.14, shade(flesh, -0.2))},
        "shinBack": {"shinBack": limb(0.38, 0.12, shade(flesh, -0.2))},
        "footBack": {"footBack": att([ellipse(0.06, -0.01, 0.12, 0.05, shade(flesh, -0.2))])},
        "hairBack": {"hairBack": att([poly([[0.0, 0.3], [-0.34, 0.16], [-0.46, -0.22], [-0.26, -0.08], [-0.3, -0.34],
                                            [-0.1, -0.1], [0.04, 0.1]], hair)])},
        "torso": {"torso": att([
            poly([[-0.15, 0.0], [0.15, 0.0], [0.17, 0.52], [-0.16, 0.52]], flesh),
            poly([[-0.17, 0.2], [0.18, 0.24], [0.18, 0.44], [-0.17, 0.4]], rag),
            poly([[-0.18, -0.04], [0.18, -0.04], [0.2, 0.12], [0.08, 0.06], [0.0, 0.14], [-0.1, 0.06],
                  [-0.2, 0.12]], rag),
        ])},
        "head": {"head": att([
            circle(0.04, 0.15, 0.16, flesh),
            poly([[-0.14, 0.14], [-0.1, 0.3], [0.06, 0.34], [0.2, 0.26], [0.22, 0.16], [0.12, 0.22], [0.0, 0.2]],
                 hair),
            poly([[0.09, 0.17], [0.17, 0.15], [0.16, 0.12]], "danger", flat=True, line=False),
            stroke([[0.1, 0.06], [0.18, 0.05]], 0.02, "ink"),
        ])},
        "thighFront": {"thighFront": limb(0.38, 0.15, flesh)}, "shinFront": {"shinFront": limb(0.38, 0.13, flesh)},
        "footFront": {"footFront": att([ellipse(0.06, -0.01, 0.12, 0.05, flesh)])},
        "armFront": {"armFront": limb(0.28, 0.11, flesh)}, "foreFront": {"foreFront": limb(0.26, 0.1, flesh)},
        "handFront": {"handFront": claw()},
    }


def feral():
    bones = humanoid(0.8, 0.52, 0.28, 0.26, 0.38, 0.38)
    bones.insert(4, {"name": "hairBack", "parent": "head", "x": 0.0, "y": 0.1})
    order = BACK_SLOTS + ["hairBack", "torso", "head"] + FRONT_LEGS + FRONT_ARM
    slots = humanoid_slots(order)
    # Dormant: crouched low on all fours, breathing slowly.
    crouch = {
        "hip": {"translate": move((0, 0, -0.36), (1.0, 0, -0.39), (2.0, 0, -0.36))},
        "torso": {"rotate": rot((0, -62), (1.0, -60), (2.0, -62))},
        "head": {"rotate": rot((0, 50), (1.0, 46), (2.0, 50))},
        "thighFront": {"rotate": rot((0, 75), (2.0, 75))}, "shinFront": {"rotate": rot((0, -120), (2.0, -120))},
        "thighBack": {"rotate": rot((0, 60), (2.0, 60))}, "shinBack": {"rotate": rot((0, -115), (2.0, -115))},
        "armFront": {"rotate": rot((0, 62), (2.0, 62))}, "armBack": {"rotate": rot((0, 50), (2.0, 50))},
    }
    anims = {"idle": {"duration": 2.0, "bones": crouch}}
    lope = walk(0.42, swing=34, knee=55, arm=40, bob=0.08)
    lope["torso"] = {"rotate": rot((0, -28), (0.21, -24), (0.42, -28))}
    lope["head"] = {"rotate": rot((0, 20), (0.42, 20))}
    lope["hip"]["translate"] = move((0, 0, -0.08), (0.1, 0, 0.0), (0.21, 0, -0.08), (0.31, 0, 0.0), (0.42, 0, -0.08))
    anims["walk"] = {"duration": 0.42, "bones": lope}
    # The claw: she rears back with both hands up (0.35 s), then rakes down.
    anims["attack"] = {"duration": 0.75, "bones": {
        "torso": {"rotate": rot((0, -20), (0.35, 14), (0.45, -30), (0.75, -20))},
        "armFront": {"rotate": rot((0, 30), (0.35, 200), (0.45, 80), (0.6, 40), (0.75, 30))},
        "armBack": {"rotate": rot((0, 20), (0.35, 180), (0.5, 70), (0.75, 20))},
        "foreFront": {"rotate": rot((0, 0), (0.35, 30), (0.45, -10), (0.75, 0))},
        "hip": {"translate": move((0, 0, -0.06), (0.35, -0.08, 0.02), (0.45, 0.18, -0.08), (0.75, 0, -0.06))},
        "head": {"rotate": rot((0, 10), (0.35, 20), (0.45, 0), (0.75, 10))},
    }, "events": [{"time": 0.42, "name": "attack"}, {"time": 0.62, "name": "endAttack"}]}
    anims["jump"] = leap(True)
    anims["hurt"] = flinch(0.28, 16, {"hairBack": {"rotate": rot((0, 0), (0.08, -20), (0.28, 0))}})
    anims["die"] = fall_over(order, 1.0, start_event="startdie", drop=0.75)
    write("enemies/feral.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": feral_skin()},
        "events": {"attack": {}, "endAttack": {}, "startdie": {}, "enddie": {}},
        "animations": anims, "mix": {"default": 0.1}})


# =====================================================================
# The reaper
# =====================================================================
def reaper_skin():
    robe, robe_dark = "gunMetal", shade("gunMetal", -0.35)
    return {
        "robeBack": {"robeBack": att([poly([[-0.3, 0.9], [0.2, 0.9], [0.3, 0.0], [0.1, 0.12], [-0.05, -0.02],
                                            [-0.2, 0.1], [-0.42, 0.0]], robe_dark)])},
        "armBack": {"armBack": limb(0.4, 0.16, robe_dark)},
        "handBack": {"handBack": att([circle(0, 0, 0.07, "steelLight")])},
        "body": {"body": att([
            poly([[-0.3, 0.2], [0.28, 0.2], [0.24, 0.9], [0.0, 1.0], [-0.26, 0.9]], robe),
            stroke([[-0.02, 0.96], [0.02, 0.24]], 0.03, robe_dark),
            box(-0.3, 0.42, 0.6, 0.07, "belt", flat=True, radius=0.02),
            circle(0.0, 0.45, 0.06, "alienGlow", flat=True),
        ])},
        "hood": {"hood": att([
            poly([[-0.26, -0.02], [-0.3, 0.22], [-0.14, 0.44], [0.12, 0.46], [0.28, 0.28], [0.3, 0.0]], robe),
            ellipse(0.08, 0.16, 0.15, 0.17, "ink", flat=True),
            ellipse(0.1, 0.14, 0.1, 0.12, "steelLight", flat=True),
            circle(0.06, 0.17, 0.035, "alienGlow", flat=True, line=False),
            circle(0.15, 0.17, 0.03, "alienGlow", flat=True, line=False),
            stroke([[0.05, 0.07], [0.15, 0.07]], 0.02, "ink"),
        ])},
        "armFront": {"armFront": limb(0.42, 0.17, robe)},
        "handFront": {"handFront": att([
            box(-0.05, -1.0, 0.09, 1.6, "woodDark", radius=0.04),
            poly([[-0.02, 0.58], [0.1, 0.66], [0.62, 0.5], [0.98, 0.12], [0.9, 0.1], [0.5, 0.38], [0.05, 0.5]],
                 "steelLight"),
            stroke([[0.12, 0.6], [0.55, 0.46]], 0.02, "white"),
            circle(0, 0, 0.08, "steelLight"),
        ])},
    }


def reaper():
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "y": 0.15},
        {"name": "robeBack", "parent": "body", "x": -0.05},
        {"name": "hood", "parent": "body", "x": 0.02, "y": 0.98},
        {"name": "armBack", "parent": "body", "x": -0.08, "y": 0.85, "rotation": -80, "length": 0.4},
        {"name": "handBack", "parent": "armBack", "x": 0.42},
        {"name": "armFront", "parent": "body", "x": 0.08, "y": 0.85, "rotation": -60, "length": 0.42},
        {"name": "handFront", "parent": "armFront", "x": 0.44, "rotation": 60},
    ]
    order = ["robeBack", "armBack", "handBack", "body", "hood", "armFront", "handFront"]
    slots = humanoid_slots(order)
    hover = lambda d, h: {"translate": move((0, 0, 0), (d / 2, 0, h), (d, 0, 0))}
    anims = {
        "idle": {"duration": 1.6, "bones": {"body": hover(1.6, 0.08),
                                            "robeBack": {"rotate": rot((0, 0), (0.8, 4), (1.6, 0))},
                                            "armFront": {"rotate": rot((0, 0), (0.8, 4), (1.6, 0))}}},
        "run": {"duration": 0.8, "bones": {"body": {"translate": move((0, 0, 0), (0.4, 0, 0.1), (0.8, 0, 0)),
                                                    "rotate": rot((0, -8), (0.4, -6), (0.8, -8))},
                                           "robeBack": {"rotate": rot((0, 10), (0.4, 16), (0.8, 10))},
                                           "armFront": {"rotate": rot((0, 10), (0.4, 14), (0.8, 10))}}},
        # The heavy blow: the scythe goes high over the hood for 0.7 s, then a
        # wide sweep down in front.
        "attack1": {"duration": 1.3, "bones": {
            "armFront": {"rotate": rot((0, 0), (0.7, 150), (0.85, -40), (1.05, -50), (1.3, 0), curve="inOutQuad")},
            "handFront": {"rotate": rot((0, 0), (0.7, 30), (0.85, -30), (1.3, 0))},
            "body": {"rotate": rot((0, 0), (0.7, 10), (0.85, -16), (1.3, 0)),
                     "translate": move((0, 0, 0), (0.7, -0.1, 0.2), (0.85, 0.3, 0), (1.3, 0, 0))},
            "hood": {"rotate": rot((0, 0), (0.7, 10), (0.85, -10), (1.3, 0))},
        }, "events": [{"time": 0.78, "name": "attack"}, {"time": 1.0, "name": "endAttack"},
                      {"time": 1.3, "name": "endSkill"}]},
        # The quick blow: a short draw back, then a forward slash.
        "attack2": {"duration": 0.85, "bones": {
            "armFront": {"rotate": rot((0, 0), (0.4, 80), (0.52, -40), (0.85, 0), curve="inOutQuad")},
            "body": {"rotate": rot((0, 0), (0.4, 6), (0.52, -10), (0.85, 0)),
                     "translate": move((0, 0, 0), (0.4, -0.08, 0), (0.52, 0.2, 0), (0.85, 0, 0))},
        }, "events": [{"time": 0.45, "name": "attack"}, {"time": 0.62, "name": "endAttack"},
                      {"time": 0.85, "name": "endSkill"}]},
        "hurt": {"duration": 0.3, "bones": {"body": {"rotate": rot((0, 0), (0.08, 10), (0.3, 0), curve="outQuad")}},
                 "events": [{"time": 0.3, "name": "hurt"}]},
        "freeze": {"duration": 0.5, "bones": {"body": hover(0.5, 0)}},
        "jumpUp": {"duration": 0.3, "bones": {"robeBack": {"rotate": rot((0, 20), (0.3, 24))},
                                              "armFront": {"rotate": rot((0, 30), (0.3, 35))}}},
        "jumpDown": {"duration": 0.3, "bones": {"robeBack": {"rotate": rot((0, -10), (0.3, -14))},
                                                "armFront": {"rotate": rot((0, 10), (0.3, 5))}}},
        "die": {"duration": 1.3, "bones": {
            "body": {"translate": move((0, 0, 0), (0.3, 0, 0.3), (1.0, 0, -0.2)),
                     "scale": scl((0, 1, 1), (0.3, 1.05, 1.1), (1.0, 1.2, 0.2), curve="inQuad")},
            "armFront": {"rotate": rot((0, 0), (0.4, 60), (1.0, 90))},
            "hood": {"rotate": rot((0, 0), (0.4, -20), (1.0, -40))},
        }, "slots": fade(order, 0.6, 1.2), "events": [{"time": 1.3, "name": "endDie"}]},
    }
    write("enemies/reaper.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": reaper_skin()},
        "events": {"attack": {}, "endAttack": {}, "endSkill": {}, "hurt": {}, "endDie": {}},
        "animations": anims, "mix": {"default": 0.08}})


def all_melee():
    blade()
    berserker()
    feral()
    reaper()
