/*
 * Builds the level's dialogs and hands their parts over: pointers go into fields of the HUD
 * manager, the session and the dialog components, while most button clicks call back into the HUD
 * manager. Small helpers make the shared captions, buttons, panels and banners. Pause and revive
 * start from a root flattened to zero height; victory and defeat share one builder that registers
 * a named grow-and-fade tween instead. Each dialog's root starts inactive, so showing it is left
 * to whoever holds these pointers. The victory dialog must exist before the gun popup, which is
 * built under its root.
 */
#include "game/level/HudDialogs.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/home/HomeUi.h"
#include "game/home/PopupUnlockGun.h"
#include "game/home/Setting.h"
#include "game/level/AnimatedTextDisplay.h"
#include "game/level/DialogVictory.h"
#include "game/level/GameScreenManager.h"
#include "game/level/UIGameScreenManager.h"
#include "game/shop/MiniShopUIManager.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;

// Real seconds of the result dialogs' "VICTORY" show (and hide) animation.
constexpr float kResultShowSeconds = 0.35f;
// Scale at the start of the show animation; the rest is gained in step with the tween, so half-way
// through the eased value the dialog stands at 0.7 + 0.3 * 0.5 = 0.85.
constexpr float kResultShowFrom = 0.7f;
// Real seconds between two typed characters of a result headline.
constexpr float kHeadlineTyping = 0.06f;

ui::RectTransform& At(Object& o, Vec2 anchor, Vec2 position, Vec2 size) {
  return ui::RectOf(o).Place(anchor, position, size);
}

// The outline grows with the type size so that small and large captions look alike: 3.5 units at
// size 50, 8.4 at size 120.
ui::Text& Label(Object& parent, const char* name, const std::string& text, float size,
                engine::Color color = Palette::text) {
  ui::Text& label = ui::MakeText(parent, name, text, size, color);
  label.outlineColor = Palette::ink;
  label.outlineWidth = size * 0.07f;
  return label;
}

// The caption fills the whole button. Callers that need an icon beside the words pass an empty
// label and add their own children. The returned button lets the caller attach its click handler
// in the same statement.
ui::Button& DialogButton(Object& parent, const char* name, const char* label, engine::Color fill, Vec2 anchor,
                         Vec2 at, Vec2 size) {
  ui::Button& button = ui::MakeButton(parent, name, HudArt::DialogButton(fill));
  At(button.object(), anchor, at, size);
  ui::Text& text = Label(button.object(), "Label", label, 50);
  ui::RectOf(text.object()).Stretch();
  return button;
}

// A dialog's root: centred, hidden, flattened vertically so that it opens by
// scaling up to full height.
Object& DialogRoot(Object& canvasRoot, const char* name, Vec2 size) {
  Object& root = ui::MakeElement(canvasRoot, name).Place({0.5f, 0.5f}, {0, 0}, size).object();
  root.transform().SetLocalScale({1, 0});
  root.SetActive(false);
  return root;
}

ui::Image& Panel(Object& parent, Vec2 at, Vec2 size) {
  ui::Image& panel = ui::MakeImage(parent, "Panel", HudArt::Panel());
  At(panel.object(), {0.5f, 0.5f}, at, size);
  return panel;
}

// Hangs on the parent's top edge, so a positive y lifts it over the border. The title is sized
// from the banner's height: 110 high gives type of about 68.
Object& Banner(Object& parent, const char* title, engine::Color fill, Vec2 at, Vec2 size) {
  ui::Image& banner = ui::MakeImage(parent, "Banner", HudArt::Banner(fill));
  banner.raycastTarget = false;
  At(banner.object(), {0.5f, 1}, at, size);
  ui::Text& text = Label(banner.object(), "Title", title, size.y * 0.62f);
  ui::RectOf(text.object()).Stretch();
  return banner.object();
}

// ---- pause ----

