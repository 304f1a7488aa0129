/*
 * Sets up the light sources of game objects and draws the lantern that goes with a lamp. The light
 * functions share one helper that finds or adds the object's light and sets its reach, strength
 * and glow; each then adds its own offset, fade or flicker and returns the light for further
 * changes. The lantern is only drawn, and its caller passes the flame's strength.
 */
#include "game/art/LightArt.h"

#include "engine/core/Object.h"
#include "engine/render/LightSource.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"

namespace game {

namespace {
engine::LightSource& Light(engine::Object& o, float radius, float intensity, engine::Color glow) {
  auto* light = o.GetComponent<engine::LightSource>();
  // An object has one light from here: a second call reuses it, overwriting these three fields and
  // leaving offset, fade and flicker as they were.
  if (!light) light = &o.AddComponent<engine::LightSource>();
  light->radius = radius;
  light->intensity = intensity;
  light->glow = glow;
  return *light;
}
}  // namespace

engine::LightSource& LightArt::PlayerLight(engine::Object& o) {
  auto& light = Light(o, kPlayerRadius, 1.0f, Palette::lampGlow.WithAlpha(0.06f));
  light.offset = {0, 1.0f};  // about the chest, so the ground ahead and the ceiling above both show
  return light;
}

engine::LightSource& LightArt::MuzzleLight(engine::Object& o, float radius) {
  auto& light = Light(o, radius, 0.9f, Palette::fireYellow.WithAlpha(0.22f));
  light.fadeSeconds = 0.12f;
  return light;
}

engine::LightSource& LightArt::BlastLight(engine::Object& o, float size) {
  // The reach grows with the blast from a base of 2.5: size 1 gives 6, size 2 gives 9.5.
  auto& light = Light(o, 2.5f + 3.5f * size, 1.0f, Palette::fireOrange.WithAlpha(0.3f));
  light.fadeSeconds = 0.7f;
  return light;
}

engine::LightSource& LightArt::LampLight(engine::Object& o, float radius, float intensity, float flicker,
                                         float phase) {
  auto& light = Light(o, radius, intensity, Palette::lampGlow.WithAlpha(0.16f));
  light.flicker = flicker;
  light.phase = phase;
  return light;
}

void LightArt::Lantern(engine::DrawList& list, const engine::DrawPlacement& at, bool hanging, float flame) {
  const engine::Color iron = Palette::lampIron;
  if (hanging) {
    // The chain up into the rock, and the ring it hangs by.
    list.Line({0, 0.42f}, {0, 1.6f}, 0.06f, iron, at);
    list.Ring({0, 0.5f}, 0.09f, 0.05f, iron, at, 12);
  } else {
    // A post driven into the floor, the lantern on its hook.
    ShapeArt::ShadedBox(list, {-0.07f, -2.0f}, {0.14f, 1.8f}, Palette::caveShell, at);
    list.Line({0, -0.22f}, {0, -0.5f}, 0.06f, iron, at);
  }
  // Cap, glass with the flame, base.
  ShapeArt::ShadedPolygon(list, {{-0.24f, 0.26f}, {0.24f, 0.26f}, {0.1f, 0.42f}, {-0.1f, 0.42f}}, iron, at);
  // At flame 1 the glass moves 30% towards the fire's core colour, at 0 it keeps the lamp's glow,
  // made opaque.
  const engine::Color glass =
      engine::Color::Lerp(Palette::lampGlow.WithAlpha(1), Palette::fireCore, 0.3f * flame);
  // The ink is 0.04 larger than the glass on every side, which leaves a frame.
  list.Rect({-0.18f, -0.22f}, {0.36f, 0.48f}, Palette::ink, at);
  list.Rect({-0.14f, -0.18f}, {0.28f, 0.4f}, glass, at);
  list.Circle({0, -0.02f}, 0.07f + 0.03f * flame, Palette::fireCore, at, 12);
  // Drawn after the flame, so the bar stands in front of it.
  list.Line({0, -0.2f}, {0, 0.24f}, 0.04f, iron, at);
  ShapeArt::ShadedBox(list, {-0.22f, -0.3f}, {0.44f, 0.1f}, iron, at);
}

}  // namespace game
