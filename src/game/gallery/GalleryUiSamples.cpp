/*
 * Builds eight demonstration cards of interface controls. Each builder gets an element on the
 * canvas the cards share from CardPanel and places its controls there in a 520 by 320 design box,
 * while CardAnchor keeps that box over the card on screen. Listeners and per-frame callbacks then
 * link the controls, holding references to components that must live as long as the callbacks do.
 * State that has to outlast a builder sits in shared pointers or inside the callback itself.
 */
#include "game/gallery/GalleryUiSamples.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/PrizeWheel.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Palette.h"
#include "game/gallery/GallerySamples.h"
#include "game/home/Setting.h"
#include "game/progress/CacheGame.h"
#include "game/rewards/Notification.h"
#include "game/rewards/WarningManager.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

// Each card's interface is laid out in a box of this many canvas units,
// scaled to wherever the card is on screen.
constexpr Vec2 kDesign{520, 320};
// GalleryCanvas finds the canvas by this name, so no other object in the scene may carry it.
constexpr const char* kCanvasName = "Gallery UI";

/// Keeps its element over a card: every frame it takes the card's box on
/// screen and scales the design box to it.
class CardAnchor : public engine::Component {
 public:
  engine::ObjectRef card;
  Vec2 worldSize;
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }
  /// True while the card is at least half on screen.
  bool InView() const { return inView_; }

 private:
  // Projects two opposite corners of the card into canvas units, centres the element between them
  // and scales it by width alone. One scale fits both axes because the card's 5.2 by 3.2 content
  // has the same proportions as the design box. A card 260 canvas units wide gets 260 / 520 = 0.5.
  void Follow() {
    engine::Camera* camera = engine::Camera::Main(scene());
    ui::Canvas* canvas = object().GetComponentInParent<ui::Canvas>();
    // Without a camera, canvas or card the last placement and inView_ stay as they were.
    if (!camera || !canvas || !card) return;
    Vec2 c = card->transform().position();
    Vec2 lo = canvas->ScreenToCanvas(camera->WorldToScreenPoint(c - worldSize * 0.5f));
    Vec2 hi = canvas->ScreenToCanvas(camera->WorldToScreenPoint(c + worldSize * 0.5f));
    ui::RectTransform& rect = ui::RectOf(object());
    rect.Place({0, 0}, (lo + hi) * 0.5f, kDesign);
    float scale = std::fabs(hi.x - lo.x) / kDesign.x;
    transform().SetLocalScale({scale, scale});
    // Only the horizontal middle is tested, which is enough for pages that sit side by side.
    float mid = (lo.x + hi.x) * 0.5f;
    inView_ = mid > 0 && mid < canvas->size().x;
  }
  bool inView_ = false;
};

// The shared canvas of the gallery's controls (made with the first card).
engine::Object& GalleryCanvas(engine::Scene& scene) {
  // The first card finds nothing and makes the canvas; later cards in the same scene get that one
  // back.
  for (const auto& o : scene.objects())
    if (o->name() == kCanvasName) return *o;
  return ui::MakeCanvas(scene, kCanvasName, 50).object();
}

// The card's piece of the canvas, in design units (origin at the box's lower-left).
engine::Object& CardPanel(const GalleryCard& card) {
  // The design size is not set here: the anchor's Follow gives the element its place, size and
  // scale once card and worldSize are filled in.
  ui::RectTransform& panel = ui::MakeElement(GalleryCanvas(card.scene), "Card UI");
  auto& anchor = panel.object().AddComponent<CardAnchor>();
  anchor.card = &card.root;
  anchor.worldSize = card.size;
  return panel.object();
}

ui::Picture Rounded(Color fill, float radius = 18) {
  return ui::Picture::Of(ui::Shape::Rounded(fill, radius).Outlined(Palette::ink, 4));
}

ui::Picture Disc(Color fill) { return ui::Picture::Of(ui::Shape::Oval(fill).Outlined(Palette::ink, 4)); }