void BuildPause(Object& canvasRoot, UIGameScreenManager& hud) {
  // Wide enough for two boxes side by side: the menu panel covers x -820 to -120 and the audio
  // settings -70 to 850, which leaves 50 units between them.
  Object& root = DialogRoot(canvasRoot, "DialogPause", {1700, 660});
  hud.dialogPause = &root;
  ui::Image& panel = Panel(root, {-470, 0}, {700, 600});
  Object& p = panel.object();
  Banner(p, "暂停", Palette::buttonBlue, {0, 10}, {460, 110});
  // The three buttons step down by 122 units, their height of 104 plus a gap of 18. Keep that step
  // when adding or moving one.
  DialogButton(p, "Continue", "继续", Palette::buttonGreen, {0.5f, 1}, {0, -170}, {460, 104})
      .onClick.AddListener([&hud] { hud.OnPauseContinue(); });
  DialogButton(p, "Replay", "重玩", Palette::buttonBlue, {0.5f, 1}, {0, -292}, {460, 104})
      .onClick.AddListener([&hud] { hud.OnPauseReplay(); });
  DialogButton(p, "Home", "主页", Palette::buttonGrey, {0.5f, 1}, {0, -414}, {460, 104})
      .onClick.AddListener([&hud] { hud.OnPauseHome(); });

  // The move scheme: the free stick, or three buttons.
  ui::Text& caption = Label(p, "SchemeCaption", "移动方式", 38, Palette::textDim);
  At(caption.object(), {0.5f, 0}, {-185, 66}, {200, 60});
  ui::Button& stick =
      DialogButton(p, "SchemeStick", "摇杆", Palette::panelBorder, {0.5f, 0}, {20, 66}, {170, 80});
  ui::Button& keys =
      DialogButton(p, "SchemeButtons", "按键", Palette::panelBorder, {0.5f, 0}, {205, 66}, {170, 80});
  // Shows the chosen scheme by swapping the two buttons' pictures: `true` lights the buttons
  // scheme, `false` the stick. It only repaints and stores nothing. Both click handlers take a
  // copy, which still refers to the same two buttons after this function returns.
  auto mark = [&stick, &keys](bool buttons) {
    stick.targetGraphic->picture = HudArt::DialogButton(buttons ? Palette::panelBorder : Palette::coinDark);
    keys.targetGraphic->picture = HudArt::DialogButton(buttons ? Palette::coinDark : Palette::panelBorder);
  };
  // The highlight starts from the stored scheme. After this only the two handlers below repaint
  // it, so a change of scheme made elsewhere would not show here.
  mark(GameScreenManager::StoredMoveScheme());
  stick.onClick.AddListener([&hud, mark] {
    hud.OnMoveScheme(false);
    mark(false);
  });
  keys.onClick.AddListener([&hud, mark] {
    hud.OnMoveScheme(true);
    mark(true);
  });

  // Built under the dialog's root rather than the menu panel, so it opens, scales and hides
  // together with the pause dialog.
  Setting& setting = Setting::Build(root);
  At(setting.object(), {0.5f, 0.5f}, {390, 0}, {920, 600});
  // Active in itself, yet still unseen while the root above it is inactive.
  setting.object().SetActive(true);
  if (setting.btnClose) setting.btnClose->object().SetActive(false);  // the pause dialog closes it
  hud.setting = &setting;
}

// ---- revive ----

