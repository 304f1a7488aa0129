#!/usr/bin/env python3
"""Writes the two pages of the opening comic (assets/skeletons/story/page1.json and
page2.json) in the engine's skeleton format (docs/engine/anim.md).

Each page is one skeleton: a backing, its panels (one bone and one slot each, revealed by
the page's animation "animation" with a fade and a small pop), and the moving parts inside
the panels (the rift's glow, the radio waves, the fire). The page's animation also carries
the events "frame1" ... "frame9" at the moment each caption's panel appears and "end" when
the page is done; the story scene shows the game's own figures (the gunship, soldiers,
spiders, the three heroes) on top of the panels when those events arrive, and moves them
along the "actor" bones the animation keys here.

The times follow the caption timetable of the story scene: page 1 shows its panels at
0, 5, 10 and 15 s and the three silhouettes at 21.7 s; page 2 starts when the sixth caption
shows and reveals its panels at 0, 2.5 and 5.8 s and the finale at 10.8 s.

Page space is world units around the camera's centre: the page spans x -8.4 .. 8.4 and
y -2.9 .. 4.7 (the caption band sits below it). Run it from the repository root after a
change and commit its output with it:

    python3 tools/skeletons/story_comic.py
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from player_skeletons import shade  # noqa: E402  (the palette's shading rule, shared)

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "skeletons", "story")

# ---- palette (the game's, src/game/art/Palette.h) ----
INK = "#161821"
SKY_TOP = "#233a66"
SKY_BOTTOM = "#6f9bd1"
LEAF = "#2f5e2b"
GROUND = "#4d7a34"
DIRT = "#6b4a2e"
SAND = "#e6c98a"
SEA = "#2f7fa8"
SEA_DEEP = "#1d4f78"
WOOD = "#a8713a"
WOOD_DARK = "#7a4f27"
STEEL = "#7b8494"
STEEL_DARK = "#4a5160"
STEEL_LIGHT = "#b8c2cc"
FIRE_CORE = "#fff3b0"
FIRE_YELLOW = "#ffd23f"
FIRE_ORANGE = "#ff8c2a"
FIRE_RED = "#e8412c"
SMOKE = "#5b5f6b"
PANEL = "#232838"
PANEL_LIGHT = "#2f3549"
DANGER = "#ff4d4d"
COIN = "#ffcf40"
LASER = "#6af2ff"
MEII = "#e0475b"
GORDON = "#6b8e3d"
SIA = "#3fa7c9"
TEXT = "#f4f1e8"
DESERT_SKY = "#f0b36a"
FRAME = 0.11  # panel border width
LINE = 0.05   # ink outline of shapes inside a panel


def alpha(c, a):
    return c + "%02x" % round(a * 255)


def r4(v):
    return round(v, 4)


def pts(points):
    return [[r4(x), r4(y)] for x, y in points]


# ---- shapes ----
def rect(cx, cy, w, h, fill=None, gradient=None, outline=None, radius=0):
    s = {"type": "rect", "center": [r4(cx), r4(cy)], "size": [r4(w), r4(h)]}
    if radius:
        s["radius"] = r4(radius)
    return style(s, fill, gradient, outline)


def poly(points, fill=None, gradient=None, outline=None):
    return style({"type": "polygon", "points": pts(points)}, fill, gradient, outline)


def circle(cx, cy, r, fill=None, gradient=None, outline=None):
    return style({"type": "circle", "center": [r4(cx), r4(cy)], "radius": r4(r)}, fill, gradient, outline)


def ellipse(cx, cy, rx, ry, fill=None, outline=None):
    return style({"type": "ellipse", "center": [r4(cx), r4(cy)], "radii": [r4(rx), r4(ry)]}, fill, None, outline)


def line(points, width, color):
    return {"type": "line", "points": pts(points), "width": r4(width), "color": color}


def style(s, fill, gradient, outline):
    if fill:
        s["fill"] = fill
    if gradient:
        s["gradient"] = {"bottom": gradient[0], "top": gradient[1]}
    if outline:
        s["outline"] = {"width": r4(outline[1] if isinstance(outline, tuple) else LINE),
                        "color": outline[0] if isinstance(outline, tuple) else outline}
    return s


def ink():
    return (INK, LINE)


def frame(w, h):
    """The panel's ink border, drawn last over its contents."""
    return rect(0, 0, w, h, outline=(INK, FRAME))


