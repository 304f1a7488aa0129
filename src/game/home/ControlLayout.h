#pragma once
// Where the player keeps the level's touch controls. For each of the move
// stick, the fire stick and the five buttons: its centre, measured from the
// corner of the safe area it was put nearest to (so a control put at the right
// edge stays at the right edge of a wider phone), its size (70 to 150 %) and
// its opacity (20 to 100 %). The settings' layout editor changes it, the
// progress store keeps it as one JSON text under "ControlLayout", and the HUD
// lays its controls out by it. A layout counts only while every control lies
// inside the safe area below the HUD's top bar and no two cover each other.

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Log;
class Store;
}  // namespace engine

namespace game {

class ControlLayout {
 public:
  enum class Item : int { Move, Fire, Jump, Grenade, Skill, Heal, SwitchGun };
  static constexpr int kItems = 7;

  /// What the editor and the HUD know of one control.
  struct Spec {
    const char* name;     ///< the stored name and the editor's object name ("Move", ...)
    engine::Vec2 corner;  ///< the corner the default place is measured from (0 or 1 each)
    engine::Vec2 at;      ///< the default centre from that corner, canvas units
    engine::Vec2 size;    ///< the footprint at 100 %, canvas units
  };
  /// One control as the player left it.
  struct Place {
    engine::Vec2 corner;  ///< 0 or 1 each: left/right, bottom/top of the area
    engine::Vec2 at;      ///< the centre from that corner (x < 0 from a right corner, ...)
    float scale = 1;
    float opacity = 1;
  };

  static constexpr float kMinScale = 0.7f;
  static constexpr float kMaxScale = 1.5f;
  static constexpr float kMinOpacity = 0.2f;
  static constexpr float kMaxOpacity = 1.0f;
  /// Canvas units along the top of the safe area that the HUD's counters and
  /// the pause button keep: no control goes there.
  static constexpr float kTopBar = 170;
  static constexpr const char* kKey = "ControlLayout";

  static const Spec& SpecOf(Item item);
  static Item ItemAt(int index) { return static_cast<Item>(index); }

  /// Every control at its default place, 100 % and fully opaque.
  static ControlLayout Default();

  const Place& operator[](Item item) const { return places_[static_cast<std::size_t>(item)]; }

  /// The centre of `item` in a safe area of `area` (canvas units, origin lower-left).
  engine::Vec2 CentreIn(Item item, engine::Vec2 area) const;
  /// The box `item` covers there, at its scale.
  engine::ui::RectF Footprint(Item item, engine::Vec2 area) const;
  /// Empty when the layout fits a safe area of `area`; else why not, naming the control(s).
  std::string Check(engine::Vec2 area) const;

  /// Puts `item`'s centre at `centre` (area coordinates), measured from the
  /// area's corner nearest to it. Unchecked: Check the result.
  void MoveTo(Item item, engine::Vec2 centre, engine::Vec2 area);
  /// Clamped to 70..150 % and 20..100 %.
  void SetScale(Item item, float scale);
  void SetOpacity(Item item, float opacity);

  /// The layout as stored.
  std::string ToJson() const;
  /// Reads a stored layout; false, with the reason, for text that is not one
  /// (bad JSON, an unknown or missing control, a value out of range).
  static bool FromJson(const std::string& text, ControlLayout& out, std::string& why);

  /// The stored layout, or the default while none is stored. A stored text
  /// that cannot be read is left in the store (the player's next save replaces
  /// it), the default is used and `log` says so once.
  static ControlLayout Load(engine::Store& store, engine::Log* log);
  void Save(engine::Store& store) const;

  bool operator==(const ControlLayout& o) const;

 private:
  std::array<Place, kItems> places_{};
};

}  // namespace game
