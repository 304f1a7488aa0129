// Every melee and flying kind a map's spawner can send, against a real
// character from its template on a small level: it finds the character and
// its attack takes the character's health, the character's own gun hurts it,
// killed it pays its coins and goes back to "EnemyPool", and the instance the
// pool hands out next starts afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/BatEnemy.h"
#include "game/enemies/BersekerEnemy.h"
#include "game/enemies/BladeEnemy.h"
#include "game/enemies/BoomFlyBoomer.h"
#include "game/enemies/CharacterLevel.h"
#include "game/enemies/Death.h"
#include "game/enemies/EnemyFlyGeneral.h"
#include "game/enemies/EnemyGeneral.h"
#include "game/enemies/FeralGirl.h"
#include "game/enemies/FlyBoomer.h"
#include "game/enemies/FlyFrameGeneral.h"
#include "game/enemies/FlyShooterRocket.h"
#include "game/level/SpawEnemy.h"
#include "game/pickups/ItemCoin.h"
#include "game/player/AutoFire.h"

namespace {

using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;

struct KindCase {
  const char* name;  ///< its template in "EnemyPool"
  Kind kind;
  engine::Vec2 at;  ///< where its spawner stands
  bool fromLeft;    ///< the spawner's side
  int coins;        ///< what its death pays when the coin draw succeeds
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

const KindCase kKinds[] = {
    {"BladeEnemy", Kind::BladeEnemy, {3, 0}, false, 1},
    {"BladeEnemyHard", Kind::BladeEnemyHard, {3, 0}, false, 1},
    {"Berseker", Kind::Berseker, {3, 0}, false, 2},
    {"FeralGirl", Kind::FeralGirl, {1, 0}, false, 1},
    {"Death", Kind::Death, {4, 0}, false, 0},  // the reaper pays nothing
    {"FlyWorm", Kind::FlyWorm, {-9, 4}, true, 1},
    {"WormFlyFollow", Kind::WormFlyFollow, {4, 3}, false, 1},
    {"DroneOne", Kind::DroneOne, {2, 5}, false, 1},
    {"FlyShooterRocket", Kind::FlyShooterRocket, {6, 5}, false, 1},
    {"FlyBomber", Kind::FlyBomber, {3, 5}, false, 1},
};

/// Health and life, read alike from the three enemy bases and the reaper.
struct Vitals {
  float health = 0, full = 0;
  bool dead = false;
};

template <class Base>
bool ReadBase(engine::Object& o, Vitals& v) {
  auto* e = o.GetComponent<Base>();
  if (e) v = {e->healthEnemy, e->healthEnemyStart, e->die};
  return e != nullptr;
}

Vitals Read(engine::Object& o) {
  Vitals v;
  if (ReadBase<game::EnemyGeneral>(o, v) || ReadBase<game::EnemyFlyGeneral>(o, v) ||
      ReadBase<game::FlyFrameGeneral>(o, v))
    return v;
  if (auto* d = o.GetComponent<game::Death>()) v = {d->health, d->startHealth, d->isDie};
  return v;
}

/// Makes the coin draw of the kinds that have one certain, so that a death
/// shows what it pays.
void CertainCoins(engine::Object& o) {
  if (auto* e = o.GetComponent<game::EnemyGeneral>()) e->nbPercent = 100;
  if (auto* e = o.GetComponent<game::EnemyFlyGeneral>()) e->nbPercent = 100;
  if (auto* e = o.GetComponent<game::FlyFrameGeneral>()) e->nbPercent = 100;
}

/// What a fresh life must not carry over from the last one ("" when nothing).
std::string Leftovers(engine::Object& o) {
  std::string out;
  auto note = [&out](bool leftover, const char* what) {
    if (leftover) out += std::string(out.empty() ? "" : ", ") + what;
  };
  if (auto* actions = game::ActionAnimation::Of(o)) note(actions->Attacking(), "its attack wind-up");
  if (auto* b = o.GetComponent<game::BladeEnemy>())
    note(b->sttshot || b->sttdistance || b->boxAttack->enabled(), "the blade's slash");
  if (auto* b = o.GetComponent<game::BersekerEnemy>())
    note(b->stReturn || b->runAngry || b->damageObj->activeSelf(), "the berserker's rage");
  if (auto* f = o.GetComponent<game::FeralGirl>())
    note(!f->stIdle || f->sttshot || f->box->enabled(), "the feral girl awake");
  if (auto* d = o.GetComponent<game::Death>())
    note(d->isAttacking || d->boxDamage->activeSelf(), "the reaper's blow");
  if (auto* b = o.GetComponent<game::BatEnemy>()) note(b->stAttack || b->checkPlayer, "the bat's swoop");
  if (auto* s = o.GetComponent<game::FlyShooterRocket>()) note(s->start, "the gunship's firing");
  if (auto* c = o.GetComponent<game::FlyBoomer>())
    note(c->boom->GetComponent<game::BoomFlyBoomer>()->dropped() || c->boom->parent() != c->posBoom,
         "the carrier's bomb away");
  return out;
}

class KindAgainstCharacter : public ::testing::TestWithParam<KindCase> {
 protected:
  testing_support::CharacterLevel level;
  testing_support::PlayerTestBed& bed = level.bed;

