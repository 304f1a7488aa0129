/*
 * Builds the gun pictures in code from a few shaded shapes, without image files. Each gun function
 * returns a drawing function for its colours, and Picture records that under a name as an
 * attachment. Make fills the table that ChangeWeapons reads by family, and SuperGun builds the
 * skill gun apart from it. Base and plus variants share one shape function and differ in their
 * arguments.
 */
#include "game/player/GunPictures.h"

#include <functional>

#include "engine/render/ShapeGroup.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"

namespace game {

using engine::Color;
using engine::DrawList;
using engine::DrawPlacement;
using engine::Vec2;

namespace {

using Draw = std::function<void(DrawList&, const DrawPlacement&)>;

std::shared_ptr<const engine::Attachment> Picture(const char* name, const Draw& draw) {
  return engine::MakePicture(name, engine::ShapeGroup::Record(draw));
}

// The parts every gun shares: a grip below the origin and a body from the
// stock forwards; `draw` adds what makes the gun itself.
Draw Frame(Color body, float length, const Draw& draw) {
  // Captures by value, because the returned function runs after Frame's parameters are gone;
  // references would dangle.
  return [=](DrawList& l, const DrawPlacement& at) {
    ShapeArt::ShadedPolygon(l, {{0.02f, -0.03f}, {0.14f, -0.03f}, {0.17f, -0.2f}, {0.06f, -0.21f}},
                            Palette::gunMetal, at);
    // The box is given as corner and size: length 0.56 makes the body run from x -0.14 to 0.42.
    ShapeArt::ShadedBox(l, {-0.14f, -0.04f}, {length, 0.13f}, body, at, 0.02f);
    // Comes last, so that a gun's own parts go over the shared ones.
    draw(l, at);
  };
}

Draw Rifle(Color accent) {
  return Frame(Palette::gunMetal, 0.56f, [=](DrawList& l, const DrawPlacement& at) {
    ShapeArt::ShadedPolygon(l, {{-0.42f, -0.03f}, {-0.42f, 0.09f}, {-0.12f, 0.07f}, {-0.12f, -0.03f}},
                            Palette::wood, at);
    // The barrel starts at 0.4, just inside the body's end at 0.42, so no gap shows between them.
    ShapeArt::ShadedBox(l, {0.4f, 0.01f}, {0.42f, 0.05f}, Palette::gunMetal, at);
    ShapeArt::ShadedBox(l, {0.18f, -0.2f}, {0.08f, 0.17f}, accent, at, 0.02f);
  });
}

Draw Shotgun(Color pump, bool doubleBarrel) {
  return Frame(Palette::steelDark, 0.5f, [=](DrawList& l, const DrawPlacement& at) {
    ShapeArt::ShadedPolygon(l, {{-0.44f, -0.05f}, {-0.44f, 0.1f}, {-0.12f, 0.08f}, {-0.12f, -0.04f}},
                            Palette::woodDark, at);
    ShapeArt::ShadedBox(l, {0.34f, 0.0f}, {0.48f, 0.08f}, Palette::steel, at, 0.02f);
    // The upper barrel begins at y 0.08, exactly where the lower one ends.
    if (doubleBarrel) ShapeArt::ShadedBox(l, {0.34f, 0.08f}, {0.48f, 0.07f}, Palette::steel, at, 0.02f);
    ShapeArt::ShadedBox(l, {0.42f, -0.06f}, {0.22f, 0.08f}, pump, at, 0.03f);
  });
}

Draw Flamer(Color tank, Color nozzle) {
  return Frame(Palette::steelDark, 0.46f, [=](DrawList& l, const DrawPlacement& at) {
    ShapeArt::ShadedBox(l, {-0.36f, -0.22f}, {0.24f, 0.34f}, tank, at, 0.1f);
    // The parts overlap by 0.02 along x: the body ends at 0.32 and this pipe starts at 0.3, then
    // it ends at 0.66 and the nozzle starts at 0.64.
    ShapeArt::ShadedBox(l, {0.3f, -0.01f}, {0.36f, 0.1f}, Palette::steel, at, 0.03f);
    ShapeArt::ShadedPolygon(l, {{0.64f, -0.04f}, {0.78f, -0.08f}, {0.78f, 0.15f}, {0.64f, 0.11f}}, nozzle,
                            at);
    l.Circle({0.8f, 0.035f}, 0.035f, Palette::fireOrange, at, 10);
  });
}

Draw Launcher(Color tube, Color armour) {
  // Does without Frame, as the long tube takes the place of the body. The grip is a copy of
  // Frame's, and SuperGun has another, so a new grip shape has to be changed in all three.
  return [=](DrawList& l, const DrawPlacement& at) {
    ShapeArt::ShadedPolygon(l, {{0.02f, -0.03f}, {0.14f, -0.03f}, {0.17f, -0.2f}, {0.06f, -0.21f}},
                            Palette::gunMetal, at);
    ShapeArt::ShadedBox(l, {-0.46f, -0.02f}, {1.26f, 0.2f}, tube, at, 0.06f);
    ShapeArt::ShadedBox(l, {-0.1f, -0.05f}, {0.3f, 0.26f}, armour, at, 0.04f);
    ShapeArt::ShadedBox(l, {0.72f, -0.05f}, {0.1f, 0.26f}, armour, at, 0.03f);
    ShapeArt::ShadedBox(l, {0.1f, 0.2f}, {0.16f, 0.08f}, Palette::gunMetal, at, 0.02f);
  };
}

Draw Laser(Color coil, Color lens) {
  return Frame(Palette::steelLight, 0.62f, [=](DrawList& l, const DrawPlacement& at) {
    ShapeArt::ShadedPolygon(l, {{-0.4f, -0.02f}, {-0.4f, 0.08f}, {-0.14f, 0.09f}, {-0.14f, -0.04f}},
                            Palette::steel, at);
    // Each coil reaches from y -0.05 to 0.1 and so stands out 0.01 above and below the body, which
    // spans -0.04 to 0.09.
    for (float x : {0.12f, 0.24f, 0.36f}) l.Rect({x, -0.05f}, {0.05f, 0.15f}, coil, at);
    ShapeArt::ShadedBox(l, {0.48f, 0.0f}, {0.32f, 0.06f}, Palette::steel, at, 0.02f);
    l.Circle({0.82f, 0.03f}, 0.05f, lens, at, 12);
  });
}

Draw Heavy(Color drum, Color band) {
  return Frame(Palette::gunMetal, 0.62f, [=](DrawList& l, const DrawPlacement& at) {
    ShapeArt::ShadedPolygon(l, {{-0.44f, -0.06f}, {-0.44f, 0.1f}, {-0.14f, 0.09f}, {-0.14f, -0.04f}},
                            Palette::gunMetal, at);
    // Centre -0.16 plus radius 0.12 puts the top of the drum at -0.04, right at the underside of
    // the body.
    ShapeArt::ShadedCircle(l, {0.2f, -0.16f}, 0.12f, drum, at);
    ShapeArt::ShadedBox(l, {0.46f, 0.0f}, {0.44f, 0.07f}, Palette::steelDark, at);
    l.Rect({0.56f, -0.01f}, {0.06f, 0.09f}, band, at);
    l.Rect({0.74f, -0.01f}, {0.06f, 0.09f}, band, at);
  });
}

}  // namespace

std::vector<SpriteGun> GunPictures::Make() {
  // Sized by kFamilyCount and filled by enum index, so the order of the lines below is free. A new
  // family without a line here would have two null pictures.
  std::vector<SpriteGun> guns(ChangeWeapons::kFamilyCount);
  guns[ChangeWeapons::kC] = {Picture("gun C", Launcher(Palette::steel, Palette::enemyArmor)),
                             Picture("gun C plus", Launcher(Palette::fireRed, Palette::coin))};
  guns[ChangeWeapons::kF] = {Picture("gun F", Flamer(Palette::fireRed, Palette::steel)),
                             Picture("gun F plus", Flamer(Palette::health, Palette::alienGlow))};
  guns[ChangeWeapons::kL] = {Picture("gun L", Laser(Palette::laser, Palette::laser)),
                             Picture("gun L plus", Laser(Palette::alienSkin, Palette::gem))};
  // M has no plus picture, and ChangeGunM always asks for the base one.
  guns[ChangeWeapons::kM] = {Picture("gun M", Rifle(Palette::gunMetal)), nullptr};
  guns[ChangeWeapons::kS] = {Picture("gun S", Shotgun(Palette::wood, false)),
                             Picture("gun S plus", Shotgun(Palette::coin, true))};
  guns[ChangeWeapons::kH] = {Picture("gun H", Heavy(Palette::steelDark, Palette::steel)),
                             Picture("gun H plus", Heavy(Palette::fireRed, Palette::coin))};
  return guns;
}

std::shared_ptr<const engine::Attachment> GunPictures::SuperGun() {
  return Picture("gun skill", [](DrawList& l, const DrawPlacement& at) {
    ShapeArt::ShadedPolygon(l, {{0.02f, -0.03f}, {0.14f, -0.03f}, {0.17f, -0.2f}, {0.06f, -0.21f}},
                            Palette::gunMetal, at);
    // Body, muzzle and both gems are centred on y 0.04; the body, for one, spans -0.08 to 0.16.
    // Moving one part alone would break that line.
    ShapeArt::ShadedBox(l, {-0.4f, -0.08f}, {0.9f, 0.24f}, Palette::meiiCoat, at, 0.08f);
    ShapeArt::ShadedPolygon(l, {{0.5f, -0.1f}, {0.86f, -0.04f}, {0.86f, 0.12f}, {0.5f, 0.18f}},
                            Palette::steelLight, at);
    l.Circle({0.08f, 0.04f}, 0.07f, Palette::gem, at, 14);
    l.Circle({0.88f, 0.04f}, 0.06f, Palette::gem.WithAlpha(0.8f), at, 12);
  });
}

}  // namespace game
