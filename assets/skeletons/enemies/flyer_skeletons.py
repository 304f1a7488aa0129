"""The flying enemies' skeletons, written by make_skeletons.py:

  enemies/bat.json       the swooping bat (fly, flydown, attack: it rears before the dive)
  enemies/flyworm.json   the winged worm that homes in on the player (fly, attack: jaws agape)
  enemies/drone.json     the one-eyed drone (fly, attack: the eye charges before a volley)
  enemies/gunship.json   the small weaving gunship (fly, attack: its rocket pod opens); its
                         gun turns on its own object
  enemies/carrier.json   the weaving bomb carrier (fly, attack: the clamps of its bay spread);
                         its bomb hangs on its own object

Each also has hurt (a short recoil, played over whatever it does) and die (the
wreck tumbling down and fading, played by the figure left behind when the
flyer itself is gone). An attack plays on its own track over fly: it keys the
body and the parts that give the attack away, so a player reads it coming.

Every figure faces +x; its centre is at (0, 0).
"""
from make_skeletons import PALETTE, att, box, circle, ellipse, fade, move, poly, rot, scl, shade, stroke, write


def flap(duration, up, down, body_bob=0.06, wings=("wingBack", "wingFront")):
    bones = {w: {"rotate": rot((0, up), (duration / 2, down), (duration, up), curve="inOutQuad")} for w in wings}
    bones["body"] = {"translate": move((0, 0, 0), (duration / 2, 0, body_bob), (duration, 0, 0))}
    return {"duration": duration, "bones": bones}


def recoil(duration=0.25, turn=14, back=-0.08, extra=None):
    """A hit: the body is knocked back and up, and settles."""
    bones = {"body": {"rotate": rot((0, 0), (0.06, turn), (duration, 0), curve="outQuad"),
                      "translate": move((0, 0, 0), (0.06, back, 0.04), (duration, 0, 0), curve="outQuad")}}
    bones.update(extra or {})
    return {"duration": duration, "bones": bones}


