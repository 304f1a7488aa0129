/*
 * Shows one text notice at a time through a single registered component. Ensure builds the canvas
 * and routes CacheGame's notices to whichever instance is live when they arrive. Each show
 * restarts a named tween and a named hide routine, both on real time; the routine plays the same
 * tween backwards and then deactivates the backdrop.
 */
#include "game/rewards/Notification.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/UiFactory.h"
#include "game/art/DrawLayers.h"
#include "game/art/Palette.h"
#include "game/progress/CacheGame.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Color;

constexpr const char* kTween = "NOTIFY";
constexpr const char* kHide = "HideNotification";
// Above every screen's canvas.
constexpr int kNoticeLayer = DrawLayers::Notices;

constexpr Color kBackdrop = Palette::panel;
constexpr Color kEdge = Palette::coin;
constexpr Color kText = Palette::text;

}  // namespace

Notification* Notification::Instance(engine::Scene* scene) {
  // The search runs only while nothing is registered; its result is kept in mInstance, so later
  // calls need no scene.
  if (!mInstance && scene) mInstance = scene->FindObjectOfType<Notification>(true);
  return mInstance;
}

Notification& Notification::Ensure(engine::Runtime& runtime) {
  if (!mInstance) {
    ui::Canvas& canvas = ui::MakeCanvas(runtime.scenes().persistent(), "Notification", kNoticeLayer);
    engine::Object& root = canvas.object();
    ui::Image& fade =
        ui::MakeImage(root, "Fade", ui::Picture::Of(ui::Shape::Rounded(kBackdrop, 28).Outlined(kEdge, 4)));
    ui::RectOf(fade.object()).Place({0.5f, 1}, {0, -220}, {1100, 120});
    fade.raycastTarget = false;  // a notice never blocks the controls below it
    fade.object().AddComponent<ui::Group>().blocksRaycasts = false;
    ui::Text& label = ui::MakeText(fade.object(), "Label", "", 48, kText);
    label.wrap = true;
    label.outlineColor = Palette::ink;
    label.outlineWidth = 2;
    fade.object().SetActive(false);
    Notification& notice = root.AddComponent<Notification>();
    notice.imgFade = &fade;
    notice.lblNotification = &label;
  }
  // The new component registers itself in Awake, so this relies on Awake having run by the time
  // AddComponent returns.
  Notification* notice = mInstance;
  // The callback looks the notice up on each call instead of capturing it, so it does nothing once
  // the notice has been destroyed.
  CacheGame::SetNotice([](const std::string& text) {
    if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
  });
  return *notice;
}

void Notification::Awake() {
  // A duplicate takes its whole object with it and leaves the registered notice untouched.
  if (mInstance && mInstance != this) {
    scene().Destroy(object());
    return;
  }
  mInstance = this;
}

void Notification::OnDestroy() {
  // The test matters for duplicates: destroying one must not unregister the live notice.
  if (mInstance == this) mInstance = nullptr;
}

void Notification::MakeTween() {
  // The tween is added once and found by name afterwards. Without a backdrop the flag stays false,
  // so a later call can still make it.
  if (tweenMade_ || !imgFade) return;
  tweenMade_ = true;
  engine::Object& shown = imgFade->object();
  ui::Group* group = shown.GetComponent<ui::Group>();
  if (!group) group = &shown.AddComponent<ui::Group>();
  // Fades in and grows from 90% to full size.
  scene()
      .tweens()
      .AddNamed(
          shown, kTween, kTweenSeconds,
          [group, &shown](float t) {
            group->alpha = t;
            // Halfway, at t = 0.5, the scale is 0.95; at 0 the backdrop is fully transparent and
            // at 90% size.
            float s = 0.9f + 0.1f * t;
            shown.transform().SetLocalScale({s, s});
          },
          engine::Ease::OutQuad)
      .SetRealTime();
}

void Notification::ShowNotification(const std::string& text) {
  if (!imgFade) return;
  MakeTween();
  imgFade->object().SetActive(true);
  if (lblNotification) lblNotification->text = text;
  engine::TweenHandle tween = scene().tweens().Find(kTween, &imgFade->object());
  tween.Restart();
  // An earlier hide may have turned the tween round, so the direction is set forward again.
  tween.PlayForward();
  // An old countdown left running would cut the new text short: a notice replaced at 1.5 s would
  // start fading only 0.5 s later.
  StopRoutine(kHide);
  StartRoutine(kHide, HideAfterDelay());
}

engine::Routine Notification::HideAfterDelay() {
  co_await engine::WaitRealSeconds{kShowSeconds};
  scene().tweens().Find(kTween, &imgFade->object()).PlayBackwards();
  // The reversed tween needs 0.25 s of this 1 s wait, so isShowing stays true for about 0.75 s
  // after the notice has become invisible.
  co_await engine::WaitRealSeconds{kFadeSeconds};
  imgFade->object().SetActive(false);
}

bool Notification::isShowing() const { return imgFade && imgFade->object().activeSelf(); }

const std::string& Notification::text() const {
  // Static, so that a reference can be returned even when there is no label.
  static const std::string kNone;
  return lblNotification ? lblNotification->text : kNone;
}

}  // namespace game
