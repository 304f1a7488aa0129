/*
 * Builds the backdrop settings for every level and picks one by world, by look name or by scene
 * name. Three builders each return five looks in stage order, made by one helper and then adjusted
 * field by field. That order is a contract: a scene's stage digit becomes the index into the
 * array. Nothing is cached, so each lookup builds fresh values and hands back a copy the caller
 * may change. The red variant is derived afterwards from a look already chosen.
 */
#include "game/stage/LevelLook.h"

#include <array>

#include "game/art/Palette.h"

namespace game {

namespace {

using engine::Color;

// Sets only what differs in nearly every look. Fields not touched here keep the header's defaults,
// such as white light, a sun at {0.76, 0.7} with radius 0.42, no dust and no stars, so a builder
// need only write its exceptions. The leaf colour is filled in even where `leaves` stays false.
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
  // Shares of the view from the lower left: halfway across and four fifths of the way up.
  noon.sunAt = {0.5f, 0.8f};
  noon.sunRadius = 0.36f;
  noon.leaves = true;
  morning.light = Color::Hex(0xf4f7ff);
  LevelLook afternoon = Make("jungle-afternoon", 1, Color::Hex(0x3a5f9a), Color::Hex(0xf2c27a),
                             Color::Hex(0x4a6b2e), Color::Hex(0xffd98a), L::RadioTower);
  afternoon.sunAt = {0.3f, 0.55f};
  afternoon.cloud = Color::Hex(0xfff0d8);
  afternoon.light = Color::Hex(0xfff0d6);
  LevelLook dusk = Make("jungle-dusk", 1, Color::Hex(0x3b2a5c), Color::Hex(0xf08a5a), Color::Hex(0x3a3a4a),
                        Color::Hex(0xff9a4a), L::Volcano);
  dusk.sunAt = {0.7f, 0.4f};
  dusk.sunRadius = 0.7f;
  dusk.cloud = Color::Hex(0xf6b08a);
  dusk.leaves = true;
  dusk.light = Color::Hex(0xf2c4b0);
  LevelLook night = Make("jungle-night", 1, Color::Hex(0x0d1430), Color::Hex(0x2c3f6e), Color::Hex(0x1f3328),
                         Color::Hex(0xe6ecff), L::Fortress);
  // The moon uses the same fields as the sun; only its colour, place and size differ, and `stars`
  // is a separate switch.
  night.sunAt = {0.22f, 0.74f};
  night.sunRadius = 0.34f;
  night.stars = true;
  night.cloud = Color::Hex(0x6c7aa0);
  night.light = Color::Hex(0x8a9cc8);
  // Stage order, read by index in OfLevel. Morning must also stay first, because OfWorld returns
  // element 0 as the plain jungle look.
  return {morning, noon, afternoon, dusk, night};
}

// World 2 crosses the desert from a pale morning to a night at the spider's
// lair; the chase runs through a sandstorm's ochre haze.
std::array<LevelLook, 5> DesertCrossing() {
  using L = LevelLook::Landmark;
  LevelLook morning = Make("desert-morning", 2, Color::Hex(0x4a78b8), Color::Hex(0xf6d6a0),
                           Palette::desertRock, Color::Hex(0xfff6d8), L::Mesa);
  morning.sunAt = {0.2f, 0.62f};
  morning.cloud = Color::Hex(0xfff4e4);
  morning.light = Color::Hex(0xfff6ec);
  morning.dust = 0.2f;
  LevelLook noon = Make("desert-noon", 2, Color::Hex(0x3f86d6), Color::Hex(0xf2e6c8), Color::Hex(0xb07a48),
                        Color::Hex(0xffffff), L::Derrick);
  noon.sunAt = {0.55f, 0.84f};
  noon.sunRadius = 0.32f;
  noon.light = Color::Hex(0xffffff);
  noon.dust = 0.3f;
  LevelLook storm = Make("desert-sandstorm", 2, Color::Hex(0x9a6a3a), Color::Hex(0xe8b070),
                         Color::Hex(0x8a5530), Color::Hex(0xfff0c0), L::Arch);
  storm.sunAt = {0.76f, 0.66f};
  storm.sunRadius = 0.5f;
  storm.cloud = Color::Hex(0xd89a5a);
  storm.light = Color::Hex(0xf6dcbc);
  storm.dust = 0.9f;
  LevelLook dusk = Make("desert-dusk", 2, Color::Hex(0x43305e), Color::Hex(0xf29a5e), Color::Hex(0x5e3a36),
                        Color::Hex(0xffa860), L::HeadFrame);
  dusk.sunAt = {0.68f, 0.36f};
  dusk.sunRadius = 0.75f;
  dusk.cloud = Color::Hex(0xf2aa88);
  dusk.light = Color::Hex(0xf0c0a8);
  dusk.dust = 0.3f;
  LevelLook night = Make("desert-night", 2, Color::Hex(0x0e1230), Color::Hex(0x3a3560), Color::Hex(0x2a2440),
                         Color::Hex(0xf2eedc), L::Ribcage);
  night.sunAt = {0.8f, 0.76f};
  night.sunRadius = 0.36f;
  night.stars = true;
  night.cloud = Color::Hex(0x5a5a80);
  night.light = Color::Hex(0x9a98c4);
  night.dust = 0.15f;
  // Stage order again: the sandstorm is third, so "Stage 2-3" gets it.
  return {morning, noon, storm, dusk, night};
}

// World 3 goes down through the caves: a mossy mouth, a crystal hall, an old
// mine, a lava forge and the king's pillared hall, each lit its own way.
std::array<LevelLook, 5> CaveDescent() {
  using L = LevelLook::Landmark;
  LevelLook moss = Make("cave-moss", 3, Palette::caveSkyTop, Color::Hex(0x24402f), Color::Hex(0x3a4a3a),
                        Palette::alienGlow, L::Mushrooms);
  moss.light = Color::Hex(0xd8f0d8);
  LevelLook crystal = Make("cave-crystal", 3, Color::Hex(0x0f1228), Color::Hex(0x283c66),
                           Color::Hex(0x3a4470), Color::Hex(0x9fe6ff), L::Crystals);
  crystal.light = Color::Hex(0xd4e2ff);
  LevelLook mine = Make("cave-mine", 3, Palette::caveSkyTop, Color::Hex(0x4a3324), Color::Hex(0x5a4632),
                        Palette::lampGlow, L::Trestle);
  mine.light = Color::Hex(0xffe6c8);
  LevelLook forge = Make("cave-forge", 3, Color::Hex(0x1a0c10), Color::Hex(0x5a2418), Color::Hex(0x4a2a2a),
                         Palette::lava, L::LavaFall);
  forge.light = Color::Hex(0xffc8b0);
  // Same colours as the plain "cave" look in OfWorld; only the name and the landmark set it apart.
  // Its light stays the default white.
  LevelLook hall = Make("cave-hall", 3, Palette::caveSkyTop, Palette::caveSkyBottom, Palette::caveRock,
                        Palette::lava, L::Pillars);
  // Goes through pointers so that the flag lands on the locals themselves, and must run before
  // they are copied into the returned array.
  for (LevelLook* l : {&moss, &crystal, &mine, &forge, &hall}) l->stalactites = true;
  return {moss, crystal, mine, forge, hall};
}

// Lists 17 looks: five for each world, then the plain desert and cave. The plain jungle look is
// left out because it is "jungle-morning", already first in the list, and would appear twice.
std::vector<LevelLook> AllLooks() {
  std::vector<LevelLook> all;
  for (const LevelLook& l : JungleDay()) all.push_back(l);
  for (const LevelLook& l : DesertCrossing()) all.push_back(l);
  for (const LevelLook& l : CaveDescent()) all.push_back(l);
  all.push_back(LevelLook::OfWorld(2));
  all.push_back(LevelLook::OfWorld(3));
  return all;
}

}  // namespace

