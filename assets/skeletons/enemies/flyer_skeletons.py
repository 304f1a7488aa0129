"""The flying enemies' skeletons, written by make_skeletons.py:

  enemies/bat.json       the swooping bat (fly, flydown)
  enemies/flyworm.json   the winged worm that homes in on the player (fly)
  enemies/drone.json     the one-eyed drone (fly)
  enemies/gunship.json   the small weaving gunship (fly); its gun turns on its own object
  enemies/carrier.json   the weaving bomb carrier (fly); its bomb hangs on its own object

Every figure faces +x; its centre is at (0, 0).
"""
from make_skeletons import PALETTE, att, box, circle, ellipse, move, poly, rot, scl, shade, stroke, write


def flap(duration, up, down, body_bob=0.06, wings=("wingBack", "wingFront")):
    bones = {w: {"rotate": rot((0, up), (duration / 2, down), (duration, up), curve="inOutQuad")} for w in wings}
    bones["body"] = {"translate": move((0, 0, 0), (duration / 2, 0, body_bob), (duration, 0, 0))}
    return {"duration": duration, "bones": bones}


# =====================================================================
# The bat
# =====================================================================
def bat():
    wing = lambda color: att([poly([[0.0, 0.0], [0.25, 0.42], [0.55, 0.55], [0.62, 0.28], [0.78, 0.2],
                                    [0.68, 0.02], [0.5, 0.1], [0.34, -0.04], [0.18, 0.05]], color),
                              stroke([[0.05, 0.05], [0.55, 0.52]], 0.025, shade(color, -0.35)),
                              stroke([[0.1, 0.03], [0.76, 0.19]], 0.025, shade(color, -0.35))])
    skin = {
        "wingBack": {"wing": wing(shade("spiderShell", -0.3))},
        "body": {"body": att([ellipse(0, 0, 0.3, 0.22, "spiderShell"),
                              poly([[-0.28, -0.02], [-0.46, 0.06], [-0.38, -0.1]], "spiderShell")])},
        "head": {"head": att([circle(0, 0, 0.17, shade("spiderShell", 0.1)),
                              poly([[-0.1, 0.1], [-0.06, 0.3], [0.02, 0.12]], shade("spiderShell", 0.1)),
                              poly([[0.04, 0.12], [0.1, 0.3], [0.14, 0.1]], shade("spiderShell", 0.1)),
                              circle(0.07, 0.03, 0.045, "spiderEye", flat=True, line=False),
                              circle(0.14, 0.01, 0.035, "spiderEye", flat=True, line=False),
                              poly([[0.08, -0.1], [0.11, -0.18], [0.14, -0.09]], "white", flat=True)])},
        "wingFront": {"wing": wing("spiderShell")},
    }
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "head", "parent": "body", "x": 0.28, "y": 0.06},
             {"name": "wingBack", "parent": "body", "x": -0.02, "y": 0.08, "rotation": 100},
             {"name": "wingFront", "parent": "body", "x": 0.04, "y": 0.06, "rotation": 80}]
    slots = [{"name": n, "bone": n, "attachment": a} for n, a in
             (("wingBack", "wing"), ("body", "body"), ("head", "head"), ("wingFront", "wing"))]
    # The dive: wings folded back, head down — the sign that it is coming at you.
    dive = {"duration": 0.3, "bones": {
        "wingBack": {"rotate": rot((0, 40), (0.15, 30), (0.3, 40))},
        "wingFront": {"rotate": rot((0, 50), (0.15, 40), (0.3, 50))},
        "body": {"rotate": rot((0, -25), (0.3, -25))},
        "head": {"rotate": rot((0, -20), (0.3, -20))}}}
    write("enemies/bat.json", {
        "skeleton": {"format": 1, "defaultAnimation": "fly"}, "colors": PALETTE, "bones": bones, "slots": slots,
        "skins": {"default": skin}, "animations": {"fly": flap(0.32, -10, -120), "flydown": dive},
        "mix": {"default": 0.1}})


