#pragma once
/// \file Font.h
/// A TrueType font (SDL2_ttf) that measures and rasterises UTF-8 text at any
/// pixel size, Chinese included. The game's font is the WenQuanYi Micro Hei
/// collection, which the build copies from the package fonts-wqy-microhei
/// into the asset tree (kTreePath); it is read through the tree's AssetReader
/// like every asset and kept in memory while open. Needs no display.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/resources/AssetReader.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
 public:
  /// The font's path inside the asset tree.
  static constexpr const char* kTreePath = "fonts/wqy-microhei.ttc";
  /// Opens the font of the tree `assets`, or the font file $SALVO_FONT names
  /// when it is set. Null, with one line in `error` that names the file and
  /// the fix, when the file is missing, cut short or no font.
  static std::unique_ptr<Font> Open(const AssetReader& assets, std::string& error);
  /// Opens the font file at `file` (a font from outside the tree), read the same way.
  static std::unique_ptr<Font> OpenFile(const std::string& file, std::string& error);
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
  Font(TTF_Font* font, std::string bytes, std::string path)
      : font_(font), bytes_(std::move(bytes)), path_(std::move(path)) {}
  static std::unique_ptr<Font> FromBytes(AssetBytes file, std::string& error);
  void UseSize(int pixelSize);
  TTF_Font* font_;
  std::string bytes_;  ///< the file; SDL_ttf reads glyphs from it while the font is open
  std::string path_;
  int size_ = 0;
};

}  // namespace engine
