"""The emplacements' skeletons, written by make_skeletons.py:

  enemies/canon.json     the wall cannon's barrel, two muzzles, pointing along -x
  enemies/turret.json    the pop-up turret in its armoured well
  enemies/tower.json     the tower: a fortified gun tower with a bomb hatch
  enemies/tank.json      the tank, drawn facing +x

Every attack winds up where the player can see it: the cannon's muzzles glow
before the recoil, the turret's barrel draws back and glows before each shot,
the tower's gun swings up and its hatch opens, the tank's barrel rises.
"""
from make_skeletons import PALETTE, att, box, circle, ellipse, fade, move, poly, rot, scl, shade, stroke, write


def glow(slot, start, peak, end, color="fireOrange"):
    c = shade(color, 0.2)
    return {slot: {"color": [{"time": start, "color": c + "00"}, {"time": peak, "color": c + "ff"},
                             {"time": end, "color": c + "00"}]}}


def canon():
    bones = [{"name": "root"}, {"name": "barrel", "parent": "root"}]
    slots = [{"name": "barrel", "bone": "barrel", "attachment": "barrel"},
             {"name": "glow", "bone": "barrel", "attachment": "glow"}]
    skin = {
        "barrel": {"barrel": att([
            circle(0.0, 0.0, 0.42, "steelDark"),
            box(-1.2, 0.08, 1.1, 0.2, "gunMetal", radius=0.05),
            box(-1.2, -0.28, 1.1, 0.2, "gunMetal", radius=0.05),
            box(-1.3, 0.05, 0.16, 0.26, "steel", radius=0.03),
            box(-1.3, -0.31, 0.16, 0.26, "steel", radius=0.03),
            circle(0.1, 0.1, 0.1, "fireOrange", flat=True),
        ])},
        "glow": {"glow": att([circle(-1.26, 0.18, 0.12, "white", flat=True, line=False),
                              circle(-1.26, -0.18, 0.12, "white", flat=True, line=False)])},
    }
    anims = {
        "idle": {"duration": 1.0, "bones": {"barrel": {"translate": move((0, 0, 0), (1.0, 0, 0))}},
                 "slots": {"glow": {"color": [{"time": 0, "color": "#ffffff00"}]}}},
        # The recoil of one double shot; the muzzles glow an instant before it.
        "fire": {"duration": 0.2, "bones": {"barrel": {"translate": move((0, 0, 0), (0.05, 0.18, 0), (0.2, 0, 0),
                                                                       curve="outQuad")}},
                 "slots": glow("glow", 0, 0.02, 0.12), "events": [{"time": 0.03, "name": "SpawBullet"}]},
    }
    write("enemies/canon.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": skin},
        "events": {"SpawBullet": {}}, "animations": anims, "mix": {"default": 0.0}})


def turret():
    bones = [{"name": "root"}, {"name": "head", "parent": "root", "y": -0.9},
             {"name": "gun", "parent": "head", "x": -0.2, "y": 0.55}, {"name": "well", "parent": "root"}]
    slots = [{"name": "gun", "bone": "gun", "attachment": "gun"},
             {"name": "head", "bone": "head", "attachment": "head"},
             {"name": "glow", "bone": "gun", "attachment": "glow"},
             {"name": "well", "bone": "well", "attachment": "well"}]
    skin = {
        "head": {"head": att([poly([[-0.55, 0.0], [-0.45, 0.75], [0.45, 0.75], [0.55, 0.0]], "steel"),
                              box(-0.3, 0.45, 0.35, 0.14, "danger", flat=True, radius=0.04),
                              stroke([[-0.4, 0.2], [0.4, 0.2]], 0.04, "steelDark")])},
        "gun": {"gun": att([box(-0.9, -0.08, 0.9, 0.16, "gunMetal", radius=0.04),
                            box(-1.0, -0.11, 0.14, 0.22, "steelDark", radius=0.03)])},
        "glow": {"glow": att([circle(-0.95, 0.0, 0.13, "white", flat=True, line=False)])},
        "well": {"well": att([box(-0.75, -0.15, 1.5, 0.3, "steelDark", radius=0.05),
                              box(-0.7, -0.05, 1.4, 0.08, "ink", flat=True, line=False),
                              poly([[-0.75, 0.15], [-0.6, 0.3], [-0.45, 0.15]], "fireYellow", flat=True),
                              poly([[0.45, 0.15], [0.6, 0.3], [0.75, 0.15]], "fireYellow", flat=True)])},
    }
    hidden = {"glow": {"color": [{"time": 0, "color": "#ffffff00"}]}}
    anims = {
        "idledown": {"duration": 1.0, "bones": {"head": {"translate": move((0, 0, 0), (1.0, 0, 0))}}, "slots": hidden},
        "up": {"duration": 0.5, "bones": {"head": {"translate": move((0, 0, 0), (0.5, 0, 0.9), curve="outQuad")}},
               "slots": hidden, "events": [{"time": 0.5, "name": "endup"}]},
        "idle": {"duration": 1.0, "bones": {"head": {"translate": move((0, 0, 0.9), (0.5, 0, 0.93), (1.0, 0, 0.9))}},
                 "slots": hidden},
        # The wind-up: the barrel draws back and its mouth glows; the bolt leaves at "shot".
        "attack": {"duration": 0.6, "bones": {
            "head": {"translate": move((0, 0, 0.9), (0.6, 0, 0.9))},
            "gun": {"translate": move((0, 0, 0), (0.35, 0.18, 0), (0.4, -0.05, 0), (0.6, 0, 0), curve="outQuad")}},
            "slots": glow("glow", 0, 0.35, 0.5), "events": [{"time": 0.4, "name": "shot"},
                                                            {"time": 0.6, "name": "endshot"}]},
        "down": {"duration": 0.5, "bones": {"head": {"translate": move((0, 0, 0.9), (0.5, 0, 0), curve="inQuad")}},
                 "slots": hidden, "events": [{"time": 0.5, "name": "enddown"}]},
    }
    write("enemies/turret.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idledown"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": skin},
        "events": {"shot": {}, "endup": {}, "enddown": {}, "endshot": {}}, "animations": anims,
        "mix": {"default": 0.0}})