def tumble(slots, duration=1.0, spin=-220, extra=None, hide=()):
    """The wreck: it turns over as it falls (the fall itself is the wreck's
    own motion) and fades out in its second half."""
    bones = {"root": {"rotate": rot((0, 0), (duration, spin), curve="inQuad")}}
    bones.update(extra or {})
    anim = {"duration": duration, "bones": bones, "slots": fade(slots, duration * 0.5, duration)}
    for slot in hide:
        anim["slots"].setdefault(slot, {})["attachment"] = [{"time": 0, "name": None}]
    return anim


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
        # The eyes flare while it rears and dives.
        "glare": {"glare": att([circle(0.07, 0.03, 0.075, "fireYellow", flat=True, line=False),
                                circle(0.14, 0.01, 0.06, "fireYellow", flat=True, line=False),
                                circle(0.07, 0.03, 0.035, "white", flat=True, line=False),
                                circle(0.14, 0.01, 0.03, "white", flat=True, line=False)])},
        "wingFront": {"wing": wing("spiderShell")},
    }
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "head", "parent": "body", "x": 0.28, "y": 0.06},
             {"name": "wingBack", "parent": "body", "x": -0.02, "y": 0.08, "rotation": 100},
             {"name": "wingFront", "parent": "body", "x": 0.04, "y": 0.06, "rotation": 80}]
    slots = [{"name": n, "bone": n, "attachment": a} for n, a in
             (("wingBack", "wing"), ("body", "body"), ("head", "head"), ("wingFront", "wing"))]
    slots.insert(3, {"name": "glare", "bone": "head"})
    # The dive: wings folded back, head down — the sign that it is coming at you.
    dive = {"duration": 0.3, "bones": {
        "wingBack": {"rotate": rot((0, 40), (0.15, 30), (0.3, 40))},
        "wingFront": {"rotate": rot((0, 50), (0.15, 40), (0.3, 50))},
        "body": {"rotate": rot((0, -25), (0.3, -25))},
        "head": {"rotate": rot((0, -20), (0.3, -20))}},
        "slots": {"glare": {"attachment": [{"time": 0, "name": "glare"}]}}}
    # The rear before the dive: it pulls up, throws its wings high and its
    # eyes flare; it holds the pose, trembling, until the dive begins.
    rear = {"duration": 0.4, "bones": {
        "body": {"rotate": rot((0, 0), (0.2, 32), (0.3, 28), (0.4, 32)),
                 "translate": move((0, 0, 0), (0.2, -0.04, 0.14), (0.4, -0.04, 0.14))},
        "head": {"rotate": rot((0, 0), (0.2, 22), (0.4, 22))},
        "wingBack": {"rotate": rot((0, 0), (0.2, 25), (0.3, 15), (0.4, 25))},
        "wingFront": {"rotate": rot((0, 0), (0.2, 35), (0.3, 25), (0.4, 35))}},
        "slots": {"glare": {"attachment": [{"time": 0.1, "name": "glare"}]}}}
    hurt = recoil(extra={"wingBack": {"rotate": rot((0, 0), (0.06, 30), (0.25, 0))},
                         "wingFront": {"rotate": rot((0, 0), (0.06, 40), (0.25, 0))}})
    die = tumble([x["name"] for x in slots], 1.0, -260, {
        "wingBack": {"rotate": rot((0, 0), (0.3, -150), (1.0, -150))},
        "wingFront": {"rotate": rot((0, 0), (0.3, -140), (1.0, -140))},
        "head": {"rotate": rot((0, 0), (0.3, -30), (1.0, -30))}})
    write("enemies/bat.json", {
        "skeleton": {"format": 1, "defaultAnimation": "fly"}, "colors": PALETTE, "bones": bones, "slots": slots,
        "skins": {"default": skin},
        "animations": {"fly": flap(0.32, -10, -120), "flydown": dive, "attack": rear, "hurt": hurt, "die": die},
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
                              poly([[0.16, -0.06], [0.34, -0.1], [0.18, -0.14]], "fireCore", flat=True)])},
        # The lower jaw with its fang: shut in flight, agape as it closes in.
        "jaw": {"jaw": att([poly([[-0.06, 0.02], [0.22, -0.02], [0.2, -0.08], [-0.02, -0.1]], "alienSkin"),
                            poly([[0.04, -0.04], [0.2, -0.12], [0.02, -0.1]], "fireCore", flat=True)])},
        "wingFront": {"wing": wing(shade("alienGlow", -0.15))},
    }
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "head", "parent": "body", "x": 0.3, "y": 0.05},
             {"name": "tail1", "parent": "body", "x": -0.3, "y": -0.04},
             {"name": "tail2", "parent": "tail1", "x": -0.24, "y": -0.04},
             {"name": "jaw", "parent": "head", "x": 0.1, "y": -0.1},
             {"name": "wingBack", "parent": "body", "x": -0.05, "y": 0.15, "rotation": 110},
             {"name": "wingFront", "parent": "body", "x": 0.05, "y": 0.15, "rotation": 70}]
    slots = [{"name": n, "bone": n, "attachment": a} for n, a in
             (("wingBack", "wing"), ("tail2", "seg"), ("tail1", "seg"), ("body", "seg"), ("jaw", "jaw"),
              ("head", "head"), ("wingFront", "wing"))]
    fly = flap(0.2, 15, -35, 0.04)
    fly["bones"]["tail1"] = {"translate": move((0, 0, 0.04), (0.1, 0, -0.04), (0.2, 0, 0.04))}
    fly["bones"]["tail2"] = {"translate": move((0, 0, -0.05), (0.1, 0, 0.05), (0.2, 0, -0.05))}
    # Closing in: the head rears and snaps with the jaw thrown wide, the wings
    # beat harder; it loops for as long as the player is near.
    bite = {"duration": 0.36, "bones": {
        "head": {"rotate": rot((0, 18), (0.18, 28), (0.26, -6), (0.36, 18))},
        "jaw": {"rotate": rot((0, -45), (0.18, -55), (0.26, -8), (0.36, -45))},
        "wingBack": {"rotate": rot((0, 25), (0.18, -45), (0.36, 25))},
        "wingFront": {"rotate": rot((0, 25), (0.18, -45), (0.36, 25))},
        "tail1": {"rotate": rot((0, 12), (0.18, -12), (0.36, 12))}}}
    hurt = recoil(extra={"tail1": {"rotate": rot((0, 0), (0.08, 30), (0.25, 0))},
                         "tail2": {"rotate": rot((0, 0), (0.1, 40), (0.25, 0))}})
    die = tumble([x["name"] for x in slots], 1.0, 200, {
        "tail1": {"rotate": rot((0, 0), (0.4, 55), (1.0, 60))},
        "tail2": {"rotate": rot((0, 0), (0.4, 70), (1.0, 80))},
        "jaw": {"rotate": rot((0, 0), (0.3, -40), (1.0, -40))},
        "wingBack": {"rotate": rot((0, 0), (0.3, -80), (1.0, -80))},
        "wingFront": {"rotate": rot((0, 0), (0.3, -70), (1.0, -70))}})
    write("enemies/flyworm.json", {
        "skeleton": {"format": 1, "defaultAnimation": "fly"}, "colors": PALETTE, "bones": bones, "slots": slots,
        "skins": {"default": skin}, "animations": {"fly": fly, "attack": bite, "hurt": hurt, "die": die},
        "mix": {"default": 0.1}})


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
        # The charge: a hot ring that swells over the eye until the volley leaves.
        "charge": {"charge": att([circle(0, 0, 0.2, "#ff4d4d80", flat=True, line=False),
                                  circle(0, 0, 0.13, "fireYellow", flat=True, line=False),
                                  circle(0, 0, 0.07, "white", flat=True, line=False)])},
    }
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "mast", "parent": "body", "y": 0.36}, {"name": "rotor", "parent": "mast", "y": 0.24},
             {"name": "eye", "parent": "body", "x": 0.14, "y": -0.02},
             {"name": "charge", "parent": "eye", "x": 0.02}]
    slots = [{"name": n, "bone": n, "attachment": n} for n in ("mast", "rotor", "body", "eye")]
    slots.append({"name": "charge", "bone": "charge"})
    fly = {"duration": 0.6, "bones": {
        "rotor": {"scale": scl((0, 1, 1), (0.05, 0.2, 1), (0.1, 1, 1), (0.15, 0.2, 1), (0.2, 1, 1), (0.25, 0.2, 1),
                               (0.3, 1, 1), (0.35, 0.2, 1), (0.4, 1, 1), (0.45, 0.2, 1), (0.5, 1, 1),
                               (0.55, 0.2, 1), (0.6, 1, 1), curve="linear")},
        "body": {"translate": move((0, 0, 0), (0.3, 0, 0.05), (0.6, 0, 0)),
                 "rotate": rot((0, -3), (0.3, 3), (0.6, -3))}}}
    # The eye charges for 0.6 s (the ring swells and the drone leans back),
    # the volley leaves at 0.6 and the drone kicks with it.
    charge = {"duration": 0.8, "bones": {
        "charge": {"scale": scl((0, 0.3, 0.3), (0.5, 1.2, 1.2), (0.56, 1.0, 1.0), (0.6, 1.5, 1.5),
                                (0.7, 0.4, 0.4), curve="inQuad")},
        "eye": {"scale": scl((0, 1, 1), (0.6, 1.15, 1.15), (0.8, 1, 1))},
        "body": {"rotate": rot((0, 0), (0.6, 8), (0.66, -10), (0.8, 0)),
                 "translate": move((0, 0, 0), (0.6, 0, 0.05), (0.66, 0, 0.1), (0.8, 0, 0))}},
        "slots": {"charge": {"attachment": [{"time": 0, "name": "charge"}, {"time": 0.7, "name": None}]}}}
    hurt = recoil(extra={"eye": {"scale": scl((0, 1, 1), (0.05, 0.7, 0.7), (0.25, 1, 1))}})
    die = tumble([x["name"] for x in slots], 1.0, -140, {
        "rotor": {"scale": scl((0, 1, 1), (0.1, 0.6, 1), (1.0, 0.6, 1))},
        "mast": {"rotate": rot((0, 0), (0.3, 25), (1.0, 30))},
        "eye": {"scale": scl((0, 1, 1), (0.2, 0.6, 0.6), (1.0, 0.5, 0.5))}})
    write("enemies/drone.json", {
        "skeleton": {"format": 1, "defaultAnimation": "fly"}, "colors": PALETTE, "bones": bones, "slots": slots,
        "skins": {"default": skin}, "animations": {"fly": fly, "attack": charge, "hurt": hurt, "die": die},
        "mix": {"default": 0.1}})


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


