/*
 * Assembles UI controls out of scene objects and components. MakeElement gives a new child its
 * RectTransform, MakeImage and MakeText add one graphic to that, and the control builders combine
 * these and point the control's component at the pieces. A control sits on the object of its
 * outermost image, and its child graphics do not take touches, so a press on a knob, handle or
 * label still reaches the control.
 */
#include "engine/ui/UiFactory.h"

#include "engine/ui/Group.h"

namespace engine::ui {

// Looks before adding, so repeated calls on one object return the same RectTransform instead of
// stacking a second one.
RectTransform& RectOf(Object& object) {
  if (RectTransform* r = object.GetComponent<RectTransform>()) return *r;
  return object.AddComponent<RectTransform>();
}

Canvas& MakeCanvas(Scene& scene, std::string name, int sortingLayer, Vec2 referenceResolution) {
  Object& root = scene.CreateObject(std::move(name));
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingLayer = sortingLayer;
  canvas.referenceResolution = referenceResolution;
  return canvas;
}

RectTransform& MakeElement(Object& parent, std::string name) {
  Object& o = parent.scene().CreateObject(std::move(name), &parent);
  return o.AddComponent<RectTransform>();
}

Image& MakeImage(Object& parent, std::string name, Picture picture, Color color) {
  Object& o = MakeElement(parent, std::move(name)).object();
  Image& image = o.AddComponent<Image>();
  image.picture = std::move(picture);
  image.color = color;
  return image;
}

Text& MakeText(Object& parent, std::string name, std::string text, float size, Color color) {
  RectTransform& rect = MakeElement(parent, std::move(name));
  // The label takes its parent's whole rectangle, so the Text's own alignment (centred by default)
  // decides where the words sit.
  rect.Stretch();
  Text& label = rect.object().AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  return label;
}

Button& MakeButton(Object& parent, std::string name, Picture picture, std::string label, float labelSize,
                   Color labelColor) {
  Image& image = MakeImage(parent, std::move(name), std::move(picture));
  Button& button = image.object().AddComponent<Button>();
  button.targetGraphic = &image;
  // The Text constructor turns raycastTarget off, so the label does not block the button under it.
  // An empty label creates no child at all.
  if (!label.empty()) MakeText(image.object(), "Label", std::move(label), labelSize, labelColor);
  return button;
}

Toggle& MakeToggle(Object& parent, std::string name, Picture track, Picture knob, Vec2 knobSize,
                   float knobTravel) {
  Image& image = MakeImage(parent, std::move(name), std::move(track));
  Image& knobImage = MakeImage(image.object(), "Knob", std::move(knob));
  // The knob starts at the off position because a new Toggle is off. With a travel of 20 it sits
  // at x = -20 and moves to 20 when on; ShowOnOff changes only x, so the y of 0 stays.
  RectOf(knobImage.object()).Place({0.5f, 0.5f}, {-knobTravel, 0}, knobSize);
  knobImage.raycastTarget = false;
  Toggle& toggle = image.object().AddComponent<Toggle>();
  toggle.targetGraphic = &image;
  toggle.knob = &knobImage.object();
  toggle.knobOnX = knobTravel;
  toggle.knobOffX = -knobTravel;
  return toggle;
}

Slider& MakeSlider(Object& parent, std::string name, Picture track, Picture fill, Picture handle,
                   Vec2 handleSize) {
  Image& image = MakeImage(parent, std::move(name), std::move(track));
  Image& fillImage = MakeImage(image.object(), "Fill", std::move(fill));
  RectOf(fillImage.object()).Stretch();
  fillImage.raycastTarget = false;
  Image& handleImage = MakeImage(image.object(), "Handle", std::move(handle));
  RectTransform& h = RectOf(handleImage.object());
  // Both anchors are the same point, the middle of the track's left edge, so the handle does not
  // stretch with the track and its size is sizeDelta alone.
  h.anchorMin = {0, 0.5f};
  h.anchorMax = {0, 0.5f};
  h.sizeDelta = handleSize;
  handleImage.raycastTarget = false;
  Slider& slider = image.object().AddComponent<Slider>();
  slider.fill = &fillImage.object();
  slider.handle = &handleImage.object();
  return slider;
}

Joystick& MakeJoystick(Object& parent, std::string name, Joystick::Mode mode, Picture base, Vec2 baseSize,
                       Picture handle, Vec2 handleSize) {
  // The touch area: an image drawn fully transparent that still takes touches.
  Image& area = MakeImage(parent, std::move(name), {}, {1, 1, 1, 0});
  Image& baseImage = MakeImage(area.object(), "Base", std::move(base));
  RectOf(baseImage.object()).Place({0.5f, 0.5f}, {0, 0}, baseSize);
  baseImage.raycastTarget = false;
  // The handle is a child of the base, not of the touch area, so it is placed relative to the base
  // and goes where the base goes.
  Image& handleImage = MakeImage(baseImage.object(), "Handle", std::move(handle));
  RectOf(handleImage.object()).Place({0.5f, 0.5f}, {0, 0}, handleSize);
  handleImage.raycastTarget = false;
  Joystick& stick = area.object().AddComponent<Joystick>();
  stick.mode = mode;
  stick.background = &baseImage.object();
  stick.handle = &handleImage.object();
  return stick;
}

ScrollSnap& MakeScrollSnap(Object& parent, std::string name, Picture backdrop, Color backdropColor) {
  Image& viewport = MakeImage(parent, std::move(name), std::move(backdrop), backdropColor);
  // The mask is on the viewport and the pages go under its child, so pages are clipped to the
  // viewport's rectangle.
  viewport.object().AddComponent<RectMask>();
  RectTransform& content = MakeElement(viewport.object(), "Content");
  content.Stretch();
  ScrollSnap& scroll = viewport.object().AddComponent<ScrollSnap>();
  scroll.content = &content.object();
  return scroll;
}

RectTransform& MakePage(ScrollSnap& scroll, std::string name) {
  Object* content = scroll.content.get();
  // Without a content object the page goes straight under the scroll view's own object. Each page
  // is stretched over its whole parent, so the pages share one rectangle until LayoutPages is
  // called.
  RectTransform& page = MakeElement(content ? *content : scroll.object(), std::move(name));
  page.Stretch();
  return page;
}

}  // namespace engine::ui