def reach(cx, cy, a, half_w, half_h):
    """How far a ray from (cx, cy) at angle `a` runs before it leaves the box of half sizes."""
    dx, dy = math.cos(a), math.sin(a)
    tx = (half_w - cx * math.copysign(1, dx)) / abs(dx) if abs(dx) > 1e-6 else float("inf")
    ty = (half_h - cy * math.copysign(1, dy)) / abs(dy) if abs(dy) > 1e-6 else float("inf")
    return min(tx, ty)


def burst(cx, cy, r_in, half_w, half_h, rays, color, turn=0.0):
    """Radiating speed lines, as comics draw a moment of impact, each ending at the panel's
    inner box (half sizes `half_w`, `half_h`) so that none crosses the border."""
    shapes = []
    for i in range(rays):
        a = math.radians(turn + i * 360.0 / rays)
        r_out = reach(cx, cy, a, half_w, half_h)
        da = math.radians(360.0 / rays * 0.22)
        shapes.append(poly([
            (cx + math.cos(a - da) * r_in, cy + math.sin(a - da) * r_in),
            (cx + math.cos(a) * r_out, cy + math.sin(a) * r_out),
            (cx + math.cos(a + da) * r_in, cy + math.sin(a + da) * r_in)], fill=color))
    return shapes


def palm(x, y, height, lean):
    """A palm tree: a curved trunk of segments and a crown of five fronds."""
    shapes = []
    segments = 5
    top = (x + lean, y + height)
    for i in range(segments):
        t0, t1 = i / segments, (i + 1) / segments
        x0, y0 = x + lean * t0 * t0, y + height * t0
        x1, y1 = x + lean * t1 * t1, y + height * t1
        w0, w1 = 0.11 * (1 - 0.4 * t0), 0.11 * (1 - 0.4 * t1)
        shapes.append(poly([(x0 - w0, y0), (x0 + w0, y0), (x1 + w1, y1), (x1 - w1, y1)],
                           fill=WOOD if i % 2 == 0 else WOOD_DARK, outline=ink()))
    for angle, length in ((160, 0.9), (120, 0.75), (60, 0.75), (20, 0.9), (90, 0.6)):
        a = math.radians(angle)
        tip = (top[0] + math.cos(a) * length, top[1] + math.sin(a) * length * 0.7 - 0.18)
        mid = (top[0] + math.cos(a) * length * 0.55, top[1] + math.sin(a) * length * 0.55 + 0.1)
        shapes.append(poly([top, (mid[0], mid[1] + 0.12), tip, (mid[0], mid[1] - 0.1)],
                           gradient=(LEAF, shade(GROUND, 0.15)), outline=ink()))
    shapes.append(circle(top[0], top[1] - 0.06, 0.08, fill=WOOD_DARK, outline=ink()))
    return shapes


def hut(x, y, w, h, roof=WOOD_DARK, wall=SAND):
    return [rect(x, y + h * 0.35, w, h * 0.7, gradient=(shade(wall, -0.2), wall), outline=ink()),
            poly([(x - w * 0.65, y + h * 0.68), (x + w * 0.65, y + h * 0.68), (x, y + h * 1.25)],
                 gradient=(shade(roof, -0.2), shade(roof, 0.15)), outline=ink()),
            rect(x, y + h * 0.22, w * 0.28, h * 0.44, fill=shade(wall, -0.45))]


def flame(x, y, size):
    return [poly([(x - size * 0.5, y), (x + size * 0.5, y), (x + size * 0.3, y + size * 0.9),
                   (x, y + size * 1.6), (x - size * 0.35, y + size * 0.8)],
                  gradient=(FIRE_RED, FIRE_ORANGE), outline=ink()),
            poly([(x - size * 0.25, y), (x + size * 0.25, y), (x + size * 0.12, y + size * 0.6),
                  (x, y + size * 0.95), (x - size * 0.14, y + size * 0.5)],
                 gradient=(FIRE_YELLOW, FIRE_CORE))]