def lamp():
    return att([circle(0, 0, 0.1, "#ff4d4d80", flat=True, line=False), circle(0, 0, 0.05, "danger", flat=True)])


def blink(*times):
    """A warning lamp: on at every time given, off halfway to the next."""
    keys = []
    for a, b in zip(times, times[1:] + (times[-1] + 0.12,)):
        keys += [{"time": a, "name": "lamp"}, {"time": (a + b) / 2, "name": None}]
    return keys


def weaver(name, plate, parts):
    """The weaving hull with a rotor and an exhaust flame; `parts` adds what
    the kind carries under it (its bones, skin, slots and animations)."""
    skin = {"flame": {"flame": flame()}, "body": {"body": hull(plate)},
            "rotor": {"rotor": att([ellipse(0, 0, 0.5, 0.05, "steelLight", flat=True),
                                    circle(0, 0, 0.06, "gunMetal", flat=True)])},
            "lamp": {"lamp": lamp()}}
    skin.update(parts["skin"])
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "flame", "parent": "body", "x": -0.6, "y": 0.05},
             {"name": "rotor", "parent": "body", "x": -0.05, "y": 0.34},
             {"name": "lamp", "parent": "body", "x": 0.44, "y": 0.04}] + parts["bones"]
    slots = ([{"name": "flame", "bone": "flame", "attachment": "flame"}] + parts["under"] +
             [{"name": n, "bone": n, "attachment": n} for n in ("body", "rotor")] +
             [{"name": "lamp", "bone": "lamp"}])
    fly = {"duration": 0.4, "bones": {
        "flame": {"scale": scl((0, 1, 1), (0.1, 1.4, 0.8), (0.2, 0.9, 1.1), (0.3, 1.3, 0.9), (0.4, 1, 1))},
        "rotor": {"scale": scl((0, 1, 1), (0.1, 0.2, 1), (0.2, 1, 1), (0.3, 0.2, 1), (0.4, 1, 1), curve="linear")},
        "body": {"rotate": rot((0, -2), (0.2, 2), (0.4, -2))}}}
    names = [x["name"] for x in slots]
    die = tumble(names, 1.0, -120, {"rotor": {"scale": scl((0, 1, 1), (0.1, 0.5, 1), (1.0, 0.5, 1))}},
                 hide=("flame", "lamp"))
    anims = {"fly": fly, "attack": parts["attack"], "hurt": recoil(turn=8, back=-0.06), "die": die}
    write("enemies/%s.json" % name, {
        "skeleton": {"format": 1, "defaultAnimation": "fly"}, "colors": PALETTE, "bones": bones, "slots": slots,
        "skins": {"default": skin}, "animations": anims, "mix": {"default": 0.1}})


