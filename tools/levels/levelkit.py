"""A small kit for writing level maps as Tiled JSON.

Levels are described in world units (y up, one unit per tile of 32 px) with
the helpers below and written as .tmj files that open in the Tiled editor;
the game reads the same files. See docs/levels.md for what each class means.
"""

import json

TILE = 32


class Level:
    def __init__(self, name, width, height=20, world=1):
        self.name = name
        self.width = width
        self.height = height
        self.world = world
        self.layers = {}
        self.next_id = 1
        # Further map properties by name (e.g. "darkness" for an unlit cave).
        self.map_props = {}

    # ---- plumbing ----
    def _px(self, x, y):
        return x * TILE, (self.height - y) * TILE

    def _add(self, layer, obj):
        obj["id"] = self.next_id
        self.next_id += 1
        obj.setdefault("name", "")
        obj.setdefault("rotation", 0)
        obj.setdefault("visible", True)
        self.layers.setdefault(layer, []).append(obj)
        return obj["id"]

    def rect(self, layer, cls, x0, y0, x1, y1, props=None, name=""):
        """A rectangle from (x0, y0) to (x1, y1), world units."""
        px, py = self._px(x0, y1)
        return self._add(layer, {"type": cls, "name": name, "x": px, "y": py,
                                 "width": (x1 - x0) * TILE, "height": (y1 - y0) * TILE,
                                 "properties": props or []})

    def point(self, layer, cls, x, y, props=None, name=""):
        px, py = self._px(x, y)
        return self._add(layer, {"type": cls, "name": name, "x": px, "y": py, "point": True,
                                 "width": 0, "height": 0, "properties": props or []})

    def polygon(self, layer, cls, points, props=None, name=""):
        ox, oy = points[0]
        px, py = self._px(ox, oy)
        rel = [{"x": (x - ox) * TILE, "y": -(y - oy) * TILE} for x, y in points]
        return self._add(layer, {"type": cls, "name": name, "x": px, "y": py, "polygon": rel,
                                 "width": 0, "height": 0, "properties": props or []})

    # ---- properties ----
    @staticmethod
    def prop(name, value, kind=None, cls=None):
        if kind is None:
            kind = {bool: "bool", int: "int", float: "float", str: "string", dict: "class"}[type(value)]
        p = {"name": name, "type": kind, "value": value}
        if cls:
            p["propertytype"] = cls
        return p

    @staticmethod
    def obj(name, object_id):
        return {"name": name, "type": "object", "value": object_id}

    # ---- level pieces ----
    def ground(self, x0, x1, top, bottom=-2, tag="Ground"):
        return self.rect("Terrain", "Terrain", x0, bottom, x1, top, [self.prop("tag", tag)])

    def hill(self, points, tag="Ground"):
        return self.polygon("Terrain", "Terrain", points, [self.prop("tag", tag)])

    def platform(self, x0, x1, y, thickness=0.4):
        return self.rect("Terrain", "Terrain", x0, y - thickness, x1, y, [self.prop("tag", "CanJump")])

    def moving_platform(self, x0, x1, y, dx=0.0, dy=0.0, seconds=3.0, pause=0.5, thickness=0.4):
        """A jump-through ledge from x0 to x1 with its top at y, travelling by (dx, dy) and back."""
        return self.rect("Terrain", "MovingPlatform", x0, y - thickness, x1, y,
                         [self.prop("travel", {"x": float(dx), "y": float(dy)}, "class", "Vec2"),
                          self.prop("seconds", float(seconds)), self.prop("pause", float(pause))])

    def pit(self, x0, x1, y=-1.5):
        return self.rect("Terrain", "Terrain", x0, y - 1, x1, y, [self.prop("tag", "Abyss")])

    def marker(self, x, tag, y0=-1, y1=14):
        return self.rect("Markers", "Marker", x - 0.5, y0, x + 0.5, y1, [self.prop("tag", tag)])

    def direction(self, x, direction, y0=-1, y1=14):
        return self.rect("Markers", "DirectionWay", x - 0.5, y0, x + 0.5, y1,
                         [self.prop("wayDirection", direction, "string")])

    def power_up(self, x, bullets="S", y0=-1, y1=14, percent=None):
        props = [self.prop("bullets", bullets, "string")]
        if percent is not None:
            props.append(self.prop("defaulPercent", float(percent)))
        return self.rect("Markers", "SpawnItemPowerUp", x - 0.5, y0, x + 0.5, y1, props)

    def spawner(self, x, y, turns, is_left=False, name=""):
        props = [self.prop("isLeft", is_left)]
        for i, t in enumerate(turns):
            props.append(self.prop(f"Turns[{i}]", t, "class", "Turn"))
        return self.point("Spawners", "SpawEnemy", x, y, props, name)

    @staticmethod
    def turn(groups, start=1.0, delay=True, end=False):
        value = {"timeStartTurn": float(start), "delay": delay, "isEndTurn": end}
        for i, g in enumerate(groups):
            value[f"Enemy[{i}]"] = g
        return value

    @staticmethod
    def group(enemy, number, wait=0.0, hp=1.0, can_move=True):
        return {"selectEnemy": enemy, "number": number, "timeSpaw": float(wait), "percentHP": float(hp),
                "canMove": can_move}

    def lamp(self, x, y, radius=4.5, hanging=True, flicker=0.15):
        """A lamp of a dark cave, its flame at (x, y)."""
        return self.point("Decor", "Lamp", x, y, [self.prop("radius", float(radius)), self.prop("hanging", hanging),
                                                   self.prop("flicker", float(flicker))])

    def reborn(self, x, y):
        return self.point("Flow", "RebornPoint", x, y)

    def decor(self, x, y, kind, size=1.0):
        return self.point("Decor", "Decor", x, y, [self.prop("kind", kind), self.prop("size", float(size))])

    def state_control(self, ways, reborns):
        props = []
        for i, w in enumerate(ways):
            value = {}
            for j, s in enumerate(w.get("first", [])):
                value[f"ArrFirstEnemy[{j}]"] = s
            for j, s in enumerate(w.get("turn", [])):
                value[f"ArrTurnEnemy[{j}]"] = s
            if w.get("last"):
                value["LastWay"] = True
            if "direction" in w:
                value["wayDirection"] = w["direction"]
            props.append(self.prop(f"ways[{i}]", value, "class", "Way"))
        for i, r in enumerate(reborns):
            props.append(self.obj(f"arrPositionPlayerCanReborn[{i}]", r))
        return self.point("Flow", "StateControl", 0.5, 1, props)

    # ---- output ----
    def write(self, path):
        layers = []
        for i, (name, objects) in enumerate(self.layers.items()):
            layers.append({"type": "objectgroup", "name": name, "id": i + 1, "visible": True, "opacity": 1,
                           "x": 0, "y": 0, "draworder": "topdown", "objects": objects})
        data = {
            "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
            "renderorder": "right-down", "width": self.width, "height": self.height,
            "tilewidth": TILE, "tileheight": TILE, "infinite": False,
            "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id,
            "properties": [self.prop("world", self.world)] + [self.prop(k, v) for k, v in self.map_props.items()],
            "tilesets": [], "layers": layers,
        }
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False, indent=1)
            f.write("\n")