void BuildRevive(Object& canvasRoot, UIGameScreenManager& hud, GameScreenManager& session) {
  Object& root = DialogRoot(canvasRoot, "DialogRevive", {940, 700});
  hud.dialogRevive = &root;
  Object& p = Panel(root, {0, 0}, {940, 700}).object();
  Banner(p, "复活", Palette::health, {0, 10}, {480, 116});

  ui::Image& ring = ui::MakeImage(
      p, "Countdown",
      ui::Picture::Of({ui::Shape::Oval(Palette::ink.WithAlpha(0.6f)).Outlined(Palette::danger, 10)}));
  ring.raycastTarget = false;
  At(ring.object(), {0.5f, 1}, {0, -250}, {210, 210});
  // The HUD manager gets the label itself; "10" is only the text it is built with.
  hud.textCoundownDisplayDialogRevivePlayer = &Label(ring.object(), "Seconds", "10", 120);
  ui::RectOf(hud.textCoundownDisplayDialogRevivePlayer->object()).Stretch();

  // Built without a caption because three parts share its 380 units: the gem covers 32 to 96, the
  // price 95 to 205 and the word 215 to 365, measured from the left edge.
  ui::Button& gems =
      DialogButton(p, "ReviveGems", "", Palette::buttonGreen, {0.5f, 0}, {-205, 190}, {380, 120});
  ui::Image& gemIcon = ui::MakeImage(gems.object(), "Gem", HudArt::Gem());
  gemIcon.raycastTarget = false;
  At(gemIcon.object(), {0, 0.5f}, {64, 0}, {64, 64});
  hud.textNumberCoinRevive = &Label(gems.object(), "Price", "10", 54);
  At(hud.textNumberCoinRevive->object(), {0, 0.5f}, {150, 0}, {110, 80});
  ui::Text& gemsWord = Label(gems.object(), "Word", "复活", 50);
  At(gemsWord.object(), {1, 0.5f}, {-90, 0}, {150, 80});
  gems.onClick.AddListener([&hud] { hud.OnReviveGems(); });
  // The session receives the button's background picture, not the button, so it can change the
  // look without touching the click handler.
  session.imgBtnCoinsRevive = gems.targetGraphic;

  ui::Button& video =
      DialogButton(p, "ReviveVideo", "", Palette::buttonBlue, {0.5f, 0}, {205, 190}, {380, 120});
  ui::Image& videoIcon = ui::MakeImage(video.object(), "Video", HudArt::Video());
  videoIcon.raycastTarget = false;
  At(videoIcon.object(), {0, 0.5f}, {70, 0}, {84, 60});
  ui::Text& videoWord = Label(video.object(), "Word", "免费复活", 48);
  At(videoWord.object(), {1, 0.5f}, {-130, 0}, {230, 80});
  video.onClick.AddListener([&hud] { hud.OnReviveVideo(); });
  session.imgBtnVideoAdsRevive = video.targetGraphic;
  session.imgIconVideoAds = &videoIcon;

  // The shop button: the mini shop's coin and gem panel over the dialog, its count-down held.
  ui::Button& shop = DialogButton(p, "ReviveShop", "", Palette::coinDark, {1, 1}, {-90, -90}, {120, 120});
  ui::Image& shopIcon = ui::MakeImage(shop.object(), "Gem", HudArt::Gem());
  shopIcon.raycastTarget = false;
  At(shopIcon.object(), {0.5f, 0.5f}, {0, 8}, {64, 64});
  At(Label(shop.object(), "Word", "商店", 30).object(), {0.5f, 0}, {0, 22}, {110, 40});
  // The shop is looked up at each click, not captured: the level builds its mini shop after these
  // dialogs, and builds none when the character templates are missing. The button then does
  // nothing.
  shop.onClick.AddListener([] {
    if (MiniShopUIManager::current) MiniShopUIManager::current->ShowPanelShopCoinGem();
  });

  // The button's own picture is fully transparent, so the player sees only the dim word while the
  // button keeps its 320 by 80 area.
  ui::Button& decline = ui::MakeButton(p, "NoThank", ui::Picture::Of(ui::Shape::Rounded({0, 0, 0, 0}, 10)));
  At(decline.object(), {0.5f, 0}, {0, 70}, {320, 80});
  ui::Text& declineWord = Label(decline.object(), "Label", "不用了", 44, Palette::textDim);
  ui::RectOf(declineWord.object()).Stretch();
  decline.onClick.AddListener([&hud] { hud.NoThank(); });
}

// ---- victory and defeat ----

struct ResultLook {
  const char* name;
  const char* title;
  // Not drawn at build time: it is stored in the dialog for the typed headline, whose label starts
  // empty.
  const char* headline;
  engine::Color banner;
  // When false, `btnContinue` is not set by the builder, so callers must not use it.
  bool continueButton;
};

// Makes one caption-and-value row and returns it; the value's label comes back through `value`.
// `y` counts from the panel's top edge, so lower rows are more negative. The 520 units split 60 to
// 40: 312 for the left-aligned caption, 208 for the right-aligned number.
Object& ResultLine(Object& panel, const char* name, const char* caption, float y, ui::Text*& value) {
  ui::RectTransform& line = ui::MakeElement(panel, name);
  line.Place({0, 1}, {300, y}, {520, 70});
  ui::Text& text = Label(line.object(), "Caption", caption, 44, Palette::textDim);
  text.alignment = engine::TextAlign::Left;
  ui::RectOf(text.object()).Stretch({0, 0}, {0.6f, 1});
  value = &Label(line.object(), "Value", "0", 48);
  value->alignment = engine::TextAlign::Right;
  ui::RectOf(value->object()).Stretch({0.6f, 0}, {1, 1});
  return line.object();
}