def gunship_parts():
    """A rocket pod under the nose: its hatch swings open, the noses of the
    rockets slide out and the lamp blinks for half a second; the rocket
    leaves at 0.5 s, then the pod shuts again."""
    skin = {
        "pod": {"pod": att([box(-0.2, -0.08, 0.36, 0.16, "steelDark", radius=0.04),
                            stroke([[-0.16, 0.0], [0.1, 0.0]], 0.025, "gunMetal")])},
        "rockets": {"rockets": att([circle(0.12, 0.0, 0.11, "#ffd23f80", flat=True, line=False),
                                    poly([[0.02, 0.075], [0.36, 0.05], [0.02, 0.015]], "danger"),
                                    poly([[0.02, -0.015], [0.36, -0.05], [0.02, -0.075]], "danger"),
                                    circle(0.06, 0.0, 0.045, "fireCore", flat=True, line=False)])},
        "hatch": {"hatch": att([box(-0.035, -0.17, 0.07, 0.19, "armor", radius=0.02),
                                stroke([[0.0, -0.14], [0.0, -0.02]], 0.02, "danger")])},
    }
    bones = [{"name": "pod", "parent": "body", "x": 0.2, "y": -0.24},
             {"name": "rockets", "parent": "pod"},
             {"name": "hatch", "parent": "pod", "x": 0.17, "y": 0.075}]
    under = [{"name": "pod", "bone": "pod", "attachment": "pod"}, {"name": "rockets", "bone": "rockets"},
             {"name": "hatch", "bone": "hatch", "attachment": "hatch"}]
    attack = {"duration": 0.8, "bones": {
        "hatch": {"rotate": rot((0, 0), (0.22, 115), (0.3, 105), (0.6, 110), (0.8, 0), curve="outQuad")},
        "rockets": {"translate": move((0, 0, 0), (0.2, 0, 0), (0.4, 0.12, 0), (0.5, 0.12, 0), (0.52, -0.02, 0),
                                      (0.65, 0, 0))},
        "body": {"rotate": rot((0, 0), (0.45, -4), (0.5, -4), (0.56, 6), (0.8, 0))}},
        "slots": {"rockets": {"attachment": [{"time": 0.12, "name": "rockets"}, {"time": 0.62, "name": None}]},
                  "lamp": {"attachment": blink(0.0, 0.16, 0.28, 0.38, 0.46)}}}
    return {"skin": skin, "bones": bones, "under": under, "attack": attack}


