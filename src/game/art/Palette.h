#pragma once
// The game's one palette. Every screen, character, enemy and effect takes its
// colours from here, so the whole game reads as one picture: dark ink
// outlines, flat fills with one highlight and one shadow tone, warm fire and
// gold against cool skies and steel. Add a colour here before using it
// anywhere else.

#include "engine/core/Math.h"

namespace game {

struct Palette {
  using Color = engine::Color;

  // ---- line and light ----
  static constexpr Color ink = Color::Hex(0x161821);               ///< every outline
  static constexpr Color shadow = Color::Hex(0x000000, 0.28f);     ///< cast shadows, ground contact
  static constexpr Color highlight = Color::Hex(0xffffff, 0.22f);  ///< the lit band on top of a shape

  // ---- skies and grounds, one set per world ----
  static constexpr Color skyTop = Color::Hex(0x233a66);
  static constexpr Color skyBottom = Color::Hex(0x6f9bd1);
  static constexpr Color jungleGround = Color::Hex(0x4d7a34);
  static constexpr Color jungleDirt = Color::Hex(0x6b4a2e);
  static constexpr Color jungleLeaf = Color::Hex(0x2f5e2b);
  static constexpr Color desertSkyBottom = Color::Hex(0xf0b36a);
  static constexpr Color desertGround = Color::Hex(0xd69a52);
  static constexpr Color desertRock = Color::Hex(0x9c6236);
  static constexpr Color caveSkyTop = Color::Hex(0x140f1f);
  static constexpr Color caveSkyBottom = Color::Hex(0x3b2347);
  static constexpr Color caveRock = Color::Hex(0x4a3a58);
  static constexpr Color lava = Color::Hex(0xff6a2a);
  // The dark of the unlit caves (its alpha is the level's `darkness`) and the lamps in it.
  static constexpr Color caveShade = Color::Hex(0x06040c);
  static constexpr Color lampGlow = Color::Hex(0xffc070);
  static constexpr Color lampIron = Color::Hex(0x3a3440);

  // ---- the three characters ----
  static constexpr Color skin = Color::Hex(0xf2c7a0);
  static constexpr Color meiiCoat = Color::Hex(0xe0475b);
  static constexpr Color meiiHair = Color::Hex(0x3a2c3f);
  static constexpr Color gordonCoat = Color::Hex(0x6b8e3d);
  static constexpr Color gordonHelmet = Color::Hex(0x4f6a2c);
  static constexpr Color siaCoat = Color::Hex(0x3fa7c9);
  static constexpr Color siaHair = Color::Hex(0xf3d36b);
  static constexpr Color boots = Color::Hex(0x2d2a33);
  static constexpr Color belt = Color::Hex(0x5a4632);

  // ---- enemies and machines ----
  static constexpr Color enemyUniform = Color::Hex(0x8a6d4a);
  static constexpr Color enemyArmor = Color::Hex(0xc8642b);
  static constexpr Color alienSkin = Color::Hex(0x8e4fc2);
  static constexpr Color alienGlow = Color::Hex(0xb6ff5c);
  static constexpr Color steelLight = Color::Hex(0xb8c2cc);
  static constexpr Color steel = Color::Hex(0x7b8494);
  static constexpr Color steelDark = Color::Hex(0x4a5160);
  static constexpr Color gunMetal = Color::Hex(0x33363f);
  static constexpr Color wood = Color::Hex(0xa8713a);
  static constexpr Color woodDark = Color::Hex(0x7a4f27);
  static constexpr Color spiderShell = Color::Hex(0x5b4378);  ///< the jungle spider's carapace
  static constexpr Color caveShell = Color::Hex(0x8a6a42);    ///< the cave spider's carapace
  static constexpr Color spiderEye = Color::Hex(0xff3b3b);
  static constexpr Color hurtFlash = Color::Hex(0xff6a6a);  ///< a red that multiplies a whole figure
  /// Laid over a hit figure's own shading (DrawPlacement::flash): a third of
  /// the way towards a hot, light red, so the figure's lit and dark parts stay
  /// apart and it still reads as itself. Lighter and warmer than the heroine's
  /// coat and the aim reticle, so a hit is never taken for either.
  static constexpr Color hurtTint = Color::Hex(0xff6040, 0.34f);
  static constexpr Color ice = Color::Hex(0x9fe6ff, 0.55f);  ///< the frozen overlay
  static constexpr Color iceLight = Color::Hex(0xe8fbff, 0.8f);

  // ---- fire, shots and smoke ----
  static constexpr Color fireCore = Color::Hex(0xfff3b0);
  static constexpr Color fireYellow = Color::Hex(0xffd23f);
  static constexpr Color fireOrange = Color::Hex(0xff8c2a);
  static constexpr Color fireRed = Color::Hex(0xe8412c);
  static constexpr Color smoke = Color::Hex(0x5b5f6b);
  static constexpr Color playerShot = Color::Hex(0xfff07a);
  static constexpr Color enemyShot = Color::Hex(0xff5a7a);
  static constexpr Color laser = Color::Hex(0x6af2ff);
  static constexpr Color hellBeam = Color::Hex(0xff5a1a);  ///< the hell howler's breath

  // ---- rewards and interface ----
  static constexpr Color coin = Color::Hex(0xffcf40);
  static constexpr Color coinDark = Color::Hex(0xc98e12);
  static constexpr Color gem = Color::Hex(0x49e3f5);
  static constexpr Color health = Color::Hex(0x5fd35f);
  static constexpr Color danger = Color::Hex(0xff4d4d);
  static constexpr Color panel = Color::Hex(0x232838, 0.94f);
  static constexpr Color panelBorder = Color::Hex(0x3e4660);
  static constexpr Color panelLight = Color::Hex(0x2f3549);
  static constexpr Color buttonGreen = Color::Hex(0x41b35c);
  static constexpr Color buttonBlue = Color::Hex(0x3d7fd9);
  static constexpr Color buttonGrey = Color::Hex(0x6b7183);
  static constexpr Color text = Color::Hex(0xf4f1e8);
  static constexpr Color textDim = Color::Hex(0xa9adbb);
  static constexpr Color textGold = Color::Hex(0xffe08a);

  /// `c` lightened (amount > 0) towards white or darkened (amount < 0) towards
  /// black by |amount| (0..1); alpha kept. The highlight and shadow tones of a fill.
  static constexpr Color Shade(Color c, float amount) {
    Color towards = amount >= 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
    float t = amount >= 0 ? amount : -amount;
    return Color::Lerp(c, towards, t > 1 ? 1 : t);
  }
};

}  // namespace game