// Never fails: any number other than 2 or 3, including 0 or a negative one, gives the jungle
// morning.
LevelLook LevelLook::OfWorld(int world) {
  switch (world) {
    case 2: {
      LevelLook l = Make("desert", 2, Palette::skyTop, Palette::desertSkyBottom, Palette::desertRock,
                         Color::Hex(0xfff1c4), Landmark::None);
      // Clouds start from the sky's own lower colour and go a little over halfway to white,
      // replacing the pure white set by Make.
      l.cloud = Color::Lerp(Palette::desertSkyBottom, Color::Hex(0xffffff), 0.55f);
      l.dust = 0.25f;
      return l;
    }
    case 3: {
      LevelLook l = Make("cave", 3, Palette::caveSkyTop, Palette::caveSkyBottom, Palette::caveRock,
                         Palette::lava, Landmark::None);
      l.stalactites = true;
      return l;
    }
    default:
      return JungleDay()[0];
  }
}

// The match is exact, including case. When nothing matches, `out` is left untouched, so a caller
// can preset a fallback in it.
bool LevelLook::Named(std::string_view name, LevelLook& out) {
  for (const LevelLook& l : AllLooks())
    if (l.name == name) {
      out = l;
      return true;
    }
  return false;
}

// Same order as AllLooks, and each name returned is one that Named accepts.
std::vector<std::string> LevelLook::Names() {
  std::vector<std::string> names;
  for (const LevelLook& l : AllLooks()) names.push_back(l.name);
  return names;
}