def carrier_parts():
    """The bomb bay under the belly with two clamps that hold the bomb (the
    bomb hangs at (0, -0.45) on its own object): nearing the player the clamps
    spread and tremble and the lamp blinks; the pose holds until the bomb is
    let go."""
    clamp = lambda s: att([poly([[-0.03 * s, 0.0], [0.03 * s, 0.0], [0.035 * s, -0.19], [-0.03 * s, -0.27],
                                 [-0.07 * s, -0.24], [-0.025 * s, -0.2]], "steelLight")])
    skin = {
        "bay": {"bay": att([box(-0.26, -0.1, 0.52, 0.14, "gunMetal", radius=0.03),
                            stroke([[-0.2, -0.04], [0.2, -0.04]], 0.025, "danger")])},
        "clampBack": {"clampBack": clamp(-1)},
        "clampFront": {"clampFront": clamp(1)},
    }
    bones = [{"name": "bay", "parent": "body", "y": -0.16},
             {"name": "clampBack", "parent": "bay", "x": -0.18, "y": -0.06},
             {"name": "clampFront", "parent": "bay", "x": 0.18, "y": -0.06}]
    under = [{"name": n, "bone": n, "attachment": n} for n in ("clampBack", "clampFront", "bay")]
    attack = {"duration": 0.6, "bones": {
        "clampBack": {"rotate": rot((0, 0), (0.3, -38), (0.4, -32), (0.5, -38), (0.6, -34))},
        "clampFront": {"rotate": rot((0, 0), (0.3, 38), (0.4, 32), (0.5, 38), (0.6, 34))},
        "body": {"rotate": rot((0, 0), (0.3, 3), (0.6, 3))}},
        "slots": {"lamp": {"attachment": blink(0.0, 0.12, 0.24, 0.36, 0.48)}}}
    return {"skin": skin, "bones": bones, "under": under, "attack": attack}


def all_flyers():
    bat()
    flyworm()
    drone()
    weaver("gunship", "armor", gunship_parts())
    weaver("carrier", "woodDark", carrier_parts())