// Makes either result dialog from `look`. The parts are set inside the scene's build callback, so
// the component is complete before it wakes. The callback runs before `Build` returns, which is
// why `made` can be dereferenced at the end. `rootOut` receives the root object, the return value
// its component.
DialogVictory& BuildResult(Object& canvasRoot, const ResultLook& look, Object*& rootOut) {
  DialogVictory* made = nullptr;
  Object& root = canvasRoot.scene().Build(look.name, &canvasRoot, [&](Object& r) {
    ui::RectOf(r).Place({0.5f, 0.5f}, {0, 0}, {1160, 800});
    // One group over the whole dialog lets the show animation fade every part through a single
    // alpha.
    auto& group = r.AddComponent<ui::Group>();
    Object& p = Panel(r, {0, 0}, {1160, 800}).object();
    DialogVictory& dialog = r.AddComponent<DialogVictory>();
    made = &dialog;
    dialog.dialogPicture = &Banner(p, look.title, look.banner, {0, 20}, {560, 130});

    ui::Text& headline = Label(p, "Headline", "", 46, Palette::textGold);
    At(headline.object(), {0.5f, 1}, {0, -150}, {700, 60});
    dialog.textHeadline = &headline.object().AddComponent<AnimatedTextDisplay>();
    dialog.textHeadline->speedDisplay = kHeadlineTyping;
    dialog.headline = look.headline;

    // The rows are 80 units apart and 70 high. The coins row must stay last, because the coin icon
    // below is attached to `arrText.back()`.
    dialog.arrText = {&ResultLine(p, "LineHP", "生命损失", -240, dialog.textPercentHPLost),
                      &ResultLine(p, "LineKills", "击杀敌人", -320, dialog.textTotalEnemyDie),
                      &ResultLine(p, "LineBonus", "难度加成", -400, dialog.textDifficultyBonus),
                      &ResultLine(p, "LineCoins", "获得金币", -480, dialog.textCoinCollected)};
    ui::Image& coin = ui::MakeImage(*dialog.arrText.back(), "Coin", HudArt::Coin());
    coin.raycastTarget = false;
    // Centred 34 units beyond the row's right edge; at 44 wide it leaves 12 units between the
    // number and the icon.
    At(coin.object(), {1, 0.5f}, {34, 0}, {44, 44});

    // The intro level's closing words, in place of the result lines and the rank.
    ui::RectTransform& intro = ui::MakeElement(p, "IntroMessage");
    // Covers 230 to 490 units below the panel's top, the same area as the result rows, so the two
    // are not meant to be visible together.
    intro.Place({0.5f, 1}, {0, -360}, {1000, 260});
    ui::Text& introTitle = Label(intro.object(), "Title", "训练完成！", 72, Palette::textGold);
    ui::RectOf(introTitle.object()).Stretch({0, 0.55f}, {1, 1});
    ui::Text& introLine =
        Label(intro.object(), "Line",
              "移动、跳跃、射击、投弹、治疗、技能，你都学会了。\n真正的战斗就要开始了！", 40);
    introLine.wrap = true;
    ui::RectOf(introLine.object()).Stretch({0, 0}, {1, 0.5f});
    intro.object().SetActive(false);
    dialog.introMessage = &intro.object();

    ui::Image& badge = ui::MakeImage(p, "Rank", HudArt::RankBadge());
    badge.raycastTarget = false;
    At(badge.object(), {1, 1}, {-230, -360}, {260, 260});
    dialog.rankPicture = &badge.object();
    dialog.textRank = &Label(badge.object(), "Letter", "", 150);
    ui::RectOf(dialog.textRank->object()).Stretch();

    // The end buttons, left to right: home, upgrade, replay (and continue).
    const float y = 90, w = 240, h = 104;
    // Buttons are 240 wide and 260 apart, leaving gaps of 20. Four of them stand at -390, -130,
    // 130 and 390; three at -265, -5 and 255.
    float x = look.continueButton ? -390 : -265;
    dialog.btnHome = &DialogButton(p, "Home", "主页", Palette::buttonGrey, {0.5f, 0}, {x, y}, {w, h});
    dialog.btnUpgrade =
        &DialogButton(p, "Upgrade", "升级", Palette::fireOrange, {0.5f, 0}, {x + 260, y}, {w, h});
    // A child of the upgrade button, pinned to its top right corner, so it moves and hides with
    // the button.
    ui::Image& mark =
        ui::MakeImage(dialog.btnUpgrade->object(), "Warning",
                      ui::Picture::Of(ui::Shape::Oval(Palette::danger).Outlined(Palette::ink, 4)));
    mark.raycastTarget = false;
    At(mark.object(), {1, 1}, {-10, -10}, {46, 46});
    ui::RectOf(Label(mark.object(), "Mark", "!", 36).object()).Stretch();
    dialog.warningUpgrade = &mark.object();
    dialog.btnReplay =
        &DialogButton(p, "Replay", "重玩", Palette::buttonBlue, {0.5f, 0}, {x + 520, y}, {w, h});
    if (look.continueButton)
      dialog.btnContinue =
          &DialogButton(p, "Continue", "继续", Palette::buttonGreen, {0.5f, 0}, {x + 780, y}, {w, h});
    dialog.HideButton();

    // Shown by growing in and fading up; played backwards to hide.
    r.scene()
        .tweens()
        .AddNamed(
            r, DialogVictory::kShowAnimation, kResultShowSeconds,
            [&r, &group](float t) {
              // `t` is the eased progress from 0 to 1. Scale runs from 0.7 to 1 while alpha runs
              // from 0 to 1, so playing it backwards ends fully transparent.
              float s = kResultShowFrom + (1 - kResultShowFrom) * t;
              r.transform().SetLocalScale({s, s});
              group.alpha = t;
            },
            engine::Ease::OutQuad)
        .SetRealTime();
    r.SetActive(false);
  });
  rootOut = &root;
  return *made;
}