# =====================================================================
# The winged worm
# =====================================================================
def flyworm():
    seg = lambda r, color: att([circle(0, 0, r, color), circle(-r * 0.2, r * 0.35, r * 0.3,
                                                               shade(color, 0.3), flat=True, line=False)])
    wing = lambda color: att([ellipse(0.22, 0.1, 0.28, 0.12, color),
                              stroke([[0.0, 0.0], [0.42, 0.14]], 0.02, shade(color, -0.3))])
    skin = {
        "wingBack": {"wing": wing(shade("alienGlow", -0.35))},
        "tail2": {"seg": seg(0.12, shade("alienSkin", -0.15))},
        "tail1": {"seg": seg(0.16, shade("alienSkin", -0.05))},
        "body": {"seg": seg(0.21, "alienSkin")},
        "head": {"head": att([circle(0, 0, 0.22, "alienSkin"),
                              circle(0.12, 0.06, 0.06, "alienGlow", flat=True, line=False),
                              poly([[0.16, -0.06], [0.34, -0.1], [0.18, -0.14]], "fireCore", flat=True),
                              poly([[0.14, -0.12], [0.3, -0.2], [0.12, -0.18]], "fireCore", flat=True)])},
        "wingFront": {"wing": wing(shade("alienGlow", -0.15))},
    }
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "head", "parent": "body", "x": 0.3, "y": 0.05},
             {"name": "tail1", "parent": "body", "x": -0.3, "y": -0.04},
             {"name": "tail2", "parent": "tail1", "x": -0.24, "y": -0.04},
             {"name": "wingBack", "parent": "body", "x": -0.05, "y": 0.15, "rotation": 110},
             {"name": "wingFront", "parent": "body", "x": 0.05, "y": 0.15, "rotation": 70}]
    slots = [{"name": n, "bone": n, "attachment": a} for n, a in
             (("wingBack", "wing"), ("tail2", "seg"), ("tail1", "seg"), ("body", "seg"), ("head", "head"),
              ("wingFront", "wing"))]
    fly = flap(0.2, 15, -35, 0.04)
    fly["bones"]["tail1"] = {"translate": move((0, 0, 0.04), (0.1, 0, -0.04), (0.2, 0, 0.04))}
    fly["bones"]["tail2"] = {"translate": move((0, 0, -0.05), (0.1, 0, 0.05), (0.2, 0, -0.05))}
    write("enemies/flyworm.json", {
        "skeleton": {"format": 1, "defaultAnimation": "fly"}, "colors": PALETTE, "bones": bones, "slots": slots,
        "skins": {"default": skin}, "animations": {"fly": fly}, "mix": {"default": 0.1}})


# =====================================================================
# The one-eyed drone
# =====================================================================
def drone():
    skin = {
        "rotor": {"rotor": att([ellipse(0, 0, 0.42, 0.05, "steelLight", flat=True),
                                circle(0, 0, 0.05, "gunMetal", flat=True)])},
        "mast": {"mast": att([box(-0.04, 0.0, 0.08, 0.22, "steelDark", flat=True)])},
        "body": {"body": att([
            circle(0, 0, 0.4, "steel"),
            poly([[-0.36, -0.1], [-0.4, 0.08], [-0.2, 0.34], [0.0, 0.26], [-0.14, -0.02]], "armor"),
            box(-0.3, -0.4, 0.6, 0.1, "steelDark", radius=0.04),
            stroke([[-0.2, -0.3], [-0.3, -0.5]], 0.05, "steelDark"), stroke([[0.2, -0.3], [0.3, -0.5]], 0.05,
                                                                             "steelDark"),
        ])},
        "eye": {"eye": att([circle(0, 0, 0.2, "gunMetal"), circle(0.02, 0, 0.13, "spiderEye", flat=True),
                            circle(0.06, 0.05, 0.04, "fireCore", flat=True, line=False)])},
    }
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "mast", "parent": "body", "y": 0.36}, {"name": "rotor", "parent": "mast", "y": 0.24},
             {"name": "eye", "parent": "body", "x": 0.14, "y": -0.02}]
    slots = [{"name": n, "bone": n, "attachment": n} for n in ("mast", "rotor", "body", "eye")]
    fly = {"duration": 0.6, "bones": {
        "rotor": {"scale": scl((0, 1, 1), (0.05, 0.2, 1), (0.1, 1, 1), (0.15, 0.2, 1), (0.2, 1, 1), (0.25, 0.2, 1),
                               (0.3, 1, 1), (0.35, 0.2, 1), (0.4, 1, 1), (0.45, 0.2, 1), (0.5, 1, 1),
                               (0.55, 0.2, 1), (0.6, 1, 1), curve="linear")},
        "body": {"translate": move((0, 0, 0), (0.3, 0, 0.05), (0.6, 0, 0)),
                 "rotate": rot((0, -3), (0.3, 3), (0.6, -3))}}}
    write("enemies/drone.json", {
        "skeleton": {"format": 1, "defaultAnimation": "fly"}, "colors": PALETTE, "bones": bones, "slots": slots,
        "skins": {"default": skin}, "animations": {"fly": fly}, "mix": {"default": 0.1}})


