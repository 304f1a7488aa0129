"""The traps' skeletons, written by make_skeletons.py:

  traps/spikes.json      a row of steel spikes in a floor slot (the timed trap)
  traps/mine.json        the contact mine, a dome with a blinking light
  traps/timemine.json    the timed mine: a squat drum whose fuse blinks faster and swells
  traps/clamp.json       the clamp: two toothed jaws that snap shut

Every figure stands on 0 and is drawn facing +x. Each trap shows its attack
first: the spikes tremble and peek out before they rise, the timed mine
blinks faster for a second before it blows, the clamp's jaws quiver when open.
"""
from make_skeletons import PALETTE, att, box, circle, ellipse, fade, move, poly, rot, scl, shade, stroke, write

SPIKES = 5


def spikes():
    bones = [{"name": "root"}, {"name": "base", "parent": "root"}, {"name": "spikes", "parent": "base", "y": -0.55}]
    slots = [{"name": "spikes", "bone": "spikes", "attachment": "spikes"},
             {"name": "base", "bone": "base", "attachment": "base"}]
    teeth = []
    for i in range(SPIKES):
        x = -0.6 + i * 0.3
        teeth.append(poly([[x - 0.11, 0.0], [x, 0.62], [x + 0.11, 0.0]], "steelLight"))
        teeth.append(stroke([[x - 0.02, 0.1], [x, 0.5]], 0.025, "white"))
    skin = {
        "spikes": {"spikes": att(teeth)},
        "base": {"base": att([
            box(-0.8, -0.12, 1.6, 0.16, "steelDark", radius=0.04),
            box(-0.74, -0.03, 1.48, 0.05, "ink", flat=True, line=False),
            circle(-0.66, -0.05, 0.03, "steel", flat=True), circle(0.66, -0.05, 0.03, "steel", flat=True),
        ])},
    }
    anims = {
        "idle": {"duration": 1.0, "bones": {"spikes": {"translate": move((0, 0, 0), (1.0, 0, 0))}}},
        # The wind-up: the spikes tremble and peek out, then shoot up; armed at "SetStart".
        "start": {"duration": 0.8, "bones": {"spikes": {"translate": move(
            (0, 0, 0), (0.15, 0.02, 0.12), (0.3, -0.02, 0.1), (0.45, 0.02, 0.14), (0.6, 0, 0.12),
            (0.7, 0, 0.58), (0.8, 0, 0.55), curve="linear")}},
            "events": [{"time": 0.7, "name": "SetStart"}]},
        "active": {"duration": 0.6, "bones": {"spikes": {"translate": move((0, 0, 0.55), (0.3, 0, 0.57), (0.6, 0, 0.55))}}},
        "off": {"duration": 0.4, "bones": {"spikes": {"translate": move((0, 0, 0.55), (0.4, 0, 0), curve="inQuad")}},
                "events": [{"time": 0.25, "name": "SetBox"}]},
    }
    write("traps/spikes.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": skin},
        "events": {"SetStart": {}, "SetBox": {}}, "animations": anims, "mix": {"default": 0.0}})


def blink(duration, times, on="danger", off="#5a1a1a"):
    keys = []
    step = duration / (2 * times)
    for i in range(2 * times + 1):
        keys.append({"time": round(i * step, 4), "color": (shade(on, 0.2) if i % 2 else off) + "ff"})
    return keys


def mine():
    bones = [{"name": "root"}, {"name": "dome", "parent": "root"}, {"name": "light", "parent": "dome", "y": 0.42}]
    slots = [{"name": "dome", "bone": "dome", "attachment": "dome"},
             {"name": "light", "bone": "light", "attachment": "light"}]
    skin = {
        "dome": {"dome": att([
            box(-0.5, 0.0, 1.0, 0.1, "steelDark", radius=0.03),
            poly([[-0.42, 0.08], [-0.32, 0.3], [-0.12, 0.4], [0.12, 0.4], [0.32, 0.3], [0.42, 0.08]], "gunMetal"),
            stroke([[-0.28, 0.22], [0.28, 0.22]], 0.03, "fireYellow"),
            circle(-0.2, 0.14, 0.03, "steel", flat=True), circle(0.2, 0.14, 0.03, "steel", flat=True),
        ])},
        "light": {"light": att([circle(0, 0.02, 0.08, "white", flat=True)])},
    }
    anims = {"idle": {"duration": 1.2, "slots": {"light": {"color": blink(1.2, 1)}}}}
    write("traps/mine.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": skin},
        "events": {}, "animations": anims, "mix": {"default": 0.0}})


