#include "engine/ui/Text.h"

#include "engine/core/Runtime.h"

namespace engine::ui {

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray continuation byte counts alone
}

// Characters of three or more bytes are CJK or similar: wide, and a line may break after any of them.
bool IsWide(std::size_t length) { return length >= 3; }

// Closing punctuation may not start a line: a line never breaks right before it.
bool ClosesLine(std::string_view text, std::size_t at) {
  static constexpr std::string_view kClosing[] = {"，", "。", "、", "！", "？", "；", "：", "）",
                                                  "」", "』", "》", "〉", "】", "…",  "．", "～",
                                                  ",",  ".",  "!",  "?",  ";",  ":",  ")"};
  std::string_view rest = text.substr(at);
  for (std::string_view mark : kClosing)
    if (rest.substr(0, mark.size()) == mark) return true;
  return false;
}

}  // namespace

float EstimateTextWidth(std::string_view utf8, float size) {
  float width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = SequenceLength(static_cast<unsigned char>(utf8[i]));
    width += IsWide(n) ? size : (utf8[i] == ' ' ? 0.3f * size : 0.55f * size);
    i += n;
  }
  return width;
}

float Text::Measure(std::string_view line) const {
  if (const TextMeasure* m = runtime().Service<TextMeasure>()) return m->Width(line, fontSize);
  return EstimateTextWidth(line, fontSize);
}

const std::vector<std::string_view>& Text::Lines(float width) {
  if (laidOutText_ != text || laidOutWidth_ != width || laidOutSize_ != fontSize || laidOutWrap_ != wrap)
    Relayout(width);
  return lines_;
}

void Text::Relayout(float width) {
  laidOutText_ = text;
  laidOutWidth_ = width;
  laidOutSize_ = fontSize;
  laidOutWrap_ = wrap;
  lines_.clear();
  std::string_view all(laidOutText_);
  std::size_t lineStart = 0;
  while (lineStart <= all.size()) {
    std::size_t end = all.find('\n', lineStart);
    if (end == std::string_view::npos) end = all.size();
    std::string_view paragraph = all.substr(lineStart, end - lineStart);
    if (!wrap || width <= 0) {
      lines_.push_back(paragraph);
    } else {
      // Greedy wrap: break after the last space or wide character that fits
      // (never just before closing punctuation, which goes down with it).
      std::size_t from = 0;
      while (from < paragraph.size()) {
        std::size_t breakAt = 0, i = from;
        while (i < paragraph.size()) {
          std::size_t n = SequenceLength(static_cast<unsigned char>(paragraph[i]));
          if (paragraph[i] == ' ') {  // spaces never overflow a line; it may end before them
            breakAt = i;
            i += n;
            continue;
          }
          if (i > from && Measure(paragraph.substr(from, i + n - from)) > width) break;
          i += n;
          if (IsWide(n) && !ClosesLine(paragraph, i)) breakAt = i;
        }
        if (i >= paragraph.size())
          breakAt = paragraph.size();
        else if (breakAt <= from)
          breakAt = i;  // one long word: cut it where it overflows
        std::string_view line = paragraph.substr(from, breakAt - from);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        lines_.push_back(line);
        from = breakAt;
        while (from < paragraph.size() && paragraph[from] == ' ') ++from;
      }
      if (paragraph.empty()) lines_.push_back(paragraph);
    }
    lineStart = end + 1;
  }
}

void Text::Paint(Painter& painter, const Frame& frame) {
  if (text.empty() || color.a <= 0.0f) return;
  painter.Begin(frame);
  const RectF& r = frame.rect;
  const auto& lines = Lines(r.width());
  const float step = fontSize * lineSpacing;
  const float blockHeight = fontSize + step * static_cast<float>(lines.size() - 1);
  // Baseline of the first line: the cap height sits about 0.8 of the size above it.
  float top = verticalAlignment == VerticalAlign::Top      ? r.max.y
              : verticalAlignment == VerticalAlign::Bottom ? r.min.y + blockHeight
                                                           : r.center().y + blockHeight * 0.5f;
  float baseline = top - fontSize * 0.8f;
  float x = alignment == TextAlign::Left ? r.min.x : alignment == TextAlign::Right ? r.max.x : r.center().x;
  for (std::string_view line : lines) {
    painter.AddText(line, {x, baseline}, fontSize, color, alignment, outlineColor, outlineWidth);
    baseline -= step;
  }
}

}  // namespace engine::ui