// Places a control from its parent's lower-left corner and returns it, so the call can wrap the
// one that makes the control. The position is that of the control's centre: {65, 65} centres a 130
// by 130 child in a parent of the same size.
template <class T>
T& At(T& component, Vec2 lowerLeftOrigin, Vec2 size) {
  ui::RectOf(component.object()).Place({0, 0}, lowerLeftOrigin, size);
  return component;
}

// The text also serves as the object's name, and the box is 240 by 40 whatever the text's length.
ui::Text& Caption(engine::Object& parent, const char* text, Vec2 at, float size = 26,
                  Color color = Palette::textDim) {
  return At(ui::MakeText(parent, text, text, size, color), at, {240, 40});
}

/// Runs a function every frame (small live read-outs of the samples).
class Every : public engine::Component {
 public:
  explicit Every(std::function<void(float)> run) : run_(std::move(run)) {}
  void Update() override {
    // The callback receives the total time since this component began updating, not the frame's
    // step. Unscaled time keeps the read-outs moving when game time is slowed or stopped.
    t_ += time().unscaledDeltaTime();
    run_(t_);
  }

 private:
  std::function<void(float)> run_;
  float t_ = 0;
};

// Shows a normal, a disabled and a round button that share one click counter.
void ButtonsSample(const GalleryCard& card) {
  engine::Object& p = CardPanel(card);
  ui::Button& go = At(ui::MakeButton(p, "Go", Rounded(Palette::buttonGreen), "开始", 40, Palette::text),
                      {100, 200}, {170, 80});
  ui::Button& off = At(ui::MakeButton(p, "Off", Rounded(Palette::buttonBlue), "锁定", 40, Palette::text),
                       {290, 200}, {170, 80});
  off.interactable = false;
  ui::Button& round =
      At(ui::MakeButton(p, "Round", Disc(Palette::coin), "★", 48, Palette::ink), {440, 200}, {100, 100});
  // The round picture leaves the corners of its 100 by 100 box clear; the alpha threshold keeps
  // those corners from taking presses.
  round.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  round.transition = ui::Button::Transition::PictureSwap;
  round.pressedPicture = Disc(Palette::coinDark);
  Caption(p, "普通", {100, 130});
  Caption(p, "不可用", {290, 130});
  Caption(p, "圆形", {440, 130});
  ui::Text& count = At(ui::MakeText(p, "Count", "点击 0", 34, Palette::text), {260, 60}, {400, 50});
  // The count must outlive this function and be the same for all three listeners, so each holds a
  // copy of one shared pointer.
  auto clicks = std::make_shared<int>(0);
  // Capturing count by reference is sound after the return, because count is itself a reference to
  // the text component and not a local object.
  for (ui::Button* b : {&go, &off, &round})
    b->onClick.AddListener([clicks, &count] { count.text = "点击 " + std::to_string(++*clicks); });
}

void SliderSample(const GalleryCard& card) {
  engine::Object& p = CardPanel(card);
  Caption(p, "音量", {90, 240}, 30, Palette::text);
  ui::Slider& slider = At(ui::MakeSlider(p, "Volume", Rounded(Palette::panelLight, 12),
                                         Rounded(Palette::coin, 12), Disc(Palette::text), {46, 46}),
                          {330, 240}, {300, 26});
  // No event is sent for this starting value, so the read-out below has to be created with the
  // matching text, 60%.
  slider.SetValueWithoutNotify(0.6f);
  ui::Text& value = At(ui::MakeText(p, "Value", "60%", 30, Palette::coin), {330, 190}, {200, 40});
  slider.onValueChanged.AddListener(
      [&value](float v) { value.text = std::to_string(std::lround(v * 100)) + "%"; });
  Caption(p, "开关", {90, 100}, 30, Palette::text);
  ui::Toggle& toggle =
      At(ui::MakeToggle(p, "Switch", Rounded(Palette::panelLight, 30), Disc(Palette::text), {52, 52}, 28),
         {260, 100}, {120, 60});
  ui::Text& state = At(ui::MakeText(p, "State", "关", 30, Palette::textDim), {400, 100}, {120, 40});
  // Label and knob colour change only here, so the label is created with the text and colour of
  // the off state.
  toggle.onValueChanged.AddListener([&toggle, &state](bool on) {
    state.text = on ? "开" : "关";
    toggle.targetGraphic->color = on ? Palette::buttonGreen : Palette::text;
  });
}

