// Every text the game can show is drawn with the game's font, and the font
// has a glyph for each of its characters.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "GameTexts.h"
#include "engine/render/Font.h"

namespace {

std::string CodePoints(const std::vector<char32_t>& cps) {
  std::string out;
  for (char32_t cp : cps) {
    char buf[16];
    std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(cp));
    out += buf;
  }
  return out;
}

TEST(TextGlyphsTest, TheGamesFontDrawsEveryTextTheGameShows) {
  std::string error;
  auto font = engine::Font::Open(engine::AssetReader(SALVO_ASSET_TREE), error);
  ASSERT_TRUE(font) << error;
  const auto texts = testing_support::CollectGameTexts(SALVO_SOURCE_DIR);
  // The collector reaches the code's texts and the data files' texts.
  auto found = [&texts](const std::string& text) {
    return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
  };
  EXPECT_TRUE(found("你没有足够的钻石")) << "a notice in the code";
  EXPECT_TRUE(found("弹药容量 +10%")) << "an upgrade text of the data files";
  for (const auto& t : texts) {
    EXPECT_EQ(CodePoints(font->MissingGlyphs(t.text)), "") << t.where << ": \"" << t.text << "\"";
    SDL_Surface* drawn = font->Render(t.text, 24, 0, engine::TextAlign::Left, error);
    EXPECT_TRUE(drawn) << t.where << ": " << error;
    if (drawn) SDL_FreeSurface(drawn);
  }
}

}  // namespace
