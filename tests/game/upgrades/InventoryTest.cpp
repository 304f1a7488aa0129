// The inventory on the real home scene, played through its buttons: the tabs,
// the gun lists with their level unlocks and early unlocks, equipping, the
// upgrade rows paying through the wallet, the characters with their figure,
// the back rule of the unlock dialog, and the layout on every phone.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/SkeletonCache.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Renderer.h"
#include "game/data/UpgradeTracks.h"
#include "game/home/HomeTestBed.h"
#include "game/progress/GunConfig.h"
#include "game/upgrades/UpgradeManager.h"
#include "game/upgrades/UpgradeUIManager.h"
#include "harness/SafeLayout.h"

namespace {

using game::ProgressKeys;
using game::UpgradeTracks;
using game::UpgradeUIManager;
using testing_support::HomeTestBed;

// Plays the inventory of a real home scene through taps and the back action, then reads the
// outcome from the view's fields, the store's keys and the notice text. Open stores the coins,
// loads home and enters the inventory, so other progress that a test wants in place at that moment
// goes into the store first. After that ui() and upgrades() reach the live screen through static
// pointers. The tests that need several openings build a separate bed for each case and leave the
// fixture's own bed unopened.
class InventoryTest : public ::testing::Test {
 protected:
  // Runs before the test body, so the skeleton cache is already a service when Open loads the
  // scene; the character figure needs its skeleton to get an animation state.
  InventoryTest() {
    engine::Runtime& rt = home.world().runtime();
    rt.SetService(std::make_unique<engine::SkeletonCache>(
        engine::AssetReader(testing_support::SourceAssets()), rt.log()));
  }
  // Overwrites the stored coins even with the default of 0, so a balance set by the test
  // beforehand would be lost. The half second lets the inventory finish opening before anything is
  // checked.
  void Open(int coins = 0) {
    home.store().SetInt(ProgressKeys::TotalCoin, coins);
    home.Open();
    home.Tap("Inventory");
    home.world().StepSeconds(0.5);
  }
  // Steps the world after the tap so its effects have landed before the next line looks at them.
  // Tests call home.Tap directly where they want a different wait.
  void Tap(const char* name) {
    home.Tap(name);
    home.world().StepSeconds(0.4);
  }
  // Dereferences the static pointer unchecked, so it is usable only once Open has loaded the
  // scene.
  UpgradeUIManager& ui() { return *UpgradeUIManager::current; }
  game::UpgradeManager& upgrades() { return *game::UpgradeManager::current; }
  int Int(const char* key) { return home.store().GetInt(key); }
  static int DotsShown(const game::UpgradeManager::TrackView& v) {
    int n = 0;
    for (engine::Object* d : v.dots) n += d->activeSelf();
    return n;
  }
  // Entry 0 holds the values before any upgrade, so n is the step's number: 1 is the first one to
  // buy. A number past the end throws.
  game::GunUpgrade GunStep(int gunID, int n) {
    return UpgradeTracks::LoadGunTrack(home.bed.resources(), gunID).listGunUpgrade.at(n);
  }