void WheelSample(const GalleryCard& card) {
  engine::Object& p = CardPanel(card);
  engine::Object& disc = ui::MakeElement(p, "Wheel").Place({0, 0}, {170, 160}, {300, 300}).object();
  ui::PrizeWheel& wheel = disc.AddComponent<ui::PrizeWheel>();
  // Six segments take these four colours in turn, ending blue, green. The last one, green, meets
  // the first, blue, so no two neighbours match even where the ring closes.
  const Color fills[] = {Palette::buttonBlue, Palette::buttonGreen, Palette::coin, Palette::danger};
  // Labels run from 100 to 600, while the last value of each segment rises from 1 to 6.
  for (int i = 0; i < 6; ++i)
    wheel.segments.push_back({std::to_string((i + 1) * 100), {}, fills[i % 4], 1.0f + i});
  ui::Button& spin = At(ui::MakeButton(p, "Spin", Rounded(Palette::buttonGreen), "转动", 36, Palette::text),
                        {420, 200}, {150, 74});
  ui::Text& won = At(ui::MakeText(p, "Won", "", 30, Palette::coin), {420, 110}, {200, 40});
  // A negative result from Spin leaves the text alone; otherwise the dots stand until onSpinEnded
  // reports a segment. Index 2 then shows +300.
  spin.onClick.AddListener([&wheel, &won] {
    if (wheel.Spin(wheel.runtime().random()) >= 0) won.text = "…";
  });
  wheel.onSpinEnded.AddListener([&wheel, &won](int i) { won.text = "+" + wheel.segments[i].label; });
}

void SticksSample(const GalleryCard& card) {
  engine::Object& p = CardPanel(card);
  ui::Joystick& fixed =
      ui::MakeJoystick(p, "Fixed", ui::Joystick::Mode::Fixed, Disc(Palette::panelLight.WithAlpha(0.8f)),
                       {170, 170}, Disc(Palette::steelLight), {80, 80});
  At(fixed, {130, 170}, {240, 240});
  ui::Joystick& free =
      ui::MakeJoystick(p, "Free", ui::Joystick::Mode::Free, Disc(Palette::panelLight.WithAlpha(0.8f)),
                       {150, 150}, Disc(Palette::coin), {70, 70});
  At(free, {390, 170}, {240, 240});
  ui::Image& area = *free.object().GetComponent<ui::Image>();
  area.color = Palette::panelLight.WithAlpha(0.25f);  // show where the free stick may land
  Caption(p, "固定", {130, 30});
  Caption(p, "自由: 按下即出现", {390, 30});
  ui::Text& read = At(ui::MakeText(p, "Vector", "", 26, Palette::text), {260, 300}, {500, 40});
  // Both vectors are read afresh each frame. Two sticks at -1.00 on both axes need 31 characters,
  // well within the buffer, and snprintf would cut a longer line short.
  p.AddComponent<Every>([&fixed, &free, &read](float) {
    char line[64];
    std::snprintf(line, sizeof line, "(%.2f, %.2f)   (%.2f, %.2f)", fixed.vector().x, fixed.vector().y,
                  free.vector().x, free.vector().y);
    read.text = line;
  });
}

