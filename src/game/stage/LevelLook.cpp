#include "game/stage/LevelLook.h"

#include <array>

#include "game/art/Palette.h"

namespace game {

namespace {

using engine::Color;

LevelLook Make(const char* name, int world, Color top, Color bottom, Color land, Color sun,
               LevelLook::Landmark landmark) {
  LevelLook l;
  l.name = name;
  l.world = world;
  l.skyTop = top;
  l.skyBottom = bottom;
  l.land = land;
  l.sun = sun;
  l.cloud = Color::Hex(0xffffff);
  l.landmark = landmark;
  l.leaf = Palette::Shade(Palette::jungleLeaf, -0.45f);
  return l;
}

// World 1 walks through one day, a stage a time of day, each with its landmark.
std::array<LevelLook, 5> JungleDay() {
  using L = LevelLook::Landmark;
  LevelLook morning = Make("jungle-morning", 1, Palette::skyTop, Palette::skyBottom, Palette::jungleLeaf,
                           Color::Hex(0xffe9b0), L::Waterfall);
  LevelLook noon = Make("jungle-noon", 1, Color::Hex(0x2f6fc0), Color::Hex(0x9fd8f0), Color::Hex(0x3f7a3a),
                        Color::Hex(0xfffbe8), L::Temple);
  noon.sunAt = {0.5f, 0.8f};
  noon.sunRadius = 0.36f;
  noon.leaves = true;
  LevelLook afternoon = Make("jungle-afternoon", 1, Color::Hex(0x3a5f9a), Color::Hex(0xf2c27a),
                             Color::Hex(0x4a6b2e), Color::Hex(0xffd98a), L::RadioTower);
  afternoon.sunAt = {0.3f, 0.55f};
  afternoon.cloud = Color::Hex(0xfff0d8);
  LevelLook dusk = Make("jungle-dusk", 1, Color::Hex(0x3b2a5c), Color::Hex(0xf08a5a), Color::Hex(0x3a3a4a),
                        Color::Hex(0xff9a4a), L::Volcano);
  dusk.sunAt = {0.7f, 0.4f};
  dusk.sunRadius = 0.7f;
  dusk.cloud = Color::Hex(0xf6b08a);
  dusk.leaves = true;
  LevelLook night = Make("jungle-night", 1, Color::Hex(0x0d1430), Color::Hex(0x2c3f6e), Color::Hex(0x1f3328),
                         Color::Hex(0xe6ecff), L::Fortress);
  night.sunAt = {0.22f, 0.74f};
  night.sunRadius = 0.34f;
  night.stars = true;
  night.cloud = Color::Hex(0x6c7aa0);
  return {morning, noon, afternoon, dusk, night};
}

std::vector<LevelLook> AllLooks() {
  std::vector<LevelLook> all;
  for (const LevelLook& l : JungleDay()) all.push_back(l);
  all.push_back(LevelLook::OfWorld(2));
  all.push_back(LevelLook::OfWorld(3));
  return all;
}

}  // namespace

LevelLook LevelLook::OfWorld(int world) {
  switch (world) {
    case 2: {
      LevelLook l = Make("desert", 2, Palette::skyTop, Palette::desertSkyBottom, Palette::desertRock,
                         Color::Hex(0xfff1c4), Landmark::None);
      l.cloud = Color::Lerp(Palette::desertSkyBottom, Color::Hex(0xffffff), 0.55f);
      return l;
    }
    case 3:
      return Make("cave", 3, Palette::caveSkyTop, Palette::caveSkyBottom, Palette::caveRock, Palette::lava,
                  Landmark::None);
    default:
      return JungleDay()[0];
  }
}

bool LevelLook::Named(std::string_view name, LevelLook& out) {
  for (const LevelLook& l : AllLooks())
    if (l.name == name) {
      out = l;
      return true;
    }
  return false;
}

std::vector<std::string> LevelLook::Names() {
  std::vector<std::string> names;
  for (const LevelLook& l : AllLooks()) names.push_back(l.name);
  return names;
}

LevelLook LevelLook::OfLevel(std::string_view sceneName, int world) {
  // "Stage W-S": the S-th look of world W, when that world has one per stage.
  constexpr std::string_view kPrefix = "Stage ";
  if (world == 1 && sceneName.size() == kPrefix.size() + 3 &&
      sceneName.substr(0, kPrefix.size()) == kPrefix && sceneName[kPrefix.size()] == '1' &&
      sceneName[kPrefix.size() + 1] == '-') {
    const int stage = sceneName[kPrefix.size() + 2] - '0';
    if (stage >= 1 && stage <= 5) return JungleDay()[static_cast<std::size_t>(stage - 1)];
  }
  return OfWorld(world);
}

LevelLook LevelLook::Hell() const {
  LevelLook l = *this;
  if (world == 3) {  // no sky in a cave: the rock glows a deeper red instead
    l.skyBottom = Color::Lerp(skyBottom, Palette::fireRed, 0.35f);
    return l;
  }
  l.skyTop = Color::Hex(0x2a0a12);
  l.skyBottom = Color::Lerp(Palette::fireRed, Palette::fireOrange, 0.35f);
  l.land = Color::Lerp(land, Color::Hex(0x2a0a12), 0.55f);
  l.sun = Color::Hex(0xffd0a0);
  l.cloud = Color::Lerp(Palette::fireRed, Palette::ink, 0.35f);
  l.stars = false;
  return l;
}

}  // namespace game
