/*
 * Supplies a whole skeleton as JSON text and a function that turns it into skeleton data through
 * the engine's own parser, so tests using it depend on that parser as well. Each call parses
 * afresh and returns shared ownership, which lets a skeleton and an animation state be built from
 * the same data. The tests' expected ticks and angles are worked out from the times and values in
 * the text, so changing a number here moves results there.
 */
#pragma once
// A small skeleton for the animation tests: a body with an arm and a hand that
// holds a gun, a muzzle flash slot, two skins, a free picture, two events and
// one animation per kind of timeline.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/SkeletonJson.h"

namespace anim_test {

// Idle turns the arm evenly from 0 to 90 degrees in 1 s, so 0.25 s gives 22.5. Shoot lists its
// events out of time order, though they are expected by time; the one at zero gives no int and
// takes the 1 declared under "events", while the other sets its own 2. Only idle to run has a mix
// time. The variable is inline so that several test sources can include it and share one
// definition.
inline const char* kRigJson = R"({
  "skeleton": {"defaultAnimation": "idle"},
  "colors": {"skin": "#f0c090", "steel": "#445566"},
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 1},
    {"name": "arm", "parent": "body", "x": 0.5, "length": 1},
    {"name": "hand", "parent": "arm", "x": 1}
  ],
  "slots": [
    {"name": "torso", "bone": "body", "attachment": "torso"},
    {"name": "gun", "bone": "hand", "attachment": "pistol"},
    {"name": "flash", "bone": "hand"}
  ],
  "skins": {
    "default": {
      "torso": {"torso": {"shapes": [{"type": "rect", "center": [0, 0], "size": [1, 2], "fill": "skin"}]}},
      "gun": {
        "pistol": {"shapes": [{"type": "rect", "min": [0, -0.1], "size": [0.5, 0.2], "fill": "steel"}]},
        "rifle": {"shapes": [{"type": "rect", "min": [0, -0.1], "size": [1.5, 0.2], "fill": "steel"}]}
      },
      "flash": {"flash": {"shapes": [{"type": "circle", "radius": 0.2, "fill": "#ffff00"}]}}
    },
    "red": {
      "torso": {"torso": {"shapes": [{"type": "rect", "center": [0, 0], "size": [1, 2], "fill": "#ff0000"}]}}
    }
  },
  "pictures": {"grenade": {"shapes": [{"type": "circle", "radius": 0.3, "fill": "#00ff00"}]}},
  "events": {"shoot": {"int": 1, "string": "bang"}, "step": {}},
  "animations": {
    "idle": {
      "duration": 1,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "events": [{"time": 0.5, "name": "step"}]
    },
    "shoot": {
      "duration": 0.5,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 45}]}},
      "slots": {"flash": {"attachment": [{"time": 0, "name": "flash"}, {"time": 0.1, "name": null}]}},
      "events": [{"time": 0.25, "name": "shoot", "int": 2, "float": 0.5}, {"time": 0, "name": "shoot"}]
    },
    "run": {
      "duration": 0.5,
      "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 2, "y": 0}]}}
    },
    "steps": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 1, "angle": 90}]}}},
    "eased": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "inQuad"}, {"time": 1, "angle": 100}]}}},
    "bezier": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": [0.5, 0, 0.5, 1]}, {"time": 1, "angle": 100}]}}},
    "grow": {"bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 0.5}]}}},
    "fade": {"slots": {"torso": {"color": [{"time": 0, "color": "#ffffffff"}, {"time": 1, "color": "#ff000000"}]}}},
    "swap": {"slots": {"gun": {"attachment": [{"time": 0, "name": "rifle"}]}}},
    "holster": {"slots": {"gun": {"attachment": [{"time": 0, "name": null}]}}}
  },
  "mix": {"pairs": [{"from": "idle", "to": "run", "duration": 0.2}]}
})";

/// The rig, parsed once per call; fails the test if it does not parse.
inline std::shared_ptr<const engine::SkeletonData> Rig() {
  engine::SkeletonLoadResult r = engine::ParseSkeleton(kRigJson, "rig.json");
  // An ASSERT would not compile here, since it needs a function returning void. A parse error is
  // therefore recorded as a failure and the caller still gets whatever data there is.
  EXPECT_EQ(r.error, "");
  return r.data;
}

}  // namespace anim_test