# =====================================================================
# The weaving gunship and the bomb carrier
# =====================================================================
def hull(plate, length=1.0):
    L = length
    return att([
        poly([[-0.6 * L, 0.05], [-0.4 * L, 0.25], [0.3 * L, 0.25], [0.62 * L, 0.05], [0.45 * L, -0.18],
              [-0.45 * L, -0.18]], "steel"),
        poly([[0.05 * L, 0.25], [0.2 * L, 0.42], [0.42 * L, 0.4], [0.5 * L, 0.14]], "gem"),
        poly([[-0.5 * L, -0.02], [0.4 * L, -0.02], [0.3 * L, -0.16], [-0.4 * L, -0.16]], plate),
        stroke([[-0.3 * L, 0.12], [0.1 * L, 0.12]], 0.03, "steelDark"),
        circle(-0.52 * L, 0.04, 0.07, "danger", flat=True),
    ])


def flame():
    return att([poly([[0.0, 0.06], [-0.3, 0.0], [0.0, -0.06]], "fireOrange", flat=True, line=False),
                poly([[0.0, 0.03], [-0.16, 0.0], [0.0, -0.03]], "fireCore", flat=True, line=False)])


def weaver(name, plate):
    skin = {"flame": {"flame": flame()}, "body": {"body": hull(plate)},
            "rotor": {"rotor": att([ellipse(0, 0, 0.5, 0.05, "steelLight", flat=True),
                                    circle(0, 0, 0.06, "gunMetal", flat=True)])}}
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "flame", "parent": "body", "x": -0.6, "y": 0.05},
             {"name": "rotor", "parent": "body", "x": -0.05, "y": 0.34}]
    slots = [{"name": n, "bone": n, "attachment": n} for n in ("flame", "body", "rotor")]
    fly = {"duration": 0.4, "bones": {
        "flame": {"scale": scl((0, 1, 1), (0.1, 1.4, 0.8), (0.2, 0.9, 1.1), (0.3, 1.3, 0.9), (0.4, 1, 1))},
        "rotor": {"scale": scl((0, 1, 1), (0.1, 0.2, 1), (0.2, 1, 1), (0.3, 0.2, 1), (0.4, 1, 1), curve="linear")},
        "body": {"rotate": rot((0, -2), (0.2, 2), (0.4, -2))}}}
    write("enemies/%s.json" % name, {
        "skeleton": {"format": 1, "defaultAnimation": "fly"}, "colors": PALETTE, "bones": bones, "slots": slots,
        "skins": {"default": skin}, "animations": {"fly": fly}, "mix": {"default": 0.1}})


def all_flyers():
    bat()
    flyworm()
    drone()
    weaver("gunship", "armor")
    weaver("carrier", "woodDark")