  /// One enemy of the row's kind, sent by a real spawner standing at its place.
  engine::Object& Send() {
    const KindCase& c = GetParam();
    engine::Object& at = bed.scene().CreateObject("Spawner");
    at.transform().SetPosition(c.at);
    auto& spawner = at.AddComponent<game::SpawEnemy>();
    spawner.isLeft = c.fromLeft;
    std::vector<engine::Object*> before = Enemies();
    spawner.SpawnEnemy(c.kind, 1, true);
    for (engine::Object* o : Enemies())
      if (std::find(before.begin(), before.end(), o) == before.end()) return *o;
    ADD_FAILURE() << "nothing was sent";
    return *bed.player;
  }
  /// Sends the row's kind until the pool hands out `instance` again; the
  /// others it hands out first go straight back unused.
  engine::Object& SendAgain(engine::Object& instance) {
    for (int i = 0; i < 8; ++i) {
      engine::Object& sent = Send();
      if (&sent == &instance) return sent;
      bed.scene().pools().Despawn("EnemyPool", sent);
    }
    ADD_FAILURE() << "the pool never handed the killed instance out again";
    return instance;
  }
  /// The roots of every live enemy on the level.
  std::vector<engine::Object*> Enemies() {
    std::vector<engine::Object*> out;
    auto add = [&out](const auto& found) {
      for (auto* e : found) out.push_back(&e->object());
    };
    add(bed.scene().FindObjectsOfType<game::EnemyGeneral>());
    add(bed.scene().FindObjectsOfType<game::EnemyFlyGeneral>());
    add(bed.scene().FindObjectsOfType<game::FlyFrameGeneral>());
    add(bed.scene().FindObjectsOfType<game::Death>());
    return out;
  }
  int Waiting() { return bed.scene().pools().CountAvailable("EnemyPool", GetParam().name); }
  int Coins() { return static_cast<int>(bed.scene().FindObjectsOfType<game::ItemCoin>().size()); }
  bool AimsAt(engine::Object& enemy) {
    engine::Object* target = bed.player->GetComponent<game::AutoFire>()->targetAttack.get();
    for (engine::Object* o = target; o; o = o->parent())
      if (o == &enemy) return true;
    return false;
  }
};

TEST_P(KindAgainstCharacter, FindsAttacksIsShotDiesPaysAndComesBackAfresh) {
  const KindCase& c = GetParam();
  game::HealPlayerManager& character = bed.health();
  const float characterFull = character.healPlayer;
  ASSERT_GT(characterFull, 0);
  engine::Object& enemy = Send();
  bed.world().Step();
  const Vitals fresh = Read(enemy);
  ASSERT_GT(fresh.full, 0);
  EXPECT_FLOAT_EQ(fresh.health, fresh.full);

  // The character's own gun, aimed by its own target finder, hurts it.
  bed.controller().OnJoystickFireTouchStart();
  ASSERT_TRUE(bed.world().StepUntil([&] { return Read(enemy).health < fresh.full; }, 600))
      << "the character's shots never hurt it";
  bed.controller().OnJoystickFireTouchUp();
  EXPECT_FALSE(Read(enemy).dead);
  if (auto* b = enemy.GetComponent<game::BersekerEnemy>()) {
    EXPECT_TRUE(b->stReturn) << "a shot enrages it";
  }

  // It finds the character and its attack lands.
  ASSERT_TRUE(bed.world().StepUntil([&] { return character.healPlayer < characterFull; }, 1200))
      << "its attack never reached the character";

  // Killed, it pays and goes back to its pool; the aim lets it go.
  CertainCoins(enemy);
  const int coinsBefore = Coins();
  const int waitingBefore = Waiting();
  int paid = 0;
  enemy.SendMessage("TakeDamage", 100000);
  EXPECT_TRUE(Read(enemy).dead);
  ASSERT_TRUE(bed.world().StepUntil(
      [&] {
        paid = std::max(paid, Coins() - coinsBefore);
        return !enemy.activeSelf();
      },
      600))
      << "it never left the level";
  EXPECT_EQ(paid, c.coins);
  EXPECT_EQ(Waiting(), waitingBefore + 1) << "not back in its pool";
  EXPECT_FALSE(AimsAt(enemy));

  // The next one sent is the same instance, as fresh as the first.
  engine::Object& again = SendAgain(enemy);
  const Vitals reborn = Read(again);
  EXPECT_FALSE(reborn.dead);
  EXPECT_FLOAT_EQ(reborn.full, fresh.full);
  EXPECT_FLOAT_EQ(reborn.health, fresh.full);
  EXPECT_EQ(Leftovers(again), "");
  EXPECT_FALSE(AimsAt(again));
}

INSTANTIATE_TEST_SUITE_P(SpawnerKinds, KindAgainstCharacter, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// The feral girl sleeps through the character's gunfire at a distance and
// wakes only once the character walks into her wake-up volume.
TEST(FeralGirlAgainstCharacter, SleepsUntilTheCharacterComesNearThenWakesAndHunts) {
  testing_support::CharacterLevel level;
  testing_support::PlayerTestBed& bed = level.bed;
  engine::Object& at = bed.scene().CreateObject("Spawner");
  at.transform().SetPosition({5.5f, 0});  // her volume reaches to x 1, the character stands at -3
  at.AddComponent<game::SpawEnemy>().SpawnEnemy(Kind::FeralGirl, 1, true);
  auto& feral = *bed.scene().FindObjectOfType<game::FeralGirl>();

  bed.controller().OnJoystickFireTouchStart();
  bed.world().StepSeconds(2);
  bed.controller().OnJoystickFireTouchUp();
  EXPECT_TRUE(feral.stIdle);
  EXPECT_FALSE(feral.targetEnemy->activeSelf());
  EXPECT_FLOAT_EQ(feral.healthEnemy, feral.healthEnemyStart) << "shot while asleep";

  ASSERT_TRUE(bed.world().StepUntil(
      [&] {
        bed.controller().MoveInDirection(1);
        return !feral.stIdle;
      },
      240))
      << "walking up to her never woke her";
  EXPECT_GT(bed.position().x, 0.5f) << "woken before the character came near";
  EXPECT_TRUE(feral.targetEnemy->activeSelf());
  const float full = bed.health().healPlayer;
  bed.controller().OnJoystickMoveEnd();  // and waits for her
  ASSERT_TRUE(bed.world().StepUntil([&] { return bed.health().healPlayer < full; }, 600))
      << "she never clawed the character";
}

}  // namespace