// Drives three fill styles from one clock: a radial shade with a countdown, a horizontal bar and a
// vertical shade.
void CooldownSample(const GalleryCard& card) {
  engine::Object& p = CardPanel(card);
  ui::Image& bomb = At(ui::MakeImage(p, "Bomb", Disc(Palette::buttonBlue)), {110, 200}, {130, 130});
  // The shade is a child of the bomb picture, so its position is measured inside that 130 by 130
  // box and centres it there.
  ui::Image& shade =
      At(ui::MakeImage(bomb.object(), "Shade", ui::Picture::Of(ui::Shape::Oval(Color::Hex(0x000000, 0.6f)))),
         {65, 65}, {130, 130});
  shade.fillMethod = ui::Image::FillMethod::Radial360;
  ui::Text& seconds = At(ui::MakeText(bomb.object(), "Seconds", "", 54, Palette::text), {65, 65}, {130, 80});
  ui::Image& frame = At(ui::MakeImage(p, "Bar", Rounded(Palette::panelLight, 10)), {350, 200}, {260, 40});
  ui::Image& fill = ui::MakeImage(frame.object(), "Health", Rounded(Palette::health, 10));
  ui::RectOf(fill.object()).Stretch({0, 0}, {1, 1}, 4);
  fill.fillMethod = ui::Image::FillMethod::Horizontal;
  ui::Image& skill = At(ui::MakeImage(p, "Skill", Rounded(Palette::fireOrange, 24)), {350, 90}, {110, 110});
  ui::Image& skillShade =
      At(ui::MakeImage(skill.object(), "Shade",
                       ui::Picture::Of(ui::Shape::Rounded(Color::Hex(0x000000, 0.55f), 24))),
         {55, 55}, {110, 110});
  skillShade.fillMethod = ui::Image::FillMethod::Vertical;
  Caption(p, "手榴弹", {110, 110});
  p.AddComponent<Every>([&shade, &seconds, &fill, &skillShade](float t) {
    // The remainder lies from 0 up to but not including 4, so left runs from 4 down to just above
    // 0. At t = 1.5 it is 2.5: the shade is 0.625 full and the text, rounded up, reads 3. The
    // countdown therefore goes 4, 3, 2, 1 and starts again without showing 0.
    const float total = 4.0f, left = total - std::fmod(t, total);
    shade.fillAmount = left / total;
    seconds.text = std::to_string(static_cast<int>(std::ceil(left)));
    // The cosine is shifted into the range 0 to 1, so the bar empties and refills smoothly about
    // every 7.9 seconds.
    fill.fillAmount = 0.5f + 0.5f * std::cos(t * 0.8f);
    // Fills in about 3.3 seconds, then drops back to empty.
    skillShade.fillAmount = std::fmod(t * 0.3f, 1.0f);
  });
}

// Shows three snapping pages with a dot for each; the dots and the automatic turning both hang on
// onPageChanged.
void PagesSample(const GalleryCard& card) {
  engine::Object& p = CardPanel(card);
  ui::ScrollSnap& pages =
      At(ui::MakeScrollSnap(p, "Worlds", Rounded(Palette::panelLight, 16)), {260, 180}, {460, 220});
  const Color colors[3] = {Palette::jungleGround, Palette::desertGround, Palette::caveRock};
  const char* names[3] = {"丛林 1-1", "沙漠 2-1", "洞穴 3-1"};
  for (int i = 0; i < 3; ++i) {
    ui::RectTransform& page = ui::MakePage(pages, names[i]);
    ui::Image& art = ui::MakeImage(page.object(), "Art", Rounded(colors[i], 16));
    ui::RectOf(art.object()).Stretch({0, 0}, {1, 1}, 12);
    // The art covers most of the page, so it is kept out of touch tests and leaves drags to the
    // scroll control.
    art.raycastTarget = false;
    ui::MakeText(art.object(), "Name", names[i], 44, Palette::text).outlineWidth = 2;
  }
  std::vector<ui::Image*> dots;
  for (int i = 0; i < 3; ++i)
    dots.push_back(&At(ui::MakeImage(p, "Dot", Disc(Palette::text)), {220.0f + 40 * i, 45}, {22, 22}));
  // The vector is copied into the listener because the local one ends with this function.
  pages.onPageChanged.AddListener([dots](int page) {
    for (int i = 0; i < 3; ++i) dots[i]->color = i == page ? Palette::coin : Palette::textDim;
  });
  // Lights the first dot now, without waiting for a page change.
  pages.onPageChanged.Invoke(0);
  // Turns on its own every few seconds, unless a finger has just used it.
  auto idle = std::make_shared<float>(0.0f);
  // The listener and the per-frame callback share this timer, so a page change from either source
  // restarts the wait.
  pages.onPageChanged.AddListener([idle](int) { *idle = 0; });
  // The callback is given total time, so the step is the difference from last, which lives on
  // inside the mutable callback.
  p.AddComponent<Every>([&pages, idle, last = 0.0f](float t) mutable {
    *idle += t - last;
    last = t;
    // The snapping test stops another turn from being asked for while one is under way. The
    // remainder leads from page 2 back to page 0.
    if (*idle > 2.5f && !pages.isSnapping()) pages.GoToPage((pages.currentPage() + 1) % pages.pageCount());
  });
}

