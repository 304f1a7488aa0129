#!/usr/bin/env python3
"""Writes assets/skeletons/howler/howler.json, the hell howler: the beast that
chases the player through the desert. It is the largest figure of the game, a
long, low four-legged hound of charred hide with molten cracks, a crest of
flames down its back, bone horns and a heavy jaw that glows when it charges.

    python3 tools/skeletons/howler_skeleton.py

It faces +x; the origin is at its front paws, the body reaching about 6.6 back
and the head 2.4 ahead of them, the crest about 4.6 high. Animations and the
events the boss listens to:

  walk        a loping run; shakeMoveRight / shakeMoveLeft at the front footfalls
  idle        breathing
  intro       rears up and roars; startheathBarEvent, endIntro
  jumpAttack  crouches, leaps forward and smashes down; shakeJumpAttack,
              effectSmash at the landing, endSkillJumpAttack
  shotFive    lowers its head and spits five fireballs; eventshotFive x5, endShotFive
  laser       throws its head back, charges and breathes a beam; effectLaze (the
              sight shows), startLazeBean (the beam hurts), endLazeBean
  die         staggers, bursts and collapses; startdie, expDieEvent, enddie

The colours are the game's palette plus the beast's own hide and glow.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "skeletons",
                                "enemies"))
from make_skeletons import PALETTE, att, box, circle, ellipse, move, poly, rot, scl, stroke, write  # noqa: E402

# The beast's own colours join the palette for this run (shading looks names up there).
COLORS = PALETTE
COLORS.update({
    "hide": "#5a2228",       # charred red hide
    "hideDark": "#35141b",   # the far side and the belly
    "crack": "#ff7a1f",      # molten cracks
    "horn": "#e6dcc2",       # bone
    "hornDark": "#b3a684",
    "maw": "#2a0b0f",        # inside the mouth
    "eye": "#ffe14d",
})

BODY = (-2.9, 2.75)      # the torso's centre from the front paws
CHEST = (2.25, 0.2)      # front shoulder from the torso's centre
HIPS = (-2.55, 0.15)     # hind hip from the torso's centre
STRIDE = 0.8             # one cycle of the run


def limb(length, width, color, taper=0.75):
    """A leg segment along +x from its joint, thick at the joint."""
    w0, w1 = width / 2, width * taper / 2
    return att([poly([[-w0 * 0.6, w0], [length, w1], [length + w1, 0], [length, -w1], [-w0 * 0.6, -w0],
                      [-w0, 0]], color)])


def paw(color):
    return att([poly([[-0.35, 0.0], [-0.3, 0.28], [0.2, 0.32], [0.5, 0.12], [0.62, -0.02], [-0.35, -0.06]], color),
                poly([[0.42, 0.02], [0.72, -0.06], [0.46, -0.1]], "horn"),
                poly([[0.22, 0.0], [0.5, -0.08], [0.26, -0.11]], "horn")])


def skin():
    near, far = "hide", "hideDark"
    return {
        "tail3": {"tail3": att([poly([[0, 0.12], [0.9, 0.05], [1.3, 0.0], [0.9, -0.05], [0, -0.12]], far),
                                poly([[0.8, 0.0], [1.15, 0.3], [1.55, 0.05], [1.2, -0.25]], "fireOrange", line=False),
                                poly([[0.95, 0.0], [1.2, 0.16], [1.42, 0.03], [1.2, -0.1]], "fireYellow", line=False)])},
        "tail2": {"tail2": limb(1.0, 0.36, far)},
        "tail1": {"tail1": limb(1.1, 0.55, near)},
        "legBackFar": {"legBackFar": limb(1.5, 0.95, far)},
        "shinBackFar": {"shinBackFar": limb(1.25, 0.55, far)},
        "pawBackFar": {"pawBackFar": paw(far)},
        "legFrontFar": {"legFrontFar": limb(1.45, 0.85, far)},
        "shinFrontFar": {"shinFrontFar": limb(1.35, 0.5, far)},
        "pawFrontFar": {"pawFrontFar": paw(far)},
        "crest": {"crest": att([
            poly([[-3.0, 0.7], [-2.6, 1.55], [-2.1, 0.95], [-1.6, 1.95], [-1.05, 1.1], [-0.45, 2.15], [0.1, 1.15],
                  [0.7, 2.0], [1.2, 1.05], [1.7, 1.7], [2.1, 0.8]], "fireRed", line=False),
            poly([[-2.6, 0.8], [-2.1, 1.3], [-1.6, 0.95], [-1.05, 1.55], [-0.45, 1.0], [0.1, 1.6], [0.7, 1.0],
                  [1.2, 1.4], [1.8, 0.8]], "fireOrange", line=False),
            poly([[-1.9, 0.85], [-1.05, 1.2], [-0.4, 0.9], [0.2, 1.25], [1.0, 0.85]], "fireYellow", line=False),
        ])},
        "body": {"body": att([
            poly([[-3.1, 0.1], [-2.9, 0.75], [-1.8, 1.05], [0.0, 1.15], [1.6, 1.35], [2.55, 1.05], [2.9, 0.2],
                  [2.6, -0.75], [1.6, -1.05], [0.0, -0.7], [-1.8, -0.75], [-2.9, -0.5]], near),
            # the ribs showing through the hide, and the molten cracks between them
            stroke([[0.6, 0.7], [0.9, 0.0], [0.6, -0.6]], 0.16, "hideDark"),
            stroke([[1.2, 0.85], [1.5, 0.05], [1.25, -0.75]], 0.16, "hideDark"),
            stroke([[0.0, 0.6], [0.3, -0.05], [0.05, -0.5]], 0.16, "hideDark"),
            stroke([[-1.6, 0.55], [-1.1, 0.1], [-1.3, -0.4], [-0.8, -0.5]], 0.07, "crack"),
            stroke([[1.9, 0.6], [2.2, 0.0], [2.05, -0.5]], 0.07, "crack"),
            stroke([[-2.5, 0.2], [-2.2, -0.2]], 0.06, "crack"),
        ])},
        "legBackNear": {"legBackNear": att([
            poly([[-0.7, 0.6], [0.6, 0.55], [1.55, 0.3], [1.6, -0.3], [0.4, -0.62], [-0.7, -0.5]], near),
            stroke([[0.1, 0.2], [0.7, -0.1]], 0.06, "crack")])},
        "shinBackNear": {"shinBackNear": limb(1.25, 0.6, near)},
        "pawBackNear": {"pawBackNear": paw(near)},
        "neck": {"neck": att([poly([[-0.5, 0.7], [1.2, 0.55], [1.5, 0.0], [1.2, -0.5], [-0.5, -0.8]], near),
                              stroke([[0.2, 0.45], [0.8, 0.1]], 0.06, "crack")])},
        "jaw": {"jaw": att([
            poly([[-0.1, 0.05], [1.55, 0.05], [1.75, -0.1], [1.45, -0.42], [0.2, -0.5], [-0.25, -0.2]], "hideDark"),
            poly([[0.35, 0.05], [0.45, 0.3], [0.55, 0.05]], "horn"),
            poly([[0.8, 0.05], [0.9, 0.28], [1.0, 0.05]], "horn"),
            poly([[1.25, 0.05], [1.35, 0.26], [1.45, 0.05]], "horn"),
        ])},
        "head": {"head": att([
            poly([[-0.5, 0.55], [0.5, 0.85], [1.4, 0.6], [2.05, 0.2], [2.1, -0.15], [1.4, -0.2], [0.2, -0.25],
                  [-0.55, -0.1]], near),
            poly([[1.0, -0.2], [1.1, -0.5], [1.2, -0.2]], "horn"),
            poly([[1.5, -0.18], [1.6, -0.45], [1.7, -0.16]], "horn"),
            ellipse(0.95, 0.35, 0.22, 0.14, "eye"),
            circle(1.0, 0.34, 0.07, "ink", flat=True, line=False),
            stroke([[0.3, 0.6], [0.65, 0.45], [1.25, 0.52]], 0.08, "ink"),
            stroke([[-0.3, 0.2], [0.3, 0.05]], 0.06, "crack"),
        ])},
        "horns": {"horns": att([
            poly([[-0.2, 0.55], [-0.8, 1.25], [-1.6, 1.55], [-1.15, 1.05], [-0.6, 0.45]], "horn"),
            poly([[0.2, 0.7], [-0.15, 1.5], [-0.7, 2.0], [-0.5, 1.35], [-0.15, 0.65]], "hornDark"),
        ])},
        "glow": {"glow": att([circle(0, 0, 0.55, "fireOrange", flat=True, line=False),
                              circle(0, 0, 0.33, "fireYellow", flat=True, line=False),
                              circle(0, 0, 0.16, "fireCore", flat=True, line=False)])},
        "legFrontNear": {"legFrontNear": att([
            poly([[-0.6, 0.62], [0.7, 0.5], [1.5, 0.25], [1.55, -0.25], [0.5, -0.55], [-0.6, -0.55]], near),
            stroke([[0.2, 0.1], [0.8, -0.15]], 0.06, "crack")])},
        "shinFrontNear": {"shinFrontNear": limb(1.35, 0.55, near)},
        "pawFrontNear": {"pawFrontNear": paw(near)},
    }


def bones():
    return [
        {"name": "root"},
        {"name": "body", "parent": "root", "x": BODY[0], "y": BODY[1]},
        {"name": "chest", "parent": "body", "x": CHEST[0], "y": CHEST[1]},
        {"name": "neck", "parent": "chest", "x": 0.45, "y": 0.55, "rotation": 28, "length": 1.3},
        {"name": "head", "parent": "neck", "x": 1.3, "rotation": -38, "length": 2.0},
        {"name": "jaw", "parent": "head", "x": 0.15, "y": -0.2, "rotation": -4},
        {"name": "mouth", "parent": "head", "x": 2.05, "y": -0.12},
        {"name": "hips", "parent": "body", "x": HIPS[0], "y": HIPS[1]},
        {"name": "tail1", "parent": "hips", "x": -0.6, "y": 0.35, "rotation": 160, "length": 1.1},
        {"name": "tail2", "parent": "tail1", "x": 1.1, "rotation": -25, "length": 1.0},
        {"name": "tail3", "parent": "tail2", "x": 1.0, "rotation": -25},
        {"name": "crest", "parent": "body", "y": 0.35},
        # Legs hang from the shoulder and the hip; each shin bends so the paws meet the ground.
        {"name": "legFrontNear", "parent": "chest", "x": 0.1, "rotation": -70, "length": 1.45},
        {"name": "shinFrontNear", "parent": "legFrontNear", "x": 1.45, "rotation": -28, "length": 1.35},
        {"name": "pawFrontNear", "parent": "shinFrontNear", "x": 1.35, "rotation": 98},
        {"name": "legFrontFar", "parent": "chest", "x": -0.35, "rotation": -76, "length": 1.45},
        {"name": "shinFrontFar", "parent": "legFrontFar", "x": 1.45, "rotation": -22, "length": 1.35},
        {"name": "pawFrontFar", "parent": "shinFrontFar", "x": 1.35, "rotation": 98},
        {"name": "legBackNear", "parent": "hips", "x": 0.2, "rotation": -58, "length": 1.5},
        {"name": "shinBackNear", "parent": "legBackNear", "x": 1.5, "rotation": -66, "length": 1.25},
        {"name": "pawBackNear", "parent": "shinBackNear", "x": 1.25, "rotation": 124},
        {"name": "legBackFar", "parent": "hips", "x": -0.3, "rotation": -64, "length": 1.5},
        {"name": "shinBackFar", "parent": "legBackFar", "x": 1.5, "rotation": -60, "length": 1.25},
        {"name": "pawBackFar", "parent": "shinBackFar", "x": 1.25, "rotation": 124},
    ]


SLOTS = ["tail3", "tail2", "tail1", "legBackFar", "shinBackFar", "pawBackFar", "legFrontFar", "shinFrontFar",
         "pawFrontFar", "crest", "body", "legBackNear", "shinBackNear", "pawBackNear", "neck", "jaw", "head",
         "horns", "glow", "legFrontNear", "shinFrontNear", "pawFrontNear"]
SLOT_BONES = {"horns": "head", "glow": "mouth"}


def gait(offset, swing, knee):
    """Thigh and shin keys of one leg over a stride, `offset` its phase (0..1)."""
    def at(p):
        return ((p + offset) % 1.0) * STRIDE
    keys_thigh = sorted([(at(0.0), swing), (at(0.5), -swing)])
    keys_shin = sorted([(at(0.0), 0), (at(0.25), knee), (at(0.5), 0), (at(0.75), -knee * 0.3)])
    # close the loop on the same values as it opened
    keys_thigh = [(0, value_at(keys_thigh, 0))] + keys_thigh + [(STRIDE, value_at(keys_thigh, 0))]
    keys_shin = [(0, value_at(keys_shin, 0))] + keys_shin + [(STRIDE, value_at(keys_shin, 0))]
    return {"rotate": rot(*dedupe(keys_thigh))}, {"rotate": rot(*dedupe(keys_shin))}


def value_at(keys, t):
    """The value a looping key list has at time `t` (linear between keys)."""
    period = STRIDE
    ks = sorted(keys)
    ext = [(k - period, v) for k, v in ks] + ks + [(k + period, v) for k, v in ks]
    for (t0, v0), (t1, v1) in zip(ext, ext[1:]):
        if t0 <= t <= t1 and t1 > t0:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return ks[0][1]


def dedupe(keys):
    out = []
    for t, v in keys:
        if out and abs(out[-1][0] - t) < 1e-6:
            continue
        out.append((t, v))
    return out


def walk():
    bones_ = {}
    for leg, phase, swing, knee in [("FrontNear", 0.0, 24, -40), ("FrontFar", 0.5, 24, -40),
                                    ("BackNear", 0.15, 20, 35), ("BackFar", 0.65, 20, 35)]:
        thigh, shin = gait(phase, swing, knee)
        bones_["leg" + leg] = thigh
        bones_["shin" + leg] = shin
    s = STRIDE
    bones_["body"] = {"translate": move((0, 0, 0), (s / 4, 0, 0.16), (s / 2, 0, 0), (s * 0.75, 0, 0.16), (s, 0, 0)),
                      "rotate": rot((0, 1.5), (s / 2, -1.5), (s, 1.5))}
    bones_["neck"] = {"rotate": rot((0, -3), (s / 4, 3), (s / 2, -3), (s * 0.75, 3), (s, -3))}
    bones_["jaw"] = {"rotate": rot((0, 0), (s / 2, -6), (s, 0))}
    bones_["tail1"] = {"rotate": rot((0, 6), (s / 2, -6), (s, 6))}
    bones_["tail2"] = {"rotate": rot((0, -8), (s / 2, 8), (s, -8))}
    bones_["crest"] = {"scale": scl((0, 1, 1), (s / 4, 1.03, 1.12), (s / 2, 1, 0.95), (s * 0.75, 1.03, 1.12),
                                    (s, 1, 1))}
    return {"duration": s, "bones": bones_,
            "events": [{"time": 0.0, "name": "shakeMoveRight"}, {"time": s / 2, "name": "shakeMoveLeft"}]}


def idle():
    return {"duration": 1.6, "bones": {
        "body": {"translate": move((0, 0, 0), (0.8, 0, -0.08), (1.6, 0, 0))},
        "neck": {"rotate": rot((0, 0), (0.8, -3), (1.6, 0))},
        "jaw": {"rotate": rot((0, 0), (0.8, -5), (1.6, 0))},
        "tail1": {"rotate": rot((0, 4), (0.8, -4), (1.6, 4))},
        "crest": {"scale": scl((0, 1, 1), (0.8, 1.02, 1.1), (1.6, 1, 1))},
    }}


def intro():
    """Rears up on the hind legs, throws the head back and roars."""
    return {"duration": 2.9, "bones": {
        "body": {"rotate": rot((0, 0), (0.5, 14), (2.1, 16), (2.7, 0)),
                 "translate": move((0, 0, 0), (0.5, -0.2, 0.5), (2.1, -0.2, 0.6), (2.7, 0, 0))},
        "neck": {"rotate": rot((0, 0), (0.5, 18), (0.8, 8), (2.1, 10), (2.7, 0))},
        "head": {"rotate": rot((0, 0), (0.5, 10), (0.8, -4), (2.1, -2), (2.7, 0))},
        "jaw": {"rotate": rot((0, 0), (0.6, -8), (0.8, -34), (2.0, -30), (2.5, 0))},
        "legFrontNear": {"rotate": rot((0, 0), (0.5, 30), (2.1, 28), (2.7, 0))},
        "legFrontFar": {"rotate": rot((0, 0), (0.5, 36), (2.1, 32), (2.7, 0))},
        "shinFrontNear": {"rotate": rot((0, 0), (0.5, -40), (2.1, -38), (2.7, 0))},
        "shinFrontFar": {"rotate": rot((0, 0), (0.5, -44), (2.1, -40), (2.7, 0))},
        "crest": {"scale": scl((0, 1, 1), (0.8, 1.1, 1.5), (2.1, 1.1, 1.4), (2.7, 1, 1))},
        "tail1": {"rotate": rot((0, 0), (0.8, 20), (2.1, 18), (2.7, 0))},
    }, "events": [{"time": 0.8, "name": "startheathBarEvent"}, {"time": 2.75, "name": "endIntro"}]}


def jump_attack():
    """Crouch, leap forward and up, slam the front paws down, stand again."""
    return {"duration": 1.9, "bones": {
        "root": {"translate": move((0, 0, 0), (0.45, 0, -0.25), (0.75, 1.1, 2.6), (1.0, 2.2, 0), (1.6, 2.2, 0),
                                   (1.9, 0, 0), curve="inOutQuad")},
        "body": {"rotate": rot((0, 0), (0.45, -6), (0.75, 12), (1.0, -10), (1.4, -4), (1.9, 0))},
        "neck": {"rotate": rot((0, 0), (0.45, -10), (0.75, 14), (1.0, -16), (1.6, -6), (1.9, 0))},
        "jaw": {"rotate": rot((0, 0), (0.75, -28), (1.0, -8), (1.9, 0))},
        "legFrontNear": {"rotate": rot((0, 0), (0.45, 18), (0.75, 46), (1.0, -8), (1.6, 0))},
        "legFrontFar": {"rotate": rot((0, 0), (0.45, 20), (0.75, 50), (1.0, -10), (1.6, 0))},
        "shinFrontNear": {"rotate": rot((0, 0), (0.45, -30), (0.75, -70), (1.0, 0), (1.6, 0))},
        "shinFrontFar": {"rotate": rot((0, 0), (0.45, -30), (0.75, -74), (1.0, 0), (1.6, 0))},
        "legBackNear": {"rotate": rot((0, 0), (0.45, 16), (0.75, -40), (1.0, 10), (1.6, 0))},
        "legBackFar": {"rotate": rot((0, 0), (0.45, 18), (0.75, -44), (1.0, 12), (1.6, 0))},
        "crest": {"scale": scl((0, 1, 1), (0.75, 1.05, 1.35), (1.0, 1.1, 0.8), (1.6, 1, 1))},
        "tail1": {"rotate": rot((0, 0), (0.75, -25), (1.0, 20), (1.9, 0))},
    }, "events": [{"time": 1.0, "name": "shakeJumpAttack"}, {"time": 1.02, "name": "effectSmash"},
                  {"time": 1.85, "name": "endSkillJumpAttack"}]}


def shot_five():
    """Head down, the glow gathers in the maw, five spits in a row."""
    shots = [0.85, 1.05, 1.25, 1.45, 1.65]
    jaw = [(0, 0), (0.7, -12)]
    for t in shots:
        jaw += [(t, -30), (t + 0.1, -16)]
    jaw += [(2.05, 0)]
    return {"duration": 2.15, "bones": {
        "neck": {"rotate": rot((0, 0), (0.6, -14), (1.7, -12), (2.05, 0))},
        "head": {"rotate": rot((0, 0), (0.6, 6), (1.7, 4), (2.05, 0))},
        "jaw": {"rotate": rot(*jaw)},
        "body": {"translate": move((0, 0, 0), (0.6, -0.3, -0.15), (1.7, -0.3, -0.15), (2.05, 0, 0))},
        "crest": {"scale": scl((0, 1, 1), (0.7, 1.05, 1.3), (1.7, 1.05, 1.25), (2.05, 1, 1))},
    }, "slots": {"glow": {"color": [{"time": 0, "color": "#ffffff00"}, {"time": 0.75, "color": "#ffffffff"},
                                    {"time": 1.7, "color": "#ffffffcc"}, {"time": 1.9, "color": "#ffffff00"}]}},
        "events": [{"time": t, "name": "eventshotFive"} for t in shots] + [{"time": 2.05, "name": "endShotFive"}]}


def laser():
    """The head goes back while the beam charges, then the breath sweeps low ahead."""
    return {"duration": 2.6, "bones": {
        "neck": {"rotate": rot((0, 0), (0.8, 14), (1.05, -6), (2.2, -8), (2.55, 0))},
        "head": {"rotate": rot((0, 0), (0.8, 8), (1.05, -2), (2.2, -2), (2.55, 0))},
        "jaw": {"rotate": rot((0, 0), (0.8, -10), (1.05, -32), (2.2, -30), (2.5, 0))},
        "body": {"translate": move((0, 0, 0), (0.8, -0.25, 0.1), (1.05, 0.1, -0.1), (2.2, 0.1, -0.1), (2.55, 0, 0))},
        "crest": {"scale": scl((0, 1, 1), (0.8, 1.1, 1.6), (2.2, 1.08, 1.45), (2.55, 1, 1))},
    }, "slots": {"glow": {"color": [{"time": 0, "color": "#ffffff00"}, {"time": 0.9, "color": "#ffffffff"},
                                    {"time": 2.2, "color": "#ffffffff"}, {"time": 2.45, "color": "#ffffff00"}]}},
        "events": [{"time": 0.1, "name": "effectLaze"}, {"time": 1.05, "name": "startLazeBean"},
                   {"time": 2.3, "name": "endLazeBean"}]}


def die():
    """Staggers, bursts open along its cracks and collapses on its side."""
    return {"duration": 2.5, "bones": {
        "body": {"rotate": rot((0, 0), (0.4, 8), (1.0, -4), (1.9, -8)),
                 "translate": move((0, 0, 0), (0.4, -0.3, 0.2), (1.2, -0.2, -0.6), (1.9, -0.3, -1.55),
                                   curve="inQuad")},
        "neck": {"rotate": rot((0, 0), (0.4, 20), (1.3, -10), (1.9, -34))},
        "head": {"rotate": rot((0, 0), (0.4, 8), (1.9, 10))},
        "jaw": {"rotate": rot((0, 0), (0.4, -30), (1.9, -20))},
        "legFrontNear": {"rotate": rot((0, 0), (1.2, 30), (1.9, 62))},
        "legFrontFar": {"rotate": rot((0, 0), (1.2, 34), (1.9, 66))},
        "shinFrontNear": {"rotate": rot((0, 0), (1.9, 20))},
        "legBackNear": {"rotate": rot((0, 0), (1.2, -20), (1.9, -30))},
        "legBackFar": {"rotate": rot((0, 0), (1.2, -24), (1.9, -34))},
        "tail1": {"rotate": rot((0, 0), (1.9, -30))},
        "crest": {"scale": scl((0, 1, 1), (0.4, 1.15, 1.5), (1.9, 0.6, 0.2))},
    }, "slots": {"crest": {"color": [{"time": 0, "color": "#ffffffff"}, {"time": 1.9, "color": "#ffffff55"}]}},
        "events": [{"time": 0.05, "name": "startdie"}, {"time": 1.2, "name": "expDieEvent"},
                   {"time": 2.4, "name": "enddie"}]}


def main():
    events = ["shakeMoveRight", "shakeMoveLeft", "startheathBarEvent", "endIntro", "shakeJumpAttack", "effectSmash",
              "endSkillJumpAttack", "eventshotFive", "endShotFive", "effectLaze", "startLazeBean", "endLazeBean",
              "startdie", "expDieEvent", "enddie"]
    data = {
        "skeleton": {"format": 1, "defaultAnimation": "walk"},
        "colors": COLORS,
        "bones": bones(),
        "slots": [{"name": s, "bone": SLOT_BONES.get(s, s), "attachment": s} for s in SLOTS],
        "skins": {"default": skin()},
        "events": {e: {} for e in events},
        "animations": {"walk": walk(), "idle": idle(), "intro": intro(), "jumpAttack": jump_attack(),
                       "shotFive": shot_five(), "laser": laser(), "die": die()},
        "mix": {"default": 0.15},
    }
    # The glow in the maw shows only while the beast charges.
    data["slots"][SLOTS.index("glow")]["color"] = "#ffffff00"
    os.makedirs(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "skeletons",
                             "howler"), exist_ok=True)
    write("howler/howler.json", data)
    print("wrote assets/skeletons/howler/howler.json")


if __name__ == "__main__":
    main()