# ---- the skeleton being written ----
class Page:
    def __init__(self, name):
        self.name = name
        self.bones = [{"name": "root"}]
        self.slots = []
        self.skin = {}
        self.bone_keys = {}
        self.slot_keys = {}
        self.events = []
        self.duration = 0.0

    def bone(self, name, parent="root", x=0.0, y=0.0):
        self.bones.append({"name": name, "parent": parent, "x": r4(x), "y": r4(y)})

    def slot(self, name, bone, shapes, color="#ffffff00"):
        self.slots.append({"name": name, "bone": bone, "attachment": name, "color": color})
        self.skin[name] = {name: {"shapes": shapes}}

    def key_bone(self, bone, kind, keys):
        self.bone_keys.setdefault(bone, {}).setdefault(kind, []).extend(keys)
        self.duration = max(self.duration, max(k["time"] for k in keys))

    def key_slot(self, slot, keys):
        self.slot_keys.setdefault(slot, {}).setdefault("color", []).extend(keys)
        self.duration = max(self.duration, max(k["time"] for k in keys))

    def reveal(self, slot, bone, at, slide=(0.0, 0.0), pop=0.86):
        """Fades the slot in at `at` while its bone pops from `pop` to full size and slides home."""
        self.key_slot(slot, [{"time": 0, "color": "#ffffff00", "curve": "stepped"},
                             {"time": r4(at), "color": "#ffffff00", "curve": "outQuad"},
                             {"time": r4(at + 0.3), "color": "#ffffffff"}])
        self.key_bone(bone, "scale", [{"time": 0, "x": pop, "y": pop, "curve": "stepped"},
                                      {"time": r4(at), "x": pop, "y": pop, "curve": "outBack"},
                                      {"time": r4(at + 0.4), "x": 1, "y": 1}])
        if slide != (0.0, 0.0):
            self.key_bone(bone, "translate", [{"time": 0, "x": slide[0], "y": slide[1], "curve": "stepped"},
                                              {"time": r4(at), "x": slide[0], "y": slide[1], "curve": "outCubic"},
                                              {"time": r4(at + 0.4), "x": 0, "y": 0}])

    def pulse(self, slot, start, end, period, low, high, base="#ffffff"):
        """Keys the slot's alpha to throb between `low` and `high` from `start` to `end`."""
        keys = [{"time": 0, "color": alpha(base, 0), "curve": "stepped"}]
        t, up = start, True
        while t < end:
            keys.append({"time": r4(t), "color": alpha(base, low if up else high), "curve": "inOutSine"})
            t += period / 2
            up = not up
        keys.append({"time": r4(end), "color": alpha(base, high)})
        self.key_slot(slot, keys)

    def event(self, name, at):
        self.events.append({"time": r4(at), "name": name})
        self.duration = max(self.duration, at)

    def write(self):
        for keys in list(self.bone_keys.values()) + list(self.slot_keys.values()):
            for timeline in keys.values():
                timeline.sort(key=lambda k: k["time"])
        doc = {
            "skeleton": {"format": 1, "defaultAnimation": "animation", "skin": "default"},
            "bones": self.bones,
            "slots": self.slots,
            "skins": {"default": self.skin},
            "events": {e: {} for e in sorted({e["name"] for e in self.events})},
            "animations": {"animation": {
                "duration": r4(self.duration),
                "bones": self.bone_keys,
                "slots": self.slot_keys,
                "events": sorted(self.events, key=lambda e: e["time"]),
            }},
        }
        os.makedirs(OUT, exist_ok=True)
        with open(os.path.join(OUT, self.name + ".json"), "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")


def move(page, bone, keys):
    """Keys an actor bone's offset: (time, x, y, curve) tuples."""
    page.key_bone(bone, "translate", [{"time": r4(t), "x": r4(x), "y": r4(y), "curve": c} for t, x, y, c in keys])


