#pragma once
// Small builders the shop's screens share.

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/home/HomeUi.h"

namespace game::shopui {

/// A picture that takes no touches, pinned at `at` from the parent's point `anchor`, of `size`.
inline engine::ui::Image& Art(engine::Object& parent, const std::string& name, engine::ui::Picture picture,
                              engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size) {
  engine::ui::Image& image = engine::ui::MakeImage(parent, name, std::move(picture));
  image.raycastTarget = false;
  homeui::At(image.object(), anchor, at, size);
  return image;
}

}  // namespace game::shopui
