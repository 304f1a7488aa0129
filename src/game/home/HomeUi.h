#pragma once
// Small builders the home scene's screens share: outlined labels, buttons
// with a label, and the named tweens that bring panels in (real time, so
// they play while a level is frozen behind its loadout).

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"

namespace game::homeui {

namespace ui = engine::ui;

/// `o` pinned at `position` from the parent's point `anchor`, of `size`.
inline ui::RectTransform& At(engine::Object& o, engine::Vec2 anchor, engine::Vec2 position,
                             engine::Vec2 size) {
  return ui::RectOf(o).Place(anchor, position, size);
}

/// `o` stretched over its parent less the given margins.
inline ui::RectTransform& Inset(engine::Object& o, float left, float bottom, float right, float top) {
  ui::RectTransform& r = ui::RectOf(o);
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.pivot = {0.5f, 0.5f};
  r.sizeDelta = {-(left + right), -(bottom + top)};
  r.SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
  return r;
}

/// A text with an ink outline, readable over any picture.
inline ui::Text& Label(engine::Object& parent, const std::string& name, const std::string& text, float size,
                       engine::Color color = Palette::text) {
  ui::Text& label = ui::MakeText(parent, name, text, size, color);
  label.outlineColor = Palette::ink;
  label.outlineWidth = size * 0.07f;
  label.raycastTarget = false;
  return label;
}

/// A button drawn by `picture` with an outlined label filling it.
inline ui::Button& LabelledButton(engine::Object& parent, const std::string& name, ui::Picture picture,
                                  const std::string& label, float labelSize) {
  ui::Button& button = ui::MakeButton(parent, name, std::move(picture));
  if (!label.empty()) ui::RectOf(Label(button.object(), "Label", label, labelSize).object()).Stretch();
  return button;
}

/// The back of a panel, filling `parent`: the HUD's panel on an opaque base,
/// so that the screen behind does not show through.
inline ui::Image& PanelBack(engine::Object& parent, const std::string& name = "Back") {
  ui::Picture picture = HudArt::Panel();
  picture.shapes.insert(picture.shapes.begin(), ui::Shape::Rounded(Palette::panel.WithAlpha(1), 36));
  ui::Image& back = ui::MakeImage(parent, name, std::move(picture));
  ui::RectOf(back.object()).Stretch();
  return back;
}

/// A named tween "name" that scales `panel` in from `from` (played backwards it closes).
inline void PopIn(engine::Object& panel, const std::string& name, engine::Vec2 from = {0.6f, 0.6f},
                  float seconds = 0.25f) {
  panel.scene()
      .tweens()
      .AddNamedScale(panel, name, from, {1, 1}, seconds, engine::Ease::OutBack)
      .SetRealTime();
}

}  // namespace game::homeui