LevelLook LevelLook::OfLevel(std::string_view sceneName, int world) {
  // "Stage W-S": the S-th look of world W, when that world has one per stage.
  constexpr std::string_view kPrefix = "Stage ";
  // The length is tested first, so the indexing after it stays in range: six characters of prefix
  // plus "W-S" makes exactly nine. "Stage 1-10" is too long and gets the plain look, as does
  // "Stage 2-3" when `world` is 1. Limiting `world` to 1..3 keeps '0' + world a single digit and
  // lets the last choice below mean world 3.
  if (world >= 1 && world <= 3 && sceneName.size() == kPrefix.size() + 3 &&
      sceneName.substr(0, kPrefix.size()) == kPrefix && sceneName[kPrefix.size()] == '0' + world &&
      sceneName[kPrefix.size() + 1] == '-') {
    // For "Stage 2-3" this is '3' - '0' = 3, hence index 2. A character that isn't a digit falls
    // outside 1..5 and ends at the plain look.
    const int stage = sceneName[kPrefix.size() + 2] - '0';
    if (stage >= 1 && stage <= 5) {
      const auto index = static_cast<std::size_t>(stage - 1);
      return world == 1 ? JungleDay()[index] : world == 2 ? DesertCrossing()[index] : CaveDescent()[index];
    }
  }
  return OfWorld(world);
}

// Works on a copy, so the original look is unchanged. Name, world, landmark, sun position and dust
// carry over, which means looking the result up by its name gives the ordinary look again. The
// blends start from the current colours, so applying this twice reddens the light further.
LevelLook LevelLook::Hell() const {
  LevelLook l = *this;
  // Returns early, leaving the upper sky colour, land, sun and cloud as the cave had them.
  if (world == 3) {  // no sky in a cave: the rock glows a deeper red instead
    l.skyBottom = Color::Lerp(skyBottom, Palette::fireRed, 0.35f);
    l.light = Color::Lerp(light, Color::Hex(0xffb0a0), 0.5f);
    return l;
  }
  // Light and land are blended, so each stage keeps part of its own tone; land holds on to 45% of
  // its colour. Both sky colours, sun and cloud are fixed values, the same for every jungle and
  // desert stage.
  l.light = Color::Lerp(light, Color::Hex(0xffb8a8), 0.6f);
  l.skyTop = Color::Hex(0x2a0a12);
  l.skyBottom = Color::Lerp(Palette::fireRed, Palette::fireOrange, 0.35f);
  l.land = Color::Lerp(land, Color::Hex(0x2a0a12), 0.55f);
  l.sun = Color::Hex(0xffd0a0);
  l.cloud = Color::Lerp(Palette::fireRed, Palette::ink, 0.35f);
  // Needed for the night looks, which would otherwise carry their stars into the red sky.
  l.stars = false;
  return l;
}

}  // namespace game
