"""The heavy enemies' skeletons, written by make_skeletons.py:

  enemies/bomber.json    the shielded bomber; skins bomber, bomberHard

Every figure faces +x with its feet at 0. Rotation keys add to the setup pose.
A throw winds up first (the arm goes back over the head) so the player sees
the bomb coming; the shield swings aside only when the bomb leaves the hand.
"""
from make_skeletons import PALETTE, att, box, circle, ellipse, fade, move, poly, rot, shade, stroke, write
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


def all_heavy():
    bomber()
