#pragma once
// The pictures of the level's HUD, drawn from shapes in the game's palette:
// round control buttons with their icons (normal, pressed and disabled), the
// gun pictures of the switch button, the character portraits and skill
// buttons, the counters' icons and the dialogs' panels. Every picture is laid
// out in its image's rectangle (0..1 both ways), so round buttons want square
// images and guns a 2:1 one.

#include <vector>

#include "engine/ui/Picture.h"

namespace game {

class HudArt {
 public:
  using Picture = engine::ui::Picture;
  using Shape = engine::ui::Shape;
  using Shapes = std::vector<Shape>;

  /// How a control button looks in each state.
  enum class State { Normal, Pressed, Disabled };

  // ---- control buttons (square images) ----
  /// A round button of colour `fill` with `icon` in its middle.
  static Picture RoundButton(engine::Color fill, const Shapes& icon, State state);
  static Shapes JumpIcon();
  static Shapes GrenadeIcon();
  static Shapes PotionIcon();
  static Shapes PauseIcon();
  /// A triangle pointing left (-1, 0), right (1, 0) or down (0, -1).
  static Shapes ArrowIcon(int dx, int dy);
  /// The portrait (`character` 1 Meii, 2 Gordon, 3 Sia).
  static Picture Avatar(int character);
  /// The character's skill button in `state`.
  static Picture SkillButton(int character, State state);
  /// The move stick's base (a faint ring) and its knob.
  static Picture MoveStickBase();
  static Picture MoveStickKnob();
  /// The fire stick's base (a red ring with a cross hair) and its knob.
  static Picture FireStickBase();
  static Picture FireStickKnob();

  // ---- the gun switch (the gun picture is 2:1) ----
  static Picture SwitchButton(State state);
  /// The gun of `gunID` (1 M, 2 S, 4 F, 6 C, 7 L, 9 H), as its plus variant when `plus`.
  static Picture Gun(int gunID, bool plus);
  static Picture Infinity();

  // ---- counters and marks ----
  static Picture Coin();
  static Picture Gem();
  static Picture Video();
  static Picture Clock();
  /// The little triangle that shows the move stick's direction.
  static Picture Chevron(int dx, int dy);

  // ---- dialogs ----
  static Picture Panel();
  /// A ribbon behind a dialog's title.
  static Picture Banner(engine::Color fill);
  /// The round badge behind a rank letter.
  static Picture RankBadge();
  /// A wide dialog button.
  static Picture DialogButton(engine::Color fill);
  /// The screen's red edges while the player is hurt.
  static Picture HurtEdges();

  /// `shapes` moved into the part `box` of the rectangle.
  static Shapes Placed(Shapes shapes, engine::ui::RectF box);
  static Shapes Join(Shapes a, const Shapes& b);
};

}  // namespace game
