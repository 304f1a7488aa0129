#pragma once
// The touch-control layout editor of the settings: the level's controls drawn
// over the whole safe area as the HUD draws them. A finger drags a control to
// a new place; the one touched last is selected and the two sliders of the
// tool bar along the top set its size (70 to 150 %) and its opacity (20 to
// 100 %). A control let go off the safe area or over another one goes back to
// where it was, and a size that would do the same is refused, each with a
// notice. "重置" puts every control back at its default, "保存" stores the
// layout and closes, "取消" (and the back key) closes without storing.

#include <array>
#include <functional>

#include "engine/ui/PointerTarget.h"
#include "game/home/ControlLayout.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class ControlLayoutEditor : public engine::ui::PointerTarget {
 public:
  using Item = ControlLayout::Item;

  static constexpr const char* kRefused = "控件不能超出屏幕或互相遮挡";
  static constexpr const char* kSaved = "按键布局已保存";

  /// The drawn control of each item ("LayoutMove", "LayoutFire", ...).
  std::array<engine::Object*, ControlLayout::kItems> pieces{};
  /// The selection ring on each piece.
  std::array<engine::Object*, ControlLayout::kItems> rings{};
  engine::ui::Slider* sliderScale = nullptr;    ///< 70..150 (%)
  engine::ui::Slider* sliderOpacity = nullptr;  ///< 20..100 (%)
  engine::ui::Text* textScale = nullptr;
  engine::ui::Text* textOpacity = nullptr;
  /// Runs once the editor has closed (saved or not).
  std::function<void()> onClosed;

  /// Shows the editor with the stored layout (the default when none is
  /// stored or the stored one does not fit this screen), the move control selected.
  void Open();
  /// Stores the layout, says so and closes.
  void Save();
  /// Closes without storing.
  void Cancel();
  /// Every control back at its default place, size and opacity (not stored yet).
  void ResetLayout();
  bool isOpen() const;

  /// Selects `item`: the sliders show its size and opacity.
  void Select(Item item);
  Item selected() const { return selected_; }
  /// Sets the selected control's size in percent; refused (and the slider put
  /// back) when the control would leave the safe area or cover another.
  void SetScalePercent(float percent);
  void SetOpacityPercent(float percent);
  /// The layout being edited.
  const ControlLayout& layout() const { return layout_; }

  /// Builds the editor under `overlay` (an element fitted to the safe area), hidden.
  static ControlLayoutEditor& Build(engine::Object& overlay);

  void OnPointerDown(const engine::ui::PointerEvent& e) override;
  void OnPointerDrag(const engine::ui::PointerEvent& e) override;
  void OnPointerUp(const engine::ui::PointerEvent& e, bool canceled) override;

 private:
  /// The safe area's size and a finger's place in it (origin lower-left).
  engine::Vec2 Area() const;
  engine::Vec2 AreaPoint(const engine::ui::PointerEvent& e) const;
  /// Puts every piece where the layout says and shows the selection.
  void ShowLayout();
  void ShowPiece(Item item);
  void ShowSliders();
  void Refuse();
  void Close();

  engine::Object* root_ = nullptr;  ///< the whole editor (the stage's parent)
  ControlLayout layout_ = ControlLayout::Default();
  Item selected_ = Item::Move;
  bool dragging_ = false;
  engine::Vec2 grab_;         ///< the finger's offset from the dragged control's centre
  engine::Vec2 dragFrom_;     ///< the dragged control's centre when the finger landed
  bool refusedOnce_ = false;  ///< a notice is up for this run of refusals
};

}  // namespace game