// The popup of a newly unlocked gun, over the victory dialog: its plus
// picture and name, closed with its button.
void BuildUnlockGun(Object& victory, GameScreenManager& session) {
  // Stretched over the victory dialog and parented to it, so the popup can be seen only while that
  // dialog is active, and it scales and fades along with it.
  Object& holder = ui::MakeElement(victory, "PanelUnlockGun").Stretch().object();
  PopupUnlockGun& unlock = holder.AddComponent<PopupUnlockGun>();
  // On an opaque base: the victory's lines must not show through.
  Object& p = ui::MakeElement(holder, "Panel").Place({0.5f, 0.5f}, {0, 0}, {760, 480}).object();
  homeui::PanelBack(p);
  Banner(p, "解锁新武器", Palette::fireOrange, {0, 10}, {520, 110});
  // Gun 2's picture only fills the image at build time; the popup component keeps the pointer so
  // that it can be replaced.
  unlock.imgGun = &ui::MakeImage(p, "Gun", HudArt::Gun(2, true));
  unlock.imgGun->raycastTarget = false;
  At(unlock.imgGun->object(), {0.5f, 0.5f}, {0, 40}, {360, 180});
  unlock.gunName = &Label(p, "Name", "", 56, Palette::textGold);
  At(unlock.gunName->object(), {0.5f, 0}, {0, 160}, {500, 70});
  DialogButton(p, "OK", "太好了", Palette::buttonGreen, {0.5f, 0}, {0, 70}, {300, 100})
      .onClick.AddListener([&unlock] { unlock.HidePopup(); });
  // The component works on the inner panel, which also carries the scale tween, while the session
  // gets the full-size holder. The panel grows from half size and, with the OutBack ease, briefly
  // passes full size before settling.
  unlock.popup = &p;
  p.scene()
      .tweens()
      .AddNamedScale(p, PopupUnlockGun::kTween, {0.5f, 0.5f}, {1, 1}, 0.3f, engine::Ease::OutBack)
      .SetRealTime();
  // Only the holder is switched off; the panel inside stays active, so activating the holder is
  // enough to bring it up.
  holder.SetActive(false);
  session.panelUnlockGun = &holder;
  session.popupUnlockGun = &unlock;
}

}  // namespace

// Click handlers keep a reference to `hud`, so it must live as long as the buttons. Creation order
// is also drawing order among the dialogs.
void HudDialogs::Build(Object& canvasRoot, UIGameScreenManager& hud, GameScreenManager& session) {
  BuildPause(canvasRoot, hud);
  // The session is only given pointers here and no handler captures it. Keep it so: without
  // character templates the caller passes a session that is gone once the canvas is built.
  BuildRevive(canvasRoot, hud, session);

  DialogVictory& victory = BuildResult(
      canvasRoot, {"DialogVictory", "胜利", "任务完成", Palette::coinDark, true}, hud.objDialogVivctory);
  hud.dialogVictory = &victory;
  // Valid because the victory look asks for a continue button.
  victory.btnContinue->onClick.AddListener([&hud] { hud.OnVictoryContinue(); });
  victory.btnReplay->onClick.AddListener([&hud] { hud.OnVictoryReplay(); });
  victory.btnHome->onClick.AddListener([&hud] { hud.OnVictoryHome(); });
  victory.btnUpgrade->onClick.AddListener([&hud] { hud.OnVictoryUpgrade(); });

  // The same builder and component type as victory, but with three buttons, so there is no
  // continue handler to attach.
  DialogVictory& defeat = BuildResult(
      canvasRoot, {"DialogDefeat", "失败", "任务失败", Palette::danger, false}, hud.objDialogDefeat);
  hud.dialogDefeat = &defeat;
  defeat.btnReplay->onClick.AddListener([&hud] { hud.OnDefeatReplay(); });
  defeat.btnHome->onClick.AddListener([&hud] { hud.OnDefeatHome(); });
  defeat.btnUpgrade->onClick.AddListener([&hud] { hud.OnDefeatUpgrade(); });

  // Needs the root that building the victory dialog has just stored in `objDialogVivctory`, so it
  // cannot move above that call.
  BuildUnlockGun(*hud.objDialogVivctory, session);
}

}  // namespace game