def tower():
    # A squat gun tower: the gun sits in a port in its front face at the
    # height of a standing player's chest, so that its lobs come down on him.
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "gun", "parent": "body", "x": -0.7, "y": 1.9},
             {"name": "hatch", "parent": "body", "x": -0.9, "y": 0.9}]
    slots = [{"name": "body", "bone": "body", "attachment": "body"},
             {"name": "gun", "bone": "gun", "attachment": "gun"},
             {"name": "glow", "bone": "gun", "attachment": "glow"},
             {"name": "hatch", "bone": "hatch", "attachment": "hatch"}]
    stone, dark = "caveShell", shade("caveShell", -0.4)
    skin = {
        "body": {"body": att([
            poly([[-1.1, 0.0], [-0.95, 2.6], [0.95, 2.6], [1.1, 0.0]], stone),
            box(-1.05, 2.5, 2.1, 0.35, "steelDark", radius=0.05),
            box(-1.05, 2.85, 0.4, 0.3, "steelDark"), box(-0.2, 2.85, 0.4, 0.3, "steelDark"),
            box(0.65, 2.85, 0.4, 0.3, "steelDark"),
            stroke([[-1.0, 0.6], [1.0, 0.6]], 0.05, dark), stroke([[-0.96, 1.3], [0.96, 1.3]], 0.05, dark),
            circle(-0.7, 1.9, 0.42, "ink", flat=True),
            box(0.15, 2.0, 0.4, 0.3, "ink", flat=True, radius=0.05),
            circle(0.35, 2.15, 0.09, "danger", flat=True),
        ])},
        "gun": {"gun": att([circle(0, 0, 0.32, "gunMetal"), box(-1.1, -0.12, 1.1, 0.24, "gunMetal", radius=0.05),
                            box(-1.2, -0.16, 0.16, 0.32, "steel", radius=0.03)])},
        "glow": {"glow": att([circle(-1.15, 0.0, 0.15, "white", flat=True, line=False)])},
        "hatch": {"hatch": att([box(-0.2, -0.3, 0.25, 0.6, "armor", radius=0.04)])},
    }
    hidden = {"glow": {"color": [{"time": 0, "color": "#ffffff00"}]}}
    anims = {
        "idle": {"duration": 1.6, "bones": {"gun": {"rotate": rot((0, 0), (0.8, -3), (1.6, 0))}}, "slots": hidden},
        # The gun swings up and glows (0.5 s), fires the shell; the hatch opens and drops the bomb.
        "shot": {"duration": 1.2, "bones": {
            "gun": {"rotate": rot((0, 0), (0.5, -28), (0.56, -18), (1.2, 0), curve="outQuad")},
            "hatch": {"translate": move((0, 0, 0), (0.6, 0, 0), (0.75, -0.25, 0), (1.1, -0.25, 0), (1.2, 0, 0))}},
            "slots": glow("glow", 0.1, 0.5, 0.7),
            "events": [{"time": 0.52, "name": "shot"}, {"time": 0.8, "name": "shotBom"},
                       {"time": 1.2, "name": "endShot"}]},
        "die": {"duration": 1.6, "bones": {
            "body": {"rotate": rot((0, 0), (0.1, 2), (0.2, -2), (0.3, 2), (0.4, 0)),
                     "scale": scl((0, 1, 1), (0.5, 1, 1), (1.4, 1.05, 0.25), curve="inQuad")},
            "gun": {"rotate": rot((0, 0), (0.6, 40), (1.2, 80))}},
            "slots": dict(fade(["body", "gun", "hatch"], 1.1, 1.55), **hidden),
            "events": [{"time": 0.02, "name": "startdie"}, {"time": 1.6, "name": "endDie"}]},
    }
    write("enemies/tower.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": skin},
        "events": {"shot": {}, "shotBom": {}, "endShot": {}, "endDie": {}, "startdie": {}},
        "animations": anims, "mix": {"default": 0.05}})


