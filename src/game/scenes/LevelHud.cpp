/*
 * Draws the level's Go arrows and side warnings from vector shapes and hands them to the manager
 * component on the HUD canvas's root object. Each helper returns a holder element that is switched
 * off, with its picture and text as children. Build stores the holders in the manager's fields,
 * then reads the arrows back from there to add their bounces, so they must be made first.
 */
#include "game/scenes/LevelHud.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Palette.h"
#include "game/level/UIGameScreenManager.h"

namespace game {

namespace ui = engine::ui;

namespace {

// An arrow pointing up in its picture (the HUD turns it), with the word GO.
engine::Object& MakeGoArrow(engine::Object& canvas, const char* name, engine::Vec2 anchor,
                            engine::Object*& arrowOut) {
  ui::RectTransform& holder = ui::MakeElement(canvas, name);
  holder.Place(anchor, {0, 0}, {220, 220});
  // The arrow is concave where head meets shaft: drawn as two convex parts.
  ui::Shape head =
      ui::Shape::ConvexPolygon(Palette::coin, {{0.5f, 1}, {1, 0.45f}, {0, 0.45f}}).Outlined(Palette::ink, 6);
  // The shaft's top at 0.5 reaches past the head's base at 0.45, so the two parts overlap and
  // leave no gap.
  ui::Shape shaft = ui::Shape::Box(Palette::coin, {{0.3f, 0.02f}, {0.7f, 0.5f}}).Outlined(Palette::ink, 6);
  ui::Image& image = ui::MakeImage(holder.object(), "Arrow", ui::Picture::Of({shaft, head}));
  ui::RectOf(image.object()).Place({0.5f, 0.62f}, {0, 0}, {140, 140});
  // Handed out apart from the holder, so that turning the arrow leaves the word GO! upright.
  arrowOut = &image.object();
  ui::Text& go = ui::MakeText(holder.object(), "GO", "GO!", 64, Palette::coin);
  ui::RectOf(go.object()).Place({0.5f, 0.12f}, {0, 0}, {220, 80});
  holder.object().SetActive(false);
  return holder.object();
}

engine::Object& MakeWarning(engine::Object& canvas, const char* name, engine::Vec2 anchor) {
  ui::RectTransform& holder = ui::MakeElement(canvas, name);
  holder.Place(anchor, {0, 0}, {180, 180});
  ui::Shape sign =
      ui::Shape::ConvexPolygon(Palette::danger, {{0.5f, 1}, {1, 0}, {0, 0}}).Outlined(Palette::ink, 8);
  ui::RectOf(ui::MakeImage(holder.object(), "Sign", ui::Picture::Of(sign)).object()).Stretch();
  ui::Text& mark = ui::MakeText(holder.object(), "Mark", "!", 110, Palette::text);
  // Kept to the lower part of the sign, where the triangle is wide enough for the mark.
  ui::RectOf(mark.object()).Stretch({0, 0.05f}, {1, 0.8f});
  holder.object().SetActive(false);
  return holder.object();
}

}  // namespace

UIGameScreenManager& LevelHud::Build(engine::Scene& scene) {
  ui::Canvas& canvas = ui::MakeCanvas(scene, "HUD", 10);
  engine::Object& root = canvas.object();
  auto& hud = root.AddComponent<UIGameScreenManager>();
  hud.objGoRight = &MakeGoArrow(root, "GoRight", {0.88f, 0.55f}, hud.objRightArrown);
  hud.objGoLeft = &MakeGoArrow(root, "GoLeft", {0.12f, 0.55f}, hud.objLeftArrown);
  hud.warningLeft = &MakeWarning(root, "WarningLeft", {0.06f, 0.6f});
  hud.warningRight = &MakeWarning(root, "WarningRight", {0.94f, 0.6f});
  // The bounces: sideways ("GO_X") and up and down ("GO_Y"), looping back and forth.
  auto& tweens = scene.tweens();
  for (engine::Object* go : {hud.objGoLeft, hud.objGoRight}) {
    // Read after Place has set the position, since both moves start from it and end 40 units away.
    // They act on the holder, so arrow and word bounce together.
    engine::Vec2 at = go->transform().localPosition();
    tweens.AddNamedMove(*go, "GO_X", at, at + engine::Vec2{40, 0}, 0.45f, engine::Ease::InOutSine)
        .SetLoops(-1, true);
    tweens.AddNamedMove(*go, "GO_Y", at, at + engine::Vec2{0, 40}, 0.45f, engine::Ease::InOutSine)
        .SetLoops(-1, true);
  }
  return hud;
}

}  // namespace game
