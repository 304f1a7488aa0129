/*
 * Loads a TrueType font from bytes in memory and uses SDL_ttf to measure text, look for missing
 * glyphs and rasterise. Both ways of opening end in FromBytes, which starts the font library; the
 * destructor ends it, so starts and ends pair up for each Font. Measuring and drawing share one
 * font handle with one current size, so every call that depends on the size goes through UseSize
 * first, and calls on the same Font must not overlap.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {
constexpr int kOpenSize = 32;
constexpr const char* kFix =
    " (the build copies it into the asset tree from the package fonts-wqy-microhei; SALVO_FONT may name "
    "another TrueType font with Chinese glyphs)";
}  // namespace

std::unique_ptr<Font> Font::Open(const AssetReader& assets, std::string& error) {
  // An empty variable counts as unset. When it names a file that fails to open, that error is
  // returned and the tree's font is not tried.
  if (const char* env = std::getenv("SALVO_FONT"); env && *env) return OpenFile(env, error);
  return FromBytes(assets.Read(kTreePath), error);
}

std::unique_ptr<Font> Font::OpenFile(const std::string& file, std::string& error) {
  // A file outside the tree is read by the same reader, rooted at its folder.
  std::size_t slash = file.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash);
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  // "/usr/a.ttf" splits into "/usr" and "a.ttf". For "/a.ttf" the slash is at 0 and the folder
  // comes out empty, just as for a bare "a.ttf", so the root is passed explicitly.
  AssetBytes bytes = AssetReader(slash == 0 ? "/" : folder).Read(name);
  if (bytes.fault == AssetFault::BadPath) bytes.file = file;
  return FromBytes(std::move(bytes), error);
}

std::unique_ptr<Font> Font::FromBytes(AssetBytes file, std::string& error) {
  if (file.fault == AssetFault::Missing || file.fault == AssetFault::BadPath) {
    error = "font not found: " + file.file + kFix;
    return nullptr;
  }
  if (!file.ok()) {
    error = "font " + file.Line() + kFix;
    return nullptr;
  }
  // SDL_ttf counts its starts. Once this succeeds, the Font made below owes the matching TTF_Quit,
  // even if opening the font then fails.
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font library: ") + TTF_GetError();
    return nullptr;
  }
  // The bytes move into the Font first: SDL_ttf keeps reading from them.
  std::unique_ptr<Font> result(new Font(nullptr, std::move(file.bytes), file.file));
  // This reads in place without copying, so bytes_ must not change while the font is open.
  SDL_RWops* rw = SDL_RWFromConstMem(result->bytes_.data(), static_cast<int>(result->bytes_.size()));
  result->font_ = rw ? TTF_OpenFontRW(rw, 1, kOpenSize) : nullptr;
  if (!result->font_) {
    error = "cannot read the font " + result->path_ + ": " + TTF_GetError();
    return nullptr;  // the destructor ends the font library again
  }
  result->size_ = kOpenSize;
  return result;
}

Font::~Font() {
  // The font must be closed before the library ends; bytes_ is destroyed only after this body, so
  // it outlives the font.
  if (font_) TTF_CloseFont(font_);
  TTF_Quit();
}

void Font::UseSize(int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  if (pixelSize == size_) return;
  TTF_SetFontSize(font_, pixelSize);
  size_ = pixelSize;
}

namespace {

// Lies above any value NextCodePoint can decode.
constexpr char32_t kBroken = 0xFFFFFFFF;

// The code point starting at `utf8[i]`, moving `i` past it; kBroken for a broken sequence.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(utf8[i++]);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead > 0xF4) return kBroken;
  // Keeps the lead byte's payload bits. E4 BD A0: extra is 2, the mask 0x0F gives 4, then 0x13D,
  // then 0x4F60.
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k, ++i) {
    // The offending byte is not consumed, so the next call reads it as a lead: E4 followed by 'A'
    // gives kBroken, then 'A'.
    if (i >= utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) return kBroken;
    cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  }
  return cp;
}

}  // namespace

std::vector<char32_t> Font::MissingGlyphs(std::string_view utf8) const {
  std::vector<char32_t> missing;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, i);
    if (cp == U'\n' || cp == U'\t' || cp == U'\r') continue;
    if (cp == kBroken)
      cp = U'\uFFFD';  // not UTF-8: never drawn as meant, whatever the font holds
    else if (TTF_GlyphIsProvided32(font_, cp) != 0)
      continue;
    if (std::find(missing.begin(), missing.end(), cp) == missing.end()) missing.push_back(cp);
  }
  return missing;
}

int Font::Ascent(int pixelSize) {
  UseSize(pixelSize);
  return TTF_FontAscent(font_);
}

int Font::LineSkip(int pixelSize) {
  UseSize(pixelSize);
  return TTF_FontLineSkip(font_);
}

Vec2 Font::Measure(std::string_view utf8, int pixelSize) {
  UseSize(pixelSize);
  int widest = 0, lines = 0;
  std::string line;
  std::size_t start = 0;
  // With <=, empty text still counts as one line and "a\n" as two.
  while (start <= utf8.size()) {
    std::size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    line.assign(utf8.substr(start, end - start));
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font_, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    ++lines;
    start = end + 1;
  }
  int height = TTF_FontHeight(font_) + (lines - 1) * TTF_FontLineSkip(font_);
  return {static_cast<float>(widest), static_cast<float>(height)};
}

SDL_Surface* Font::Render(std::string_view utf8, int pixelSize, int outlinePixels, TextAlign align,
                          std::string& error) {
  UseSize(pixelSize);
  TTF_SetFontOutline(font_, std::max(outlinePixels, 0));
  TTF_SetFontWrappedAlign(font_, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                 : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                              : TTF_WRAPPED_ALIGN_RIGHT);
  std::string text(utf8);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = text.find('\n') == std::string::npos
                              ? TTF_RenderUTF8_Blended(font_, text.c_str(), white)
                              : TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), white, 0);
  // The outline stays set on the shared font, so it is cleared, even after a failed render, before
  // anything else measures or draws.
  TTF_SetFontOutline(font_, 0);
  if (!rendered) {
    error = TTF_GetError();
    return nullptr;
  }
  return rendered;
}

}  // namespace engine