  HomeTestBed home;
};

TEST_F(InventoryTest, ItOpensOnTheEquippedPrimaryGunWithItsNextStep) {
  Open();
  EXPECT_TRUE(HomeTestBed::Shown(ui().panelGun));
  EXPECT_EQ(ui().currentTabID, 1);
  EXPECT_EQ(ui().currentGunSelect, 1);
  // With nothing bought, step 1 is on offer, and the row shows that step's own text and price.
  EXPECT_EQ(upgrades().damageView.textInfo->text, GunStep(1, 1).UpgradeInfo);
  EXPECT_EQ(upgrades().damageView.textPrice->text, std::to_string(GunStep(1, 1).Price));
  // Gun M never runs out: no ammunition row, the infinity sign instead.
  EXPECT_FALSE(HomeTestBed::Shown(ui().objAmmoUpgrade));
  EXPECT_TRUE(HomeTestBed::Shown(ui().objInfinity));
  EXPECT_TRUE(HomeTestBed::Shown(ui().imgEquip));
  EXPECT_EQ(ui().textDamage->text, std::to_string(game::GunConfig::M_damageBullet));
}

TEST_F(InventoryTest, TheDamageButtonBuysTheStepWithTheExactPrice) {
  // The wallet holds the price to the coin, so this also proves that an equal balance is enough
  // and leaves exactly 0.
  const game::GunUpgrade step = GunStep(1, 1);
  Open(step.Price);
  Tap("UpgradeDamage");
  EXPECT_EQ(Int(ProgressKeys::TotalCoin), 0);
  EXPECT_EQ(Int("NumberDamageUpgradeGunM"), 1);
  EXPECT_EQ(home.Notice(), std::string("升级成功，") + step.UpgradeInfo);
  EXPECT_EQ(DotsShown(upgrades().damageView), 1);
  EXPECT_EQ(game::GunConfig::M_damageBullet, step.DamageBullet);
  // The coin label on screen must follow the wallet, not just the stored number.
  EXPECT_EQ(home.Find("Coins")->FindDeep("Value")->GetComponent<engine::ui::Text>()->text, "0");
  // Nothing left to pay the next one with: the coin-shortage popup, nothing bought.
  Tap("UpgradeDamage");
  EXPECT_EQ(Int("NumberDamageUpgradeGunM"), 1);
}

TEST_F(InventoryTest, GunsUnlockWhenTheirLevelIsReached) {
  struct Case {
    int normal, hard;
    const char* key;
    bool owned;
  };
  // The cases sit on both sides of each threshold: S is owned at normal level 3 but not at 2, and
  // L at hard level 10 but not at 9 with the normal level unchanged at 15.
  for (Case c : {Case{3, 0, "GunSUnlock", true}, Case{2, 0, "GunSUnlock", false},
                 Case{15, 9, "GunLUnlock", false}, Case{15, 10, "GunLUnlock", true}}) {
    // A fresh bed per case, because an unlock written to the store by one case would still be
    // there for the next.
    HomeTestBed bed;
    bed.store().SetInt(ProgressKeys::NormalMaxLevel, c.normal);
    bed.store().SetInt(ProgressKeys::HardMaxLevel, c.hard);
    bed.Open();
    bed.Tap("Inventory");
    bed.world().StepSeconds(0.5);
    EXPECT_EQ(bed.store().GetInt(c.key), c.owned ? 1 : 0)
        << c.key << " normal " << c.normal << " hard " << c.hard;
  }
}

TEST_F(InventoryTest, AnEarlyUnlockWithTheExactPriceEquipsTheGunAndBackClosesOnlyTheDialog) {
  Open(7500);
  Tap("GunH");
  ASSERT_TRUE(HomeTestBed::Shown(ui().panelLock));
  EXPECT_EQ(ui().textPriceUnlockGun->text, "7500");
  EXPECT_EQ(Int(ProgressKeys::GunEquip), 1);  // a locked gun is not taken

  Tap("UnlockGun");
  ASSERT_TRUE(ui().isShowDialogUnlockGun);
  // The first back is taken by the dialog alone: it closes, while the current screen stays the
  // inventory.
  home.Back();
  home.world().StepSeconds(0.4);
  EXPECT_FALSE(ui().isShowDialogUnlockGun);
  EXPECT_FALSE(HomeTestBed::Shown(ui().dialogUnlockGun));
  EXPECT_EQ(home.home().currentScreen, game::HomeScreenManager::SCREEN::Inventory);

  Tap("UnlockGun");
  Tap("UnlockOk");
  EXPECT_EQ(Int(ProgressKeys::TotalCoin), 0);
  EXPECT_EQ(Int(ProgressKeys::GunHUnlock), 1);
  // The store keeps gun IDs, where H is 9, while the list is indexed by position, where H is entry
  // 1. The two numberings must not be mixed.
  EXPECT_EQ(Int(ProgressKeys::GunEquip), 9);
  EXPECT_TRUE(HomeTestBed::Shown(ui().panelUnlock));
  EXPECT_FALSE(HomeTestBed::Shown(ui().panelLock));
  EXPECT_FALSE(HomeTestBed::Shown(ui().arrGuns[1].objLock));

  // A second back closes the inventory.
  home.Back();
  home.world().StepSeconds(0.5);
  EXPECT_EQ(home.home().currentScreen, game::HomeScreenManager::SCREEN::Home);
}

TEST_F(InventoryTest, AnEarlyUnlockShortOfCoinsChangesNothing) {
  // One coin short of the 7500 price. The refusal comes on confirming, and neither the wallet nor
  // the unlock key may move.
  Open(7499);
  Tap("GunH");
  Tap("UnlockGun");
  Tap("UnlockOk");
  EXPECT_EQ(home.Notice(), "你没有足够的金币");
  EXPECT_EQ(Int(ProgressKeys::TotalCoin), 7499);
  EXPECT_EQ(Int(ProgressKeys::GunHUnlock), 0);
}

TEST_F(InventoryTest, SpecialGunsAreShownButNeverEquipped) {
  home.store().SetInt(ProgressKeys::GunSUnlock, 1);
  const int ammoPrice = UpgradeTracks::LoadAmmoTrack(home.bed.resources()).listAmmoUpgrade.at(1).Price;
  Open(ammoPrice);
  Tap("InventoryTabSpecial");
  // The selection number 3 is a place in the inventory, not a gun ID: the ammunition bought below
  // is counted under gun S.
  EXPECT_EQ(ui().currentGunSelect, 3);
  EXPECT_EQ(ui().textTypeGun->text, "特殊武器");
  EXPECT_TRUE(HomeTestBed::Shown(ui().objAmmoUpgrade));
  EXPECT_EQ(Int(ProgressKeys::GunEquip), 1);
  Tap("UpgradeAmmo");
  EXPECT_EQ(Int("NumberAmmoUpgradeGunS"), 1);
  EXPECT_EQ(DotsShown(upgrades().ammoView), 1);
  // Checked again after the purchase, since neither looking at a special gun nor upgrading it may
  // replace the equipped gun M.
  EXPECT_EQ(Int(ProgressKeys::GunEquip), 1);
}

TEST_F(InventoryTest, AnOwnedPlusGunTakesItsEntry) {
  home.store().SetInt(ProgressKeys::GunHUnlock, 1);
  home.store().SetInt(ProgressKeys::GunHPlusUnlock, 1);
  Open();
  Tap("GunH");
  // Tapping the H entry with both unlocks stored equips ID 10, the plus gun, rather than 9.
  EXPECT_EQ(Int(ProgressKeys::GunEquip), 10);
  EXPECT_EQ(ui().textNameGun->text, "H Plus");
  EXPECT_EQ(ui().textDamage->text, std::to_string(game::GunConfig::HPlus_damageBullet));
  // The loadout's H slot stands for the plus gun: reopening finds it equipped.
  home.Back();
  home.world().StepSeconds(0.5);
  home.Tap("Inventory");
  home.world().StepSeconds(0.5);
  EXPECT_EQ(ui().currentGunIDEquip, 2);
  EXPECT_EQ(ui().currentGunSelect, 2);
}

TEST_F(InventoryTest, FireRateShowsShotsPerSecond) {
  Open();
  struct Case {
    float fireRate;
    const char* shown;
  };
  // The text is one divided by the interval, cut to a whole number: 1 / 0.25 gives 4 and 1 / 0.3
  // gives 3.33, shown as 3. An interval of 0 shows 0 instead of dividing by it.
  for (Case c : {Case{0.25f, "4"}, Case{0.3f, "3"}, Case{0, "0"}}) {
    ui().SetInfoGun(10, c.fireRate, 0);
    EXPECT_EQ(ui().textFireRate->text, c.shown) << c.fireRate;
  }
}

TEST_F(InventoryTest, CharactersAnswerTheirUnlocksAndTheOwnedOneIsEquipped) {
  Open();
  Tap("InventoryTabCharacter");
  ASSERT_EQ(ui().currentCharacterID, 1);
  EXPECT_TRUE(HomeTestBed::Shown(ui().objCharacterEquipped));
  Tap("CharacterSia");
  EXPECT_EQ(home.Notice(), "你需要解锁角色希雅");
  Tap("CharacterGordon");
  EXPECT_EQ(home.Notice(), "你需要解锁角色戈登");
  EXPECT_EQ(ui().currentCharacterID, 1);

  // Written while the inventory is open: the next tap reads the unlock from the store, with no
  // reopening needed.
  home.store().SetInt(ProgressKeys::CharGordonUnlock, 1);
  Tap("CharacterGordon");
  EXPECT_EQ(ui().currentCharacterID, 2);
  // The view and the manager each keep a current character, and they must agree or an upgrade
  // would go to someone other than the one displayed.
  EXPECT_EQ(upgrades().currentCharacterID, 2);
  Tap("EquipCharacter");
  EXPECT_EQ(Int(ProgressKeys::CurrentCharacterEquip), 2);
  EXPECT_TRUE(HomeTestBed::Shown(ui().objCharacterEquipped));
}

TEST_F(InventoryTest, TheFigureCheersThenLoopsItsVictory) {
  Open();
  Tap("InventoryTabCharacter");
  engine::SkeletonGraphic* figure = ui().characters[0].skeletonCharInGame;
  ASSERT_TRUE(figure && figure->state());
  EXPECT_TRUE(HomeTestBed::Shown(&figure->object()));
  // Tap has already stepped 0.4 seconds, so the one-off cheer must last longer than that to be
  // still playing here.
  EXPECT_EQ(figure->state()->GetCurrent(0)->animationName(), "win");
  home.world().StepSeconds(game::UpgradeUIManager::kWinSeconds);
  EXPECT_EQ(figure->state()->GetCurrent(0)->animationName(), ui().animWinIdle);
  EXPECT_TRUE(figure->state()->GetCurrent(0)->loop);
}

TEST_F(InventoryTest, TheItemsTabIsComingSoon) {
  Open();
  Tap("InventoryTabItem");
  EXPECT_EQ(home.Notice(), "即将推出，尽请期待！");
  EXPECT_EQ(ui().currentTabID, 1);
}

TEST_F(InventoryTest, TheInventoryStaysInsideTheSafeAreaOnEveryPhone) {
  for (const testing_support::PhoneScreen& screen : testing_support::Phones()) {
    HomeTestBed bed;
    // Screen size and safe area are set before the scene opens, so the layout is built for this
    // phone. The notch is taken off both sides: a width of 2000 with a notch of 100 leaves 1800,
    // at full height.
    bed.world().runtime().device().SetScreenSize(screen.width, screen.height);
    bed.world().runtime().device().SetSafeArea(
        {screen.notch, 0, screen.width - 2 * screen.notch, static_cast<float>(screen.height)});
    bed.Open();
    bed.Tap("Inventory");
    bed.world().StepSeconds(0.5);
    // Measures all the named parts on the canvas of the first one, so the list must not be empty
    // and its parts must share that canvas. A failed ASSERT leaves only this lambda, not the test.
    auto expect = [&](std::vector<const char*> names, const char* what) {
      std::vector<engine::Object*> parts;
      for (const char* name : names) {
        parts.push_back(bed.Find(name));
        ASSERT_NE(parts.back(), nullptr) << name;
      }
      testing_support::ExpectInsideSafeAreaApart(*engine::ui::RectOf(*parts.front()).canvas(), screen, parts,
                                                 what);
    };
    expect({"InventoryTabGun", "InventoryTabSpecial", "InventoryTabCharacter", "InventoryTabItem", "GunM",
            "GunH", "GunL", "GunDetail", "DamageRow", "GunPlus"},
           "guns");
    bed.Tap("InventoryTabCharacter");
    bed.world().StepSeconds(0.5);
    expect({"CharacterMeii", "CharacterGordon", "CharacterSia", "CharacterDetail", "HPRow", "SkillRow"},
           "characters");
  }
}

// The screen drawn: set SALVO_INVENTORY_SHOT to a folder to keep the pictures.
TEST_F(InventoryTest, TheFigureIsDrawnOverThePanel) {
  engine::RendererSettings s;
  s.assetTree = SALVO_ASSET_TREE;
  s.width = 1920;
  s.height = 1080;
  std::string error;
  auto renderer = engine::Renderer::Create(s, error);
  ASSERT_TRUE(renderer) << error;
  // Matches the renderer's size, so that canvas points converted to screen points below land on
  // the right pixels of the capture.
  home.world().runtime().device().SetScreenSize(1920, 1080);
  Open();
  // Null when the variable is unset; the frames are still rendered and only the saving is skipped.
  const char* out = std::getenv("SALVO_INVENTORY_SHOT");
  renderer->RenderFrame(home.world().runtime());
  if (out) renderer->SaveScreenshot(std::string(out) + "/guns.png", error);
  Tap("InventoryTabCharacter");
  home.world().StepSeconds(1);
  renderer->RenderFrame(home.world().runtime());
  if (out) renderer->SaveScreenshot(std::string(out) + "/characters.png", error);
  engine::Image shot = renderer->Capture();
  // Meii's coat colour shows inside the figure's box.
  engine::ui::RectTransform& box = engine::ui::RectOf(*home.Find("Figure"));
  const engine::ui::RectF r = box.CanvasBounds();
  int coat = 0;
  // Samples the box every 6 canvas units and counts the strongly red points with little green and
  // blue. More than 10 must match, so a few stray pixels do not pass for the figure.
  for (float y = r.min.y; y < r.max.y; y += 6)
    for (float x = r.min.x; x < r.max.x; x += 6) {
      engine::Vec2 p = box.canvas()->CanvasToScreen({x, y});
      engine::Color c = shot.ColorAt(static_cast<int>(p.x), static_cast<int>(p.y));
      coat += c.r > 0.7f && c.g < 0.4f && c.b < 0.45f;
    }
  EXPECT_GT(coat, 10);
  if (!out) return;
  // The order matters: GunH is an entry of the gun tab, and UnlockGun acts on the locked gun
  // selected just before it.
  for (const char* step : {"InventoryTabSpecial", "InventoryTabGun", "GunH", "UnlockGun"}) {
    Tap(step);
    renderer->RenderFrame(home.world().runtime());
    renderer->SaveScreenshot(std::string(out) + "/" + step + ".png", error);
  }
}

}  // namespace