void NoticeSample(const GalleryCard& card) {
  engine::Object& p = CardPanel(card);
  ui::Button& show =
      At(ui::MakeButton(p, "Show", Rounded(Palette::buttonGreen), "显示提示", 36, Palette::text), {150, 220},
         {220, 80});
  // The runtime is reached through the button at the time of the click, so nothing else has to be
  // captured.
  show.onClick.AddListener(
      [&show] { Notification::Ensure(show.runtime()).ShowMessenger("你没有足够的钻石"); });
  ui::Button& wheel =
      At(ui::MakeButton(p, "Wheel", Rounded(Palette::buttonBlue), "幸运转盘", 36, Palette::text), {380, 220},
         {200, 80});
  engine::Object& badge = WarningManager::CreateBadge(wheel.object());
  // Each click flips the badge from its present state, which starts as shown.
  wheel.onClick.AddListener([&badge] { badge.SetActive(!badge.activeSelf()); });
  badge.SetActive(true);
  Caption(p, "点击转盘: 标记开关", {380, 140});
  Caption(p, "提示两秒后淡出", {150, 140});
  // While the card is in view the notice comes up every few seconds by itself.
  auto& anchor = *p.GetComponent<CardAnchor>();
  // The first notice is due after half a second. The clock runs on while the card is out of view,
  // so an overdue notice comes up as soon as the card returns.
  p.AddComponent<Every>([&anchor, &p, next = 0.5f](float t) mutable {
    if (!anchor.InView() || t < next) return;
    // Counting from t and not from the old due time keeps missed notices from piling up during a
    // long absence.
    next = t + 5.0f;
    Notification::Ensure(p.scene().runtime()).ShowMessenger("获得金币 +100");
  });
}

void SettingSample(const GalleryCard& card) {
  engine::Object& p = CardPanel(card);
  Setting& setting = Setting::Build(p);
  ui::RectOf(setting.object()).Place({0.5f, 0.5f}, {0, 0}, {920, 600});
  // Half scale turns the 920 by 600 dialog into 460 by 300, which fits the design box.
  setting.transform().SetLocalScale({0.5f, 0.5f});
  setting.object().SetActive(true);
  // The gallery may be built before CacheGame is bound, so SetAudio waits for that and then runs
  // once; loaded is kept inside the callback.
  p.AddComponent<Every>([&setting, loaded = false](float) mutable {
    if (loaded || !CacheGame::bound()) return;
    loaded = true;
    setting.SetAudio();
  });
}

}  // namespace

// This is also the order of the cards, so moving a line shifts the samples after it to other slots
// and perhaps another page.
void GalleryUiSamples::Register(GallerySamples& samples) {
  samples.Add("Buttons 按钮", ButtonsSample);
  samples.Add("Slider & switch 滑块", SliderSample);
  samples.Add("Touch sticks 摇杆", SticksSample);
  samples.Add("Prize wheel 轮盘", WheelSample);
  samples.Add("Cool-downs 冷却", CooldownSample);
  samples.Add("Pages 翻页", PagesSample);
  samples.Add("Notice & badge 提示", NoticeSample);
  samples.Add("Settings 设置", SettingSample);
}

}  // namespace game
