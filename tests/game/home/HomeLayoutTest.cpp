// The home screen's layout on the phones it is made for: from 16:9 to 21:9,
// with and without a notch, the home view's buttons and counters, and the
// loadout's parts, lie inside the safe part of the screen and none covers
// another.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/home/HomeTestBed.h"
#include "game/home/LevelManager.h"
#include "harness/SafeLayout.h"

namespace {

using testing_support::HomeTestBed;

// The list must not be empty, and its first part supplies the canvas all are measured on. The null
// check is fatal but leaves only this helper, so the calling test goes on with its next group.
void Expect(const testing_support::PhoneScreen& screen, const std::vector<engine::Object*>& parts,
            const char* what) {
  for (engine::Object* o : parts) {
    ASSERT_NE(o, nullptr) << what;
    EXPECT_TRUE(HomeTestBed::Shown(o)) << o->name() << " " << what;
  }
  testing_support::ExpectInsideSafeAreaApart(*engine::ui::RectOf(*parts.front()).canvas(), screen, parts,
                                             what);
}

TEST(HomeLayoutTest, TheHomeViewAndTheLoadoutStayInsideTheSafeAreaWithoutCoveringEachOther) {
  for (const testing_support::PhoneScreen& screen : testing_support::Phones()) {
    HomeTestBed bed;
    // Screen and safe area are set before the home screen opens. The notch is taken off both
    // sides: a width of 2400 with a notch of 100 leaves 2200, starting at 100.
    bed.world().runtime().device().SetScreenSize(screen.width, screen.height);
    bed.world().runtime().device().SetSafeArea(
        {screen.notch, 0, screen.width - 2 * screen.notch, static_cast<float>(screen.height)});
    bed.Open();
    bed.world().Step(40);
    std::vector<engine::Object*> view{&bed.home().levelManager[0]->imgMap->object()};
    // A name that is not found goes into the list as it comes back, and Expect reports a null.
    for (const char* name : {"Settings", "Coins", "Gems", "PagePrevious", "PageNext", "Normal", "Hard",
                             "Hell", "Shop", "Inventory", "Missions", "Wheel", "TryRoom", "Play"})
      view.push_back(bed.Find(name));
    Expect(screen, view, "home view");

    bed.home().ShowPanelLoadout();
    bed.world().Step(40);
    // Fatal, because the parts are looked up through this panel further down.
    engine::Object* panel = bed.loadout().loadout->FindDeep("Panel");
    ASSERT_NE(panel, nullptr);
    Expect(screen, {panel, bed.home().btnBack, bed.home().objTitle, bed.Find("Coins"), bed.Find("Gems")},
           "loadout");
    // The parts get a check of their own, since they lie on the panel and would count as covering
    // it. Searching from the panel also finds its own "Play" rather than the home view's button of
    // that name.
    std::vector<engine::Object*> inside;
    for (const char* name : {"Level", "CharacterName", "Primary", "ChangeGun", "SpecialS", "SpecialF",
                             "SpecialC", "Potions", "Grenades", "Play"})
      inside.push_back(panel->FindDeep(name));
    Expect(screen, inside, "loadout parts");
  }
}

}  // namespace