def tank():
    bones = [{"name": "root"}, {"name": "hull", "parent": "root", "y": 0.55},
             {"name": "turret", "parent": "hull", "x": -0.1, "y": 0.55},
             {"name": "gun", "parent": "turret", "x": 0.35, "y": 0.2},
             {"name": "tracks", "parent": "root"}]
    slots = [{"name": "gun", "bone": "gun", "attachment": "gun"},
             {"name": "turret", "bone": "turret", "attachment": "turret"},
             {"name": "hull", "bone": "hull", "attachment": "hull"},
             {"name": "tracks", "bone": "tracks", "attachment": "tracks"}]
    wheels = [circle(x, 0.3, 0.22, "steelDark") for x in (-1.1, -0.55, 0.0, 0.55, 1.1)]
    skin = {
        "tracks": {"tracks": att([box(-1.5, 0.02, 3.0, 0.58, "boots", radius=0.28)] + wheels +
                                 [circle(x, 0.3, 0.08, "steel", flat=True) for x in (-1.1, -0.55, 0.0, 0.55, 1.1)])},
        "hull": {"hull": att([poly([[-1.6, 0.0], [-1.4, 0.55], [1.2, 0.55], [1.65, 0.1], [1.5, 0.0]], "uniform"),
                              stroke([[-1.3, 0.3], [1.3, 0.3]], 0.04, shade("uniform", -0.35)),
                              box(0.9, 0.12, 0.35, 0.2, "fireYellow", flat=True, radius=0.04)])},
        "turret": {"turret": att([poly([[-0.8, 0.0], [-0.6, 0.5], [0.4, 0.55], [0.7, 0.1], [0.6, 0.0]], "uniform"),
                                  circle(-0.25, 0.3, 0.09, "danger", flat=True)])},
        "gun": {"gun": att([box(0.0, -0.09, 1.5, 0.18, "gunMetal", radius=0.04),
                            box(1.4, -0.13, 0.22, 0.26, "steelDark", radius=0.03)])},
    }
    anims = {
        "idle": {"duration": 1.2, "bones": {"hull": {"translate": move((0, 0, 0), (0.6, 0, -0.02), (1.2, 0, 0))}}},
        "walk": {"duration": 0.4, "bones": {
            "hull": {"translate": move((0, 0, 0), (0.1, 0, 0.03), (0.2, 0, 0), (0.3, 0, 0.03), (0.4, 0, 0))},
            "tracks": {"translate": move((0, 0, 0), (0.2, 0.02, 0), (0.4, 0, 0))}}},
        # The barrel rises for half a second (the wind-up), recoils at "shot", settles.
        "attack": {"duration": 1.2, "bones": {
            "gun": {"rotate": rot((0, 0), (0.5, 24), (0.55, 30), (1.2, 0), curve="outQuad"),
                    "translate": move((0, 0, 0), (0.5, 0, 0), (0.56, -0.25, 0), (0.9, 0, 0))},
            "hull": {"translate": move((0, 0, 0), (0.55, 0, 0), (0.6, -0.08, 0), (0.9, 0, 0))}},
            "events": [{"time": 0.55, "name": "shot"}, {"time": 1.2, "name": "endShot"}]},
        "jump": {"duration": 0.4, "bones": {"hull": {"translate": move((0, 0, 0), (0.4, 0, 0))}}},
        "die": {"duration": 1.3, "bones": {
            "turret": {"translate": move((0, 0, 0), (0.15, 0.3, 1.2), (0.5, 0.7, 0.4), curve="outQuad"),
                       "rotate": rot((0, 0), (0.5, -60))},
            "hull": {"rotate": rot((0, 0), (0.1, 4), (0.2, -3), (0.3, 0))}},
            "slots": fade(["gun", "turret", "hull", "tracks"], 0.9, 1.25),
            "events": [{"time": 0.05, "name": "startdieEvent"}, {"time": 1.3, "name": "enddie"}]},
    }
    write("enemies/tank.json", {
        "skeleton": {"format": 1, "defaultAnimation": "idle"},
        "colors": PALETTE, "bones": bones, "slots": slots, "skins": {"default": skin},
        "events": {"shot": {}, "endShot": {}, "startdieEvent": {}, "enddie": {}},
        "animations": anims, "mix": {"default": 0.05}})


def all_emplacements():
    canon()
    turret()
    tower()
    tank()
