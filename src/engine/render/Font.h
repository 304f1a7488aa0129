#pragma once
/// \file Font.h
/// A TrueType font (SDL2_ttf) that measures and rasterises UTF-8 text at any
/// pixel size, Chinese included. The default is the WenQuanYi Micro Hei
/// collection of fonts-wqy-microhei; the path is a setting. Needs no display.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
 public:
  /// Where the font is looked for when no path is given: $SALVO_FONT when set,
  /// else /usr/share/fonts/truetype/wqy/wqy-microhei.ttc.
  static std::string DefaultPath();
  /// Opens the font at `path` (empty: DefaultPath()). Null, with one line in
  /// `error` that names the path and the fix, when the file is missing or no font.
  static std::unique_ptr<Font> Open(const std::string& path, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const { return path_; }
  /// Width and height in pixels of `utf8` at `pixelSize` (lines split at '\n').
  Vec2 Measure(std::string_view utf8, int pixelSize);
  /// The characters of `utf8` the font has no glyph for (each once, in order
  /// of appearance; line breaks and tabs are not drawn and never missing). A
  /// byte sequence that is not UTF-8 counts as U+FFFD.
  std::vector<char32_t> MissingGlyphs(std::string_view utf8) const;
  /// Pixels from the top of a line to its baseline at `pixelSize`.
  int Ascent(int pixelSize);
  /// Pixels from one line's baseline to the next.
  int LineSkip(int pixelSize);
  /// Rasterises `utf8` in white on transparent (ARGB), lines aligned by
  /// `align`; with `outlinePixels` > 0 the glyphs' outline of that thickness
  /// instead. The caller frees the surface. Null (and `error`) on failure.
  SDL_Surface* Render(std::string_view utf8, int pixelSize, int outlinePixels, TextAlign align,
                      std::string& error);

 private:
  Font(TTF_Font* font, std::string path) : font_(font), path_(std::move(path)) {}
  void UseSize(int pixelSize);
  TTF_Font* font_;
  std::string path_;
  int size_ = 0;
};

}  // namespace engine