# ---- page 1: peace, the invasion, the call for help ----
def island_panel(w, h):
    s = [rect(0, 0, w, h, gradient=(SKY_BOTTOM, shade(SKY_TOP, 0.15)))]
    s += [circle(2.6, 0.85, 0.9, fill=alpha("#fff3b0", 0.18)), circle(2.6, 0.85, 0.55, fill="#ffe9a0", outline=ink())]
    for cx, cy, k in ((-3.2, 1.1, 1.0), (-0.6, 1.35, 0.8), (1.2, 0.7, 0.6)):
        s += [ellipse(cx, cy, 0.7 * k, 0.26 * k, fill="#f4f7fb"), ellipse(cx + 0.35 * k, cy + 0.18 * k, 0.4 * k, 0.24 * k, fill="#f4f7fb")]
    s.append(rect(0, -1.25, w, 1.2, gradient=(SEA_DEEP, SEA)))
    for x in (-3.6, -1.4, 0.9, 3.4):
        s.append(line([(x - 0.4, -0.95), (x + 0.4, -0.95)], 0.05, alpha("#ffffff", 0.5)))
    s.append(poly([(-4.2, -1.5), (2.4, -1.5), (1.6, -0.85), (0.2, -0.45), (-2.0, -0.35), (-3.6, -0.8)],
                  gradient=(shade(SAND, -0.15), SAND), outline=ink()))
    s.append(poly([(-3.2, -0.75), (1.3, -0.85), (0.4, -0.2), (-0.8, 0.15), (-2.4, -0.1)],
                  gradient=(LEAF, GROUND), outline=ink()))
    s += palm(-2.6, -0.4, 1.25, 0.45) + palm(0.3, -0.55, 1.05, -0.35) + palm(-1.2, -0.2, 1.35, 0.2)
    s += hut(-0.5, -0.75, 0.55, 0.45) + hut(1.6, -1.05, 0.45, 0.38)
    s.append(frame(w, h))
    return s


def rift_panel(w, h):
    s = [rect(0, 0, w, h, gradient=(shade(FIRE_RED, -0.35), shade(PANEL, -0.2)))]
    s.append(rect(0, -1.3, w, 1.05, gradient=(shade(LEAF, -0.5), shade(LEAF, -0.25))))
    for x, hh in ((-2.6, 0.5), (-1.7, 0.75), (-0.4, 0.45), (1.1, 0.7), (2.4, 0.55)):
        s.append(poly([(x - 0.45, -0.8), (x + 0.45, -0.8), (x, -0.8 + hh)], fill=shade(LEAF, -0.55)))
    s.append(frame(w, h))
    return s


def rift_glow():
    """The crack in the sky: a jagged glowing tear, pulsed by its slot's alpha."""
    jag = [(-2.4, 1.25), (-1.6, 0.9), (-1.0, 1.15), (-0.2, 0.65), (0.5, 1.0), (1.2, 0.6), (2.2, 1.05), (2.6, 1.3)]
    upper = [(x, y + 0.25) for x, y in reversed(jag)]
    return [poly([(-2.9, 1.6)] + jag + [(2.9, 1.6)], fill=alpha(FIRE_ORANGE, 0.35)),
            poly(jag + upper, fill=FIRE_YELLOW, outline=(FIRE_RED, 0.06))]


def village_panel(w, h):
    s = [rect(0, 0, w, h, gradient=(shade(FIRE_ORANGE, -0.25), shade(SMOKE, -0.35)))]
    for cx, cy, r in ((-2.4, 0.95, 0.7), (-0.6, 1.0, 0.72), (1.8, 0.98, 0.7)):
        s.append(circle(cx, cy, r, fill=alpha(SMOKE, 0.75)))
    s.append(rect(0, -1.35, w, 0.95, gradient=(DIRT, shade(GROUND, -0.2))))
    s += hut(-2.5, -0.9, 0.9, 0.75) + hut(-0.6, -0.9, 0.7, 0.6) + hut(2.2, -0.9, 0.8, 0.7, roof=shade(WOOD_DARK, -0.3))
    s.append(frame(w, h))
    return s


def fires():
    return flame(-2.6, 0.1, 0.55) + flame(-0.5, -0.2, 0.45) + flame(2.3, 0.05, 0.5) + flame(0.9, -0.85, 0.3)


