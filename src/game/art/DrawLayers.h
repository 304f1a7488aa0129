#pragma once
// The sorting layers of the game, back to front, written once so that every
// figure, effect and panel agrees on what covers what:
//
// - the sky and the far layer behind everything, the ground opaque over them;
// - decor (palms, rocks, props) behind every figure, bosses included;
// - boss telegraphs on the ground, under what they warn of;
// - corpses stay with their enemy: on the ground line, never under it;
// - pickups behind the player, enemies and bosses under the player;
// - a dark cave's shade over the figures and the ground, under the shots and
//   flashes, which shine in the dark;
// - shots and effects over the figures, the foreground leaves over the world;
// - on the screen: the HUD bars (the boss bar among them) under the dialogs,
//   the notices over everything.
//
// World and screen layers are two lists: everything in the world draws before
// anything on the screen (DrawList::Sorted), whatever the numbers.

namespace game {

struct DrawLayers {
  // ---- the world ----
  static constexpr int Sky = -100;        ///< sky, sun, clouds, far hills (LevelBackdrop)
  static constexpr int ShaftWall = 2;     ///< the rock scrolling past an elevator
  static constexpr int Decor = 5;         ///< palms, rocks and props of the map
  static constexpr int Terrain = 10;      ///< ground, platforms, crates: opaque
  static constexpr int Telegraph = 12;    ///< a boss's warning marks
  static constexpr int Pickups = 14;      ///< coins, crates, drones, potions
  static constexpr int Enemies = 16;      ///< walkers, shooters, spiders (and their corpses)
  static constexpr int Boss = 18;         ///< a boss's hull and its parts (orders ±2 around it)
  static constexpr int Player = 20;       ///< the character
  static constexpr int PlayerShield = 22;
  static constexpr int Darkness = 23;     ///< a dark cave's shade: over the figures, under shots and flashes
  static constexpr int Beams = 24;        ///< lasers
  static constexpr int Shots = 28;        ///< bullets, grenades, missiles, enemy shots
  static constexpr int Effects = 30;      ///< flashes, sparks, explosions, skill effects
  static constexpr int Foreground = 40;   ///< leaves close to the lens

  // ---- the screen ----
  static constexpr int HudBars = 9;    ///< bars that live in the HUD strip (the boss's health)
  static constexpr int Hud = 10;       ///< the HUD, its controls and its dialogs (dialogs last)
  static constexpr int Notices = 1000;
};

}  // namespace game
