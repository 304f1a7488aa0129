#pragma once
/// \file Text.h
/// A text in a rectangle: one or more lines (split at line breaks and, when
/// `wrap` is set, wrapped to the rectangle's width at spaces or between CJK
/// characters, never right before closing punctuation), aligned horizontally and
/// vertically, with an optional outline. The renderer shapes the glyphs (CJK
/// included); widths for wrapping come from the runtime's TextMeasure when
/// the renderer provides one, else from an estimate.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Measures text as the renderer will draw it. A renderer registers one as a
/// runtime service (`runtime.SetService<TextMeasure>(...)`).
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  /// The width of one line of `utf8` drawn `size` units tall, in the same units.
  virtual float Width(std::string_view utf8, float size) const = 0;
};

/// A width estimate for one line: CJK and other wide characters one `size`
/// each, spaces 0.3, other characters 0.55.
float EstimateTextWidth(std::string_view utf8, float size);

class Text : public Graphic {
 public:
  enum class VerticalAlign { Top, Middle, Bottom };

  Text() { raycastTarget = false; }  // labels let touches reach the control below

  std::string text;
  float fontSize = 36.0f;  ///< line height in local units
  TextAlign alignment = TextAlign::Center;
  VerticalAlign verticalAlignment = VerticalAlign::Middle;
  bool wrap = false;
  float lineSpacing = 1.15f;  ///< distance between baselines, in font sizes
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0.0f;  ///< local units

  void SetText(std::string value) { text = std::move(value); }
  /// The lines as they will be drawn in a rectangle `width` wide.
  const std::vector<std::string_view>& Lines(float width);

  void Paint(Painter& painter, const Frame& frame) override;

 private:
  float Measure(std::string_view line) const;
  void Relayout(float width);

  std::vector<std::string_view> lines_;
  std::string laidOutText_;  ///< the text `lines_` point into
  float laidOutWidth_ = -1.0f;
  float laidOutSize_ = -1.0f;
  bool laidOutWrap_ = false;
};

}  // namespace engine::ui