def bunker_panel(w, h):
    s = [rect(0, 0, w, h, gradient=(shade(SKY_BOTTOM, -0.45), shade(SKY_TOP, -0.45)))]
    for x, y in ((-3.6, 1.3), (-2.2, 1.5), (-0.4, 1.2), (2.7, 1.45), (3.8, 1.1), (1.2, 1.55)):
        s.append(circle(x, y, 0.04, fill=TEXT))
    s.append(poly([(-4.52, -1.72), (4.52, -1.72), (4.52, -0.9), (2.2, -0.55), (-0.8, -0.75), (-4.52, -0.5)],
                  gradient=(shade(LEAF, -0.45), shade(GROUND, -0.35)), outline=ink()))
    # The command post: a low bunker with sandbags and a mast.
    s.append(rect(1.9, -0.25, 2.2, 0.8, gradient=(STEEL_DARK, STEEL), outline=ink(), radius=0.12))
    s.append(rect(1.9, -0.35, 1.2, 0.18, fill=shade(FIRE_YELLOW, -0.1), outline=ink()))
    for i in range(6):
        s.append(ellipse(0.75 + i * 0.46, -0.72, 0.26, 0.14, fill=shade(SAND, -0.2), outline=ink()))
    s.append(line([(2.6, 0.15), (2.6, 1.5)], 0.08, STEEL_LIGHT))
    s.append(line([(2.3, 0.9), (2.9, 0.9)], 0.05, STEEL_LIGHT))
    s.append(frame(w, h))
    return s


def radio_waves():
    s = [circle(2.6, 1.55, 0.1, fill=DANGER, outline=ink())]
    for r in (0.35, 0.6, 0.85):
        for side in (-1, 1):
            a0, a1 = (math.radians(-40), math.radians(40)) if side > 0 else (math.radians(140), math.radians(220))
            arc = [(2.6 + math.cos(a0 + (a1 - a0) * i / 6) * r, 1.55 + math.sin(a0 + (a1 - a0) * i / 6) * r) for i in range(7)]
            s.append(line(arc, 0.06, DANGER))
    return s


def page1():
    p = Page("page1")
    p.slot("backing", "root", [rect(0, 0.9, 17.2, 8.0, fill=PANEL, outline=(INK, 0.08), radius=0.2)], color="#ffffffff")
    panels = [
        ("p1", -3.7, 2.875, 9.3, 3.55, island_panel, 0.0, (-0.6, 0.0)),
        ("p2", 4.85, 2.875, 6.9, 3.55, rift_panel, 5.0, (0.6, 0.0)),
        ("p3", -4.8, -1.075, 7.1, 3.55, village_panel, 10.0, (-0.6, 0.0)),
        ("p4", 3.75, -1.075, 9.1, 3.55, bunker_panel, 15.0, (0.6, 0.0)),
    ]
    for name, x, y, w, h, art, at, slide in panels:
        p.bone(name, x=x, y=y)
        p.slot(name, name, art(w, h))
        p.reveal(name, name, at, slide)
    p.slot("rift", "p2", rift_glow())
    p.pulse("rift", 5.0, 24.2, 1.2, 0.55, 1.0)
    p.slot("fires", "p3", fires())
    p.pulse("fires", 10.0, 24.2, 0.5, 0.7, 1.0)
    p.slot("waves", "p4", radio_waves())
    p.pulse("waves", 15.0, 24.2, 0.8, 0.15, 1.0)
    # Actor bones: the gunship coming down through the rift, the invaders marching in, the
    # three silhouettes walking up the ridge to the command post.
    p.bone("ship", "p2", x=-0.9, y=1.0)
    move(p, "ship", [(0, 0, 0, "stepped"), (5.0, 0, 0, "outCubic"), (7.5, 0.8, -0.75, "inOutSine"),
                     (10.0, 0.6, -0.6, "inOutSine"), (14.0, 0.9, -0.75, "inOutSine"), (24.2, 0.7, -0.65, "linear")])
    for i, (x, y, travel) in enumerate(((0.2, -1.32, 3.6), (1.4, -1.36, 3.6), (2.6, -1.32, 3.6))):
        bone = "walker%d" % (i + 1)
        p.bone(bone, "p3", x=x, y=y)
        move(p, bone, [(0, 0, 0, "stepped"), (10.0, 0, 0, "linear"), (24.2, -travel, 0, "linear")])
    for i, x in enumerate((-3.9, -3.2, -2.5)):
        bone = "crowd%d" % (i + 1)
        p.bone(bone, "p4", x=x, y=-1.25)
        move(p, bone, [(0, 0, 0, "stepped"), (21.7, 0, 0, "outCubic"), (24.2, 2.2, 0.25, "linear")])
    for i, name in enumerate(("frame1", "frame2", "frame3", "frame4", "frame5")):
        p.event(name, (0.0, 5.0, 10.0, 15.0, 21.7)[i])
    p.event("end", 24.2)
    p.write()


