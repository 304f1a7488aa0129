#pragma once
// Small builders the reward features' panels share (GiftPanels*.cpp).

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/home/HomeUi.h"

namespace game::giftui {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using homeui::At;
using homeui::Label;

/// A picture that lets touches through.
inline ui::Image& Art(Object& parent, const std::string& name, ui::Picture picture) {
  ui::Image& image = ui::MakeImage(parent, name, std::move(picture));
  image.raycastTarget = false;
  return image;
}

/// A wide labelled button of `fill` at `position` from the parent's `anchor`.
inline ui::Button& Wide(Object& parent, const std::string& name, const std::string& label, engine::Color fill,
                        Vec2 anchor, Vec2 position, Vec2 size, std::function<void()> click,
                        float labelSize = 44) {
  ui::Button& button = homeui::LabelledButton(parent, name, HudArt::DialogButton(fill), label, labelSize);
  At(button.object(), anchor, position, size);
  button.onClick.AddListener(std::move(click));
  return button;
}

/// A centred popup of `size` on an opaque panel with its title banner,
/// popping in by the named tween `tween`; hidden.
inline Object& Popup(Object& parent, const std::string& name, const std::string& title, Vec2 size,
                     const std::string& tween) {
  Object& popup = ui::MakeElement(parent, name).Place({0.5f, 0.5f}, {0, 0}, size).object();
  homeui::PanelBack(popup, "Panel");
  ui::Image& banner = Art(popup, "Banner", HudArt::Banner(Palette::buttonBlue));
  At(banner.object(), {0.5f, 1}, {0, 10}, {560, 110});
  ui::RectOf(Label(banner.object(), "Title", title, 58).object()).Stretch();
  homeui::PopIn(popup, tween);
  popup.SetActive(false);
  return popup;
}

/// The round close button at a popup's top-right corner.
inline ui::Button& CloseButton(Object& popup, const std::string& name, std::function<void()> click) {
  ui::Button& close = homeui::LabelledButton(
      popup, name, ui::Picture::Of(ui::Shape::Oval(Palette::danger).Outlined(Palette::ink, 5)), "X", 44);
  At(close.object(), {1, 1}, {-20, -20}, {90, 90});
  close.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  close.onClick.AddListener(std::move(click));
  return close;
}

}  // namespace game::giftui
