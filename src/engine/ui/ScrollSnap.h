#pragma once
/// \file ScrollSnap.h
/// A horizontal scroll view of whole pages that snaps to one page: the level
/// map's worlds, the shop's tabs. The ScrollSnap object is the viewport (give
/// it a RectMask to clip the pages); `content` is a child whose local x
/// moves; the content's children are the pages, laid out side by side
/// `pageWidth` apart (the viewport's width when 0).
///
/// A drag moves the pages with the finger (resisting past the first and last
/// page). On release the view snaps to the nearest page, or to the next one in
/// the drag's direction when the drag went beyond `swipeThreshold` of a page
/// or was a quick flick. Snapping eases over `snapDuration` seconds of real
/// time, so it works while the game is frozen. A finger that lands on a button
/// inside a page and moves sideways past `dragThreshold` is taken over by the
/// scroll view (the button sees its press cancelled).

#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class ScrollSnap : public PointerTarget {
 public:
  ObjectRef content;
  float pageWidth = 0.0f;
  float swipeThreshold = 0.15f;
  /// Canvas units per second above which a release counts as a flick.
  float flickSpeed = 900.0f;
  float snapDuration = 0.25f;
  float dragThreshold = 16.0f;
  bool interactable = true;

  /// Runs with the new page whenever the current page changes.
  UiEvent<int> onPageChanged;

  int currentPage() const { return page_; }
  /// Pages: the content's children.
  int pageCount() const;
  /// Goes to page `index` (clamped), eased or at once.
  void GoToPage(int index, bool animate = true);
  void NextPage() { GoToPage(page_ + 1); }
  void PreviousPage() { GoToPage(page_ - 1); }
  /// Places each page `pageWidth` apart (from the content's origin).
  void LayoutPages();
  /// True while easing towards a page.
  bool isSnapping() const { return snapping_; }
  /// The content's offset in pages (0 at the first page, 1 at the second, ...).
  float scrollPosition() const;

  void Start() override;
  void Update() override;
  bool AcceptsPointer(const Frame& frame) const override { return interactable && frame.interactable; }
  bool ClaimsDrag(Vec2 delta) const override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e, bool canceled) override;

 protected:
  void OnControlDisable() override;

 private:
  float Width() const;
  float ContentX() const;
  void SetContentX(float x);
  void SetPage(int index);

  int page_ = 0;
  mutable float lastWidth_ = 1.0f;  ///< the viewport width last seen (while hidden it cannot be measured)
  bool dragging_ = false;
  int fingerId_ = -1;
  float dragStartContentX_ = 0;
  float pressX_ = 0;
  float lastX_ = 0;
  float velocity_ = 0;  ///< canvas units per second, smoothed
  double lastTime_ = 0;
  bool snapping_ = false;
  float snapFrom_ = 0, snapTo_ = 0, snapElapsed_ = 0;
};

}  // namespace engine::ui