# ---- page 2: the three heroes, and the counter-attack ----
def hero_panel(w, h, color, turn):
    s = [poly([(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2 - 0.35, h / 2), (-w / 2 - 0.35, h / 2)],
              gradient=(shade(color, -0.45), shade(color, 0.1)))]
    s += burst(0.0, 0.4, 1.1, w / 2 - 0.4, h / 2 - 0.08, 18, alpha(shade(color, 0.35), 0.55), turn)
    s.append(rect(0, -h / 2 + 0.5, w - 0.1, 1.0, gradient=(shade(color, -0.6), shade(color, -0.4))))
    s.append(poly([(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2 - 0.35, h / 2), (-w / 2 - 0.35, h / 2)],
                  outline=(INK, FRAME)))
    return s


def finale_panel(w, h):
    s = [rect(0, 0, w, h, gradient=(shade(DESERT_SKY, -0.05), shade(FIRE_ORANGE, -0.1)))]
    s += burst(0.0, -0.2, 1.5, w / 2 - 0.08, h / 2 - 0.08, 30, alpha(FIRE_CORE, 0.35), 4)
    s.append(circle(0.0, -0.4, 1.2, fill=alpha(FIRE_CORE, 0.6)))
    s.append(poly([(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, -h / 2 + 1.6), (4.0, -h / 2 + 2.0), (1.0, -h / 2 + 1.5),
                   (-2.5, -h / 2 + 1.9), (-w / 2, -h / 2 + 1.4)], gradient=(shade(LEAF, -0.4), GROUND), outline=ink()))
    for x in (-7.2, -5.6, 5.4, 7.0):
        s += palm(x, -h / 2 + 1.5, 2.0, 0.5 if x < 0 else -0.5)
    s.append(frame(w, h))
    return s


def page2():
    p = Page("page2")
    p.slot("backing", "root", [rect(0, 0.9, 17.2, 8.0, fill=PANEL, outline=(INK, 0.08), radius=0.2)])
    p.key_slot("backing", [{"time": 0, "color": "#ffffff00", "curve": "outQuad"}, {"time": 0.3, "color": "#ffffffff"}])
    heroes = [("meii", -5.6, MEII, 0.0, 8), ("gordon", 0.0, GORDON, 2.5, 0), ("sia", 5.6, SIA, 5.8, 14)]
    for name, x, color, at, turn in heroes:
        p.bone(name, x=x, y=0.9)
        p.slot(name, name, hero_panel(5.2, 7.6, color, turn))
        p.reveal(name, name, at, (0.0, -0.5), pop=0.9)
        p.bone(name + "Stand", name, x=-0.2, y=-3.45)
    p.bone("finale", x=0.0, y=0.9)
    p.slot("finale", "finale", finale_panel(16.8, 7.6))
    p.reveal("finale", "finale", 10.8, (0.0, 0.0), pop=1.15)
    # The three heroes charge in from the left and take their places in the finale.
    for i, (x, delay) in enumerate(((-2.6, 0.0), (0.0, 0.25), (2.6, 0.5))):
        bone = "charge%d" % (i + 1)
        p.bone(bone, "finale", x=x, y=-3.35)
        move(p, bone, [(0, -9.0, 0, "stepped"), (10.8 + delay, -9.0, 0, "outCubic"), (12.6 + delay, 0, 0, "linear"),
                       (16.0, 0.5, 0, "linear")])
    p.bone("ship", "finale", x=4.6, y=2.2)
    move(p, "ship", [(0, 0, 0, "stepped"), (10.8, 0, 0, "inOutSine"), (13.0, -0.3, 0.2, "inOutSine"), (16.0, 0.2, 0.0, "linear")])
    for name, at in (("frame6", 0.0), ("frame7", 2.5), ("frame8", 5.8), ("frame9", 10.8)):
        p.event(name, at)
    p.event("covered", 0.4)
    p.event("end", 16.0)
    p.write()


if __name__ == "__main__":
    page1()
    page2()