def time_mine():
    bones = [{"name": "root"}, {"name": "drum", "parent": "root"}, {"name": "fuse", "parent": "drum", "y": 0.62}]
    slots = [{"name": "drum", "bone": "drum", "attachment": "drum"},
             {"name": "fuse", "bone": "fuse", "attachment": "fuse"}]
    skin = {
        "drum": {"drum": att([
            box(-0.42, 0.0, 0.84, 0.58, "armor", radius=0.1),
            box(-0.44, 0.12, 0.88, 0.07, "ink", flat=True, line=False),
            box(-0.44, 0.38, 0.88, 0.07, "ink", flat=True, line=False),
            poly([[-0.12, 0.2], [0.0, 0.36], [0.12, 0.2]], "fireYellow", flat=True),
        ])},
        "fuse": {"fuse": att([box(-0.05, -0.06, 0.1, 0.1, "steelDark", flat=True),
                              circle(0, 0.08, 0.07, "white", flat=True)])},
    }
    # The fuse: a second of ever faster blinking while the drum swells, the blast
    # box at "box", the explosion at "Explore".
    fuse_keys = blink(0.4, 1) + [dict(k, time=round(0.4 + k["time"] * 0.5, 4)) for k in blink(0.4, 2)[1:]] + \
        [dict(k, time=round(0.6 + k["time"] * 0.5, 4)) for k in blink(0.8, 4)[1:]]
    anims = {
        "idle": {"duration": 2.0, "slots": {"fuse": {"color": blink(2.0, 1)}}},
        "exp": {"duration": 1.1, "bones": {
            "drum": {"scale": scl((0, 1, 1), (0.9, 1.08, 1.12), (1.0, 1.25, 1.3), (1.1, 1.4, 0.4), curve="inQuad"),
                     "rotate": rot((0, 0), (0.6, 0), (0.7, 3), (0.8, -3), (0.9, 3), (1.0, 0))}},
            "slots": dict({"fuse": {"color": fuse_keys}}, **fade(["drum"], 1.0, 1.1)),
            "events": [{"time": 1.0, "name": "box"}, {"time": 1.1, "name": "Explore"}]},
    }
    write("traps/timemine.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": skin},
        "events": {"box": {}, "Explore": {}}, "animations": anims, "mix": {"default": 0.0}})


def jaw(side):
    s = 1 if side > 0 else -1
    teeth = [[0.0, 0.0]]
    for i in range(5):
        x = s * (0.1 + i * 0.12)
        teeth += [[x, 0.05], [x + s * 0.06, 0.16]]
    teeth += [[s * 0.72, 0.05], [s * 0.72, -0.06], [0.0, -0.06]]
    return att([poly(teeth, "steel"), stroke([[0.0, -0.02], [s * 0.7, -0.02]], 0.03, "steelDark")])


def clamp():
    bones = [{"name": "root"}, {"name": "plate", "parent": "root"},
             {"name": "jawLeft", "parent": "plate", "y": 0.08},
             {"name": "jawRight", "parent": "plate", "y": 0.08}]
    slots = [{"name": "plate", "bone": "plate", "attachment": "plate"},
             {"name": "jawLeft", "bone": "jawLeft", "attachment": "jaw"},
             {"name": "jawRight", "bone": "jawRight", "attachment": "jaw"}]
    skin = {
        "plate": {"plate": att([ellipse(0, 0.05, 0.32, 0.08, "steelDark"), circle(0, 0.08, 0.06, "danger", flat=True)])},
        "jawLeft": {"jaw": jaw(-1)},
        "jawRight": {"jaw": jaw(1)},
    }
    anims = {
        # Open, lying flat; the jaws quiver so that the eye catches them.
        "idle": {"duration": 1.0, "bones": {"jawLeft": {"rotate": rot((0, 0), (0.5, -4), (1.0, 0))},
                                            "jawRight": {"rotate": rot((0, 0), (0.5, 4), (1.0, 0))}}},
        # Snap: both jaws swing up to meet over the plate.
        "clamp": {"duration": 0.5, "bones": {
            "jawLeft": {"rotate": rot((0, 0), (0.08, -80), (0.12, -74), (0.5, -76), curve="outQuad")},
            "jawRight": {"rotate": rot((0, 0), (0.08, 80), (0.12, 74), (0.5, 76), curve="outQuad")},
            "plate": {"translate": move((0, 0, 0), (0.08, 0, 0.05), (0.2, 0, 0), curve="outQuad")}}},
    }
    write("traps/clamp.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": skin},
        "events": {}, "animations": anims, "mix": {"default": 0.0}})


def all_traps():
    spikes()
    mine()
    time_mine()
    clamp()
