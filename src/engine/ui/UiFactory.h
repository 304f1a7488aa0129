#pragma once
/// \file UiFactory.h
/// Builders of ready UI elements: each creates a child object with a
/// RectTransform and the components of one control, wired together, so that
/// screens are assembled in a few lines. Place the result with its
/// RectTransform (`RectOf(object).Place(...)` or `.Stretch(...)`). Works on
/// live scenes and inside scene builds alike.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

/// The element's RectTransform (added when missing).
RectTransform& RectOf(Object& object);

/// A root object with a canvas drawn in `sortingLayer`.
Canvas& MakeCanvas(Scene& scene, std::string name, int sortingLayer = 0,
                   Vec2 referenceResolution = {1920, 1080});
/// An empty element (a group of others).
RectTransform& MakeElement(Object& parent, std::string name);
Image& MakeImage(Object& parent, std::string name, Picture picture = {}, Color color = {1, 1, 1, 1});
/// A text that fills its element.
Text& MakeText(Object& parent, std::string name, std::string text, float size, Color color = {1, 1, 1, 1});
/// A button drawn by `picture`, with a centred label child "Label" when `label` is given.
Button& MakeButton(Object& parent, std::string name, Picture picture, std::string label = {},
                   float labelSize = 40, Color labelColor = {1, 1, 1, 1});
/// A switch: a track picture and a knob child "Knob" that slides to ±(knob travel).
Toggle& MakeToggle(Object& parent, std::string name, Picture track, Picture knob, Vec2 knobSize,
                   float knobTravel);
/// A slider: a track, a "Fill" child stretched from the left to the value and
/// a "Handle" child of `handleSize` at the value.
Slider& MakeSlider(Object& parent, std::string name, Picture track, Picture fill, Picture handle,
                   Vec2 handleSize);
/// A stick: its object is the touch area (an invisible image); a "Base" child
/// of `baseSize` and a "Handle" child of `handleSize` in it.
Joystick& MakeJoystick(Object& parent, std::string name, Joystick::Mode mode, Picture base, Vec2 baseSize,
                       Picture handle, Vec2 handleSize);
/// A page view: a clipped viewport with a touchable backdrop and a "Content"
/// child; add pages under `content()` (each filling the viewport) and call
/// LayoutPages.
ScrollSnap& MakeScrollSnap(Object& parent, std::string name, Picture backdrop = {},
                           Color backdropColor = {0, 0, 0, 0});
/// A page of a scroll view, filling the viewport.
RectTransform& MakePage(ScrollSnap& scroll, std::string name);

}  // namespace engine::ui
