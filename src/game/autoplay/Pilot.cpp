#include "game/autoplay/Pilot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/autoplay/PilotAim.h"
#include "game/autoplay/PilotLift.h"
#include "game/autoplay/PilotTraps.h"
#include "game/level/GameScreenManager.h"
#include "game/level/UIGameScreenManager.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {

using engine::Vec2;
constexpr auto FindNamed = PilotThumbs::FindNamed;
constexpr auto Usable = PilotThumbs::Usable;

// ---- how the pilot plays (units, ticks of 1/60 s) ----
// Distance within which the fire stick's automatic aim finds its target.
constexpr float kAutoAimReach = 5.5f;
// How long hand aiming lasts once the automatic aim was seen firing away from the enemy.
constexpr long kManualAimTicks = 90;
// The fight's spacing: farther than this from an enemy it closes in; closer
// than this at its height it backs off.
constexpr float kFightReach = 6.5f;
constexpr float kTooClose = 1.6f;
// A melee kind is backed off from sooner: its blow reaches past its body.
constexpr float kMeleeTooClose = 3.0f;
// An enemy box lower than this, on the floor, runs along it.
constexpr float kLowEnemy = 1.0f;
// An enemy box this large is a boss.
constexpr float kBossSize = 2.5f;
// Chased by a boss while the Go arrow points on, it keeps this far inside the
// view's front edge (where the beast's breath and leap do not reach), within this slack.
constexpr float kChaseEdge = 1.4f;
constexpr float kChaseSlack = 0.35f;
// Farther than this behind that place it stops firing and runs (firing back it only walks).
constexpr float kChaseRunFree = 3.0f;
// A boss whose boxes come this low over the character's feet walks on the
// ground: it is kept at a distance between these two, out of its beam's
// reach, where the gun still reaches it.
constexpr float kGroundBossHeight = 4.0f;
constexpr float kGroundBossNear = 8.5f;
constexpr float kGroundBossFar = 11.0f;
// A boss moving this fast sideways is leaping: the pilot runs under it to the side it left.
constexpr float kLeapSpeed = 3.0f;
// A low beam this close over the feet is jumped just before it fires; a
// steep beam striking this close is run from.
constexpr float kLowBeamHeight = 1.3f;
constexpr float kJumpBeforeFire = 0.2f;
constexpr float kStrikeReach = 3.2f;
// Ground marked for a falling rock is left by this margin.
constexpr float kWarningMargin = 1.4f;
// Where the pit and wall probes look ahead of the feet.
constexpr float kPitProbeAhead = 0.55f;
constexpr float kPitProbeDepth = 2.0f;
constexpr float kWallProbe = 0.9f;
// Headway: less than this in the stuck time counts as stuck.
constexpr float kHeadway = 0.3f;
constexpr long kStuckTicks = 90;
constexpr int kStuckJumps = 3;
constexpr long kBackOffTicks = 45;
// Pauses between presses of the same control.
constexpr long kJumpSpacing = 18;
// The air jump can be had this long after the ground jump.
constexpr long kAirJumpDelay = 13;
constexpr long kHealSpacing = 120;
constexpr long kGrenadeSpacing = 75;
constexpr long kSkillSpacing = 120;
constexpr long kSwitchSpacing = 240;
// The character's heal threshold (share of full health).
constexpr float kHealBelow = 0.4f;
// Pickups this near (and no higher than this above the feet) are fetched
// when no enemy is in view; a chase that takes longer is given up for a while.
constexpr float kPickupReach = 7.0f;
constexpr float kPickupHeight = 2.5f;
constexpr long kPickupChaseTicks = 180;
constexpr long kPickupRestTicks = 300;
// A try room is left once no target has shown for this long.
constexpr long kTrialDoneTicks = 300;
// A held fire stick that shows no shot of the character's for this long is pressed anew.
constexpr long kNoShotTicks = 45;
// A step taken to bring the shots onto a target lasts this long.
constexpr long kAimStepTicks = 12;
// With nothing in view for this long, the pilot goes back to where it saw the last
// enemy, until it is this near to that place.
constexpr long kSearchAfter = 240;
constexpr float kSearchThere = 1.0f;
// Fire is held this long after the last enemy left the screen.
constexpr long kFireAfterSight = 30;
// A dialog is read for this long before a button is touched; then the revive
// choices come one after another while the dialog stays open.
constexpr long kDialogRead = 45;
constexpr long kTryGemsAfter = 180;
constexpr long kDeclineAfter = 300;

int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

bool IsBoss(const PilotEyes::Sight& s) { return s.size.x > kBossSize || s.size.y > kBossSize; }

}  // namespace

Pilot::Pilot(engine::Runtime& runtime, Settings settings)
    : runtime_(runtime), settings_(settings), thumbs_(settings.watchOnly ? ownFingers_ : runtime.input()) {
  if (settings_.campaign) campaign_ = std::make_unique<Campaign>(runtime_, thumbs_, settings_.mode);
}

bool Pilot::finished() const {
  if (campaign_) return campaign_->over();
  const UIGameScreenManager* hud = UIGameScreenManager::current;
  return trialEnded_ || (hud && hud->isResultFinished());
}

void Pilot::BeforeTick() {
  ++tick_;
  if (settings_.watchOnly) ownFingers_.EndTick();
  thumbs_.BeginTick();
  engine::Scene* scene = runtime_.scenes().active();
  GameScreenManager* session = GameScreenManager::current;
  UIGameScreenManager* hud = UIGameScreenManager::current;
  if (!scene || !session || !hud || &session->scene() != scene || &hud->scene() != scene) {
    thumbs_.ReleaseAll();
    scene_ = nullptr;
    if (campaign_) campaign_->Drive(tick_);
    return;
  }
  if (scene != scene_) {
    scene_ = scene;
    inTrial_ = GameContext::isTryRoom;
    ResetLevelState();
  }
  // The try room's door clears the trial and starts the way home.
  if (inTrial_ && !GameContext::isTryRoom) trialEnded_ = true;
  if (trialEnded_) {
    thumbs_.ReleaseAll();
    return;
  }
  if (HandleDialogs(*hud)) {
    if (campaign_) campaign_->Drive(tick_);
    return;
  }
  Fly(*session, *hud);
}

void Pilot::ResetLevelState() {
  thumbs_.ReleaseAll();
  reviveSince_ = -1;
  aim_ = Aim::None;
  airJumpPending_ = false;
  crossing_ = 0;
  progressTick_ = tick_;
  reverseUntil_ = -1;
  groundBoss_ = false;
  searchFor_ = false;
  crates_.Reset();
  fleeUntil_ = -1;
}

// ---- dialogs and frozen moments ----

bool Pilot::HandleDialogs(UIGameScreenManager& hud) {
  const bool reviving = hud.isShowDialogRevive && Shown(hud.dialogRevive);
  const bool frozen = reviving || Shown(hud.objDialogVivctory) || Shown(hud.objDialogDefeat) ||
                      hud.isPauseDialogOpen() || hud.isReadyRunning() || GameContext::playerDie ||
                      GameContext::isMissionComplete || GameContext::isPause;
  if (!reviving) reviveSince_ = -1;
  if (!frozen) return false;
  thumbs_.ReleaseAll();
  aim_ = Aim::None;
  if (reviving) ChooseRevive(hud);
  return true;
}

void Pilot::ChooseRevive(UIGameScreenManager& hud) {
  if (reviveSince_ < 0) {
    reviveSince_ = tick_;
    reviveTaps_ = 0;
  }
  const long open = tick_ - reviveSince_;
  if (open < kDialogRead) return;
  engine::Object& dialog = *hud.dialogRevive;
  // A free revive by video first; gems when the video did not come; else no thanks.
  enum Step { kVideo, kGems, kDecline };
  int step = !settings_.takeRevive  ? kDecline
             : open < kTryGemsAfter ? kVideo
             : open < kDeclineAfter ? kGems
                                    : kDecline;
  static constexpr const char* kButtons[] = {"ReviveVideo", "ReviveGems", "NoThank"};
  while (step < kDecline && !Usable(FindNamed(dialog, kButtons[step]))) ++step;
  if (reviveTaps_ & (1 << step)) return;  // each choice is tried once
  if (engine::Object* button = FindNamed(dialog, kButtons[step]); button && thumbs_.Tap(*button))
    reviveTaps_ |= 1 << step;
}

// ---- playing ----

void Pilot::Fly(GameScreenManager& session, UIGameScreenManager& hud) {
  if (!eyes_.Look(*scene_, session, hud)) {
    thumbs_.ReleaseAll();
    return;
  }
  crates_.Look(eyes_, tick_);
  burrows_.Look(*scene_, eyes_);
  SightFirst();
  if (!eyes_.enemies.empty()) {
    lastEnemySeen_ = tick_;
    lastEnemyX_ = eyes_.enemies.front().centre.x;
    searchFor_ = true;
  } else if (std::abs(lastEnemyX_ - eyes_.player.x) <= kSearchThere) {
    searchFor_ = false;  // back where the last one was, and nothing there: the way on again
  }
  for (const PilotEyes::Sight& e : eyes_.enemies)
    if (IsBoss(e) && e.centre.y - eyes_.player.y < kGroundBossHeight) groundBoss_ = true;
  StepToAim();
  bool pickupWanted = false;
  toPickup_ = DirectionToPickup(pickupWanted);
  int direction = ChooseDirection();
  // Riding an elevator, it waits in the car's middle rather than follow the Go arrow (pickups are still
  // fetched).
  if (toPickup_ == 0) direction = PilotLift::Direction(eyes_, direction);
  direction = PilotTraps::StepOff(eyes_, direction);
  // A pickup that cannot be reached is left after a while (also one it stands
  // at without taking it: a coin resting on a trap). A jump over a trap on the
  // way does not start the count again.
  const bool chasing = eyes_.enemies.empty() && pickupWanted;
  if (!chasing && eyes_.grounded) pickupChaseSince_ = tick_;
  if (chasing && tick_ - pickupChaseSince_ > kPickupChaseTicks)
    ignorePickupsUntil_ = tick_ + kPickupRestTicks;
  bool jump = false;
  DodgeWarnings(direction);
  // Chased, the pilot keeps running ahead: the chase has its own way out of the beast's reach.
  if (!Chased()) jump = DodgeBeams(direction) || jump;
  const bool fleeing = DodgeDives(direction);
  jump = ShouldJump(direction) || jump;
  if (!jump && tick_ - lastJump_ > kJumpSpacing && PilotTraps::JumpOver(eyes_, direction)) {
    jump = true;
    crossing_ = direction;  // held through the jump, so that it clears the trap
  }
  // Last, the shots and bites coming at it: the way it meant to go, unless
  // something meets it there; then the way that keeps it clear.
  const bool prone = aimProne_ && direction == 0 && !jump && !eyes_.enemies.empty();
  if (eyes_.grounded && tick_ - groundJump_ > kJumpSpacing) groundJump_ = -1;
  const bool airJumpReady =
      !eyes_.grounded && groundJump_ >= 0 && !airJumpUsed_ && tick_ - groundJump_ >= kAirJumpDelay;
  const PilotDodge::Move dodge =
      dodge_.Choose(eyes_, {direction, jump ? 0 : -1, prone, -1},
                    !fleeing && thumbs_.isDown(PilotThumbs::kFireFinger), airJumpReady);
  if (dodge.changed) {
    direction = dodge.direction;
    if (dodge.jump && !jump) {
      crossing_ = direction;
      airJumpPending_ = false;
    }
    jump = dodge.jump;
  }
  lastVerticalSpeed_ = eyes_.playerVelocity.y;
  if (jump && session.btnJump && thumbs_.Tap(session.btnJump->object())) {
    lastJump_ = tick_;
    if (eyes_.grounded) {
      groundJump_ = tick_;
      airJumpUsed_ = false;
    } else {
      airJumpUsed_ = true;
    }
  }
  Move(session, direction, dodge.prone);
  if (fleeing)
    HoldFire();
  else
    Fire(session);
  if (!jump && !dodge.prone) UseActions(session);
}

int Pilot::ChooseDirection() const {
  if (tick_ < reverseUntil_) return reverseDirection_;
  if (crossing_ != 0 && !eyes_.grounded) return crossing_;
  const Vec2 me = eyes_.player;
  // A try room's door is open from the start: it is taken once the targets have been tried.
  const bool exitWanted = !inTrial_ || (lastEnemySeen_ > 0 && tick_ - lastEnemySeen_ > kTrialDoneTicks);
  if (eyes_.exitOpen && exitWanted) {
    const float dx = eyes_.exitAt.x - me.x;
    return std::abs(dx) < 0.2f ? 0 : Sign(dx);
  }
  if (!eyes_.enemies.empty() && Chased()) {
    // A chase: keep ahead at the front of the view and fire back.
    const float dx = ChaseGap();
    return std::abs(dx) < kChaseSlack ? 0 : Sign(dx);
  }
  if (groundBoss_)
    for (const PilotEyes::Sight& e : eyes_.enemies)
      if (IsBoss(e)) return aimStep_ != 0 && &e == &eyes_.enemies.front() ? aimStep_ : GroundBossDirection(e);
  if (!eyes_.enemies.empty() && !targetInSight_) {
    // Behind a wall or a ledge from here: on the way the level goes, or else to where it is.
    if (eyes_.goDirection != 0) return eyes_.goDirection;
    const float dx = eyes_.enemies.front().centre.x - me.x;
    return std::abs(dx) < 1 ? 1 : Sign(dx);
  }
  if (!eyes_.enemies.empty()) {
    const PilotEyes::Sight& e = eyes_.enemies.front();
    const float dx = e.centre.x - me.x;
    const float dy = e.centre.y - me.y;
    if (IsBoss(e)) {
      // Stay off the boss' underside, where its rockets fall, but within reach of the gun.
      if (std::abs(dx) < 2.5f) return -Sign(dx == 0 ? 1.0f : dx);
      return std::abs(dx) > kFightReach ? Sign(dx) : 0;
    }
    // Close in to the gun's reach, then stand and fire; step back from an
    // enemy at the character's height that comes so close that it bites or
    // the gun cannot be turned on it.
    if (std::abs(dx) > kFightReach) return Sign(dx);
    // (A melee kind reaches up and down a slope as well: its height is looked at more loosely.)
    const float tooClose = e.melee ? kMeleeTooClose : kTooClose;
    const float sameHeight = e.melee ? 2.5f : 1.5f;
    // A small one running along the floor (a spider) outruns a walk backwards: it is shot and jumped instead.
    const bool runsOnTheFloor = !e.melee && e.size.y < kLowEnemy && dy < kLowEnemy;
    if (std::abs(dx) < tooClose && std::abs(dy) < sameHeight && !runsOnTheFloor)
      return -Sign(dx == 0 ? 1.0f : dx);
    return aimStep_;
  }
  if (crates_.target()) return crates_.Direction(eyes_);
  if (toPickup_ != 0) return toPickup_;
  if (const int shooter = DirectionToUnseenShooter(); shooter != 0) return shooter;
  if (eyes_.goDirection != 0) return eyes_.goDirection;
  // Long with nothing in view and no arrow: the fight is left behind, out of
  // sight (a tank parked beyond the view's edge). Back to where it was last seen.
  if (searchFor_ && tick_ - lastEnemySeen_ > kSearchAfter) return Sign(lastEnemyX_ - me.x);
  return 1;  // levels run to the right
}

void Pilot::SightFirst() {
  // The enemies the gun can reach come first, nearest first as before; a boss always can.
  const Vec2 shoulder = eyes_.player + Vec2{0, PilotAim::kShoulder};
  const Vec2 low = eyes_.player + Vec2{0, PilotAim::kProneGun};
  const auto inSight = [&](const PilotEyes::Sight& e) {
    if (IsBoss(e)) return true;
    const Vec2 top = e.centre + Vec2{0, e.size.y * 0.4f};
    if (eyes_.ClearShot(shoulder, e.centre) || eyes_.ClearShot(shoulder, top)) return true;
    // Lying prone the shots fly level, over the floor.
    return std::abs(e.centre.y - low.y) < e.size.y / 2 && eyes_.ClearShot(low, {e.centre.x, low.y});
  };
  std::stable_partition(eyes_.enemies.begin(), eyes_.enemies.end(), inSight);
  targetInSight_ = !eyes_.enemies.empty() && inSight(eyes_.enemies.front());
}

void Pilot::StepToAim() {
  // A step once taken is kept for a moment: the shots already flying still show the old angle.
  if (tick_ < aimStepUntil_) return;
  aimStep_ = 0;
  aimProne_ = false;
  if (eyes_.enemies.empty() || !targetInSight_) return;
  // A long, low boss (a tank) is fought from the ground bosses' distance; the tall ones have their own
  // answers.
  const PilotEyes::Sight& target = eyes_.enemies.front();
  if (target.size.y > kBossSize) return;
  const PilotAim::Stance stance = IsBoss(target)
                                      ? PilotAim::Choose(eyes_, target, kGroundBossNear, kGroundBossFar)
                                      : PilotAim::Choose(eyes_, target, kTooClose, kFightReach);
  aimStep_ = stance.step;
  aimProne_ = stance.prone;
  if (aimStep_ != 0) aimStepUntil_ = tick_ + kAimStepTicks;
}

int Pilot::DirectionToUnseenShooter() const {
  // Shots flying in level from beyond the view's edge: whoever fires them stands
  // out of sight that way, and the section waits for it. Falling shots (bombs) tell nothing.
  for (const PilotEyes::Sight& shot : eyes_.shots)
    if (std::abs(shot.velocity.x) > 1.0f && std::abs(shot.velocity.y) < std::abs(shot.velocity.x))
      return shot.velocity.x > 0 ? -1 : 1;
  return 0;
}

bool Pilot::Chased() const {
  if (eyes_.goDirection <= 0) return false;
  // Only a beast as tall as the character's jump chases (a tank is long, not tall).
  for (const PilotEyes::Sight& e : eyes_.enemies)
    if (e.size.y > kBossSize && e.centre.x < eyes_.player.x) return true;
  return false;
}

float Pilot::ChaseGap() const { return eyes_.view.max.x - kChaseEdge - eyes_.player.x; }
int Pilot::GroundBossDirection(const PilotEyes::Sight& boss) const {
  const float dx = boss.centre.x - eyes_.player.x;
  const int towards = Sign(dx == 0 ? 1.0f : dx);
  // A leap coming this way: run under it to the side it left.
  if (std::abs(boss.velocity.x) > kLeapSpeed && Sign(boss.velocity.x) == -towards) return towards;
  if (std::abs(dx) < kGroundBossNear) {
    // Backed against a wall, the way out is past the boss.
    return eyes_.WallAhead(-towards, 1.2f) ? towards : -towards;
  }
  return std::abs(dx) > kGroundBossFar ? towards : 0;
}

bool Pilot::DodgeBeams(int& direction) {
  const Vec2 feet = eyes_.player;
  for (const PilotEyes::Beam& beam : eyes_.beams) {
    const float lo = std::min(beam.from.x, beam.to.x), hi = std::max(beam.from.x, beam.to.x);
    if (std::abs(beam.direction.y) < 0.35f) {
      // Along the floor: in the air when it fires, and over it while it burns.
      if (feet.x < lo - 0.5f || feet.x > hi + 0.5f) continue;
      const float t = std::abs(beam.direction.x) > 1e-3f ? (feet.x - beam.from.x) / beam.direction.x : 0.0f;
      const float height = beam.from.y + beam.direction.y * t - feet.y;
      if (height > kLowBeamHeight) continue;
      if (beam.firing || beam.warmUpLeft < kJumpBeforeFire) return eyes_.grounded;
      continue;
    }
    // From above: away from where it strikes, and away from the side it sweeps to.
    const float away = feet.x - beam.to.x;
    if (std::abs(away) > kStrikeReach) continue;
    direction = Sign(away == 0 ? feet.x - beam.from.x : away);
    if (direction == 0) direction = 1;
    return false;
  }
  return false;
}

void Pilot::DodgeWarnings(int& direction) const {
  // The marked stretches of floor, each widened by the margin: standing in
  // one, go to the nearest edge that lies in none of them.
  const float x = eyes_.player.x;
  const auto inside = [this](float at) {
    for (const PilotEyes::Sight& mark : eyes_.warnings)
      if (std::abs(at - mark.centre.x) < mark.size.x / 2 + kWarningMargin) return true;
    return false;
  };
  if (!inside(x)) return;
  float best = 0;
  bool found = false;
  for (const PilotEyes::Sight& mark : eyes_.warnings) {
    const float reach = mark.size.x / 2 + kWarningMargin + 0.1f;
    for (float edge : {mark.centre.x - reach, mark.centre.x + reach}) {
      if (inside(edge) || !eyes_.InView({edge, eyes_.player.y + 1})) continue;
      if (!found || std::abs(edge - x) < std::abs(best - x)) best = edge;
      found = true;
    }
  }
  if (found) direction = Sign(best - x);
}

int Pilot::DirectionToPickup(bool& wanted) const {
  if (tick_ < ignorePickupsUntil_) return 0;
  for (const PilotEyes::Sight& item : eyes_.pickups) {
    const Vec2 d = item.centre - eyes_.player;
    if (std::abs(d.x) > kPickupReach) break;  // nearest first: the rest are farther
    // Within a jump's height, and not hanging over a pit.
    float surface = 0;
    if (d.y < -1.0f || d.y > kPickupHeight ||
        !eyes_.GroundAt(item.centre.x, item.centre.y + 0.5f, 4.0f, surface))
      continue;
    wanted = true;
    return std::abs(d.x) < 0.3f ? 0 : Sign(d.x);
  }
  return 0;
}

bool Pilot::ShouldJump(int direction) {
  if (!eyes_.grounded) {
    // The air jump at the top of the first, for the most height and reach.
    if (airJumpPending_ && lastVerticalSpeed_ > 0 && eyes_.playerVelocity.y <= 0) {
      airJumpPending_ = false;
      return true;
    }
    return false;
  }
  if (tick_ - lastJump_ > kJumpSpacing) {
    crossing_ = 0;
    airJumpPending_ = false;
  }
  if (direction == 0 || tick_ - lastJump_ <= kJumpSpacing) {
    progressTick_ = tick_;
    progressX_ = eyes_.player.x;
    return false;
  }
  const Vec2 me = eyes_.player;
  float surface = 0;
  const bool pit = !eyes_.GroundAt(me.x + direction * kPitProbeAhead, me.y + 0.5f, kPitProbeDepth, surface);
  bool jump = pit || eyes_.WallAhead(direction, kWallProbe);
  if (std::abs(me.x - progressX_) > kHeadway) {
    progressX_ = me.x;
    progressTick_ = tick_;
    stuckJumps_ = 0;
  } else if (tick_ - progressTick_ > kStuckTicks) {
    // Held back on open ground: jump; after a few jumps that did not help, back off first.
    jump = true;
    progressTick_ = tick_;
    if (++stuckJumps_ >= kStuckJumps) {
      stuckJumps_ = 0;
      reverseDirection_ = -direction;
      reverseUntil_ = tick_ + kBackOffTicks;
    }
  }
  if (jump) {
    crossing_ = direction;
    airJumpPending_ = true;
  }
  return jump;
}

void Pilot::Move(GameScreenManager& session, int direction, bool prone) {
  engine::ui::Joystick* stick = nullptr;
  if (session.joystickMove && Shown(&session.joystickMove->object()))
    stick = session.joystickMove;
  else if (session.joystickMove2 && Shown(&session.joystickMove2->object()))
    stick = session.joystickMove2;
  if (stick && prone) {
    thumbs_.Hold(PilotThumbs::kMoveFinger, *stick, {0, -1});  // straight down: lie prone
    return;
  }
  if (!stick || direction == 0) {
    thumbs_.Release(PilotThumbs::kMoveFinger);
    return;
  }
  thumbs_.Hold(PilotThumbs::kMoveFinger, *stick, {static_cast<float>(direction), 0});
}

void Pilot::Fire(GameScreenManager& session) {
  if (!session.joystickFire) return;
  // With no enemy about, a crate within reach is broken.
  const PilotEyes::Sight* crate = eyes_.enemies.empty() ? crates_.target() : nullptr;
  if (crate) lastEnemySeen_ = tick_;
  if (eyes_.enemies.empty() && !crate) {
    if (tick_ - lastEnemySeen_ > kFireAfterSight) {
      thumbs_.Release(PilotThumbs::kFireFinger);
      aim_ = Aim::None;
    }
    return;
  }
  // Chased and far behind the front of the view: run first (firing back it would only walk).
  if (Chased() && ChaseGap() > kChaseRunFree) {
    thumbs_.Release(PilotThumbs::kFireFinger);
    aim_ = Aim::None;
    return;
  }
  // A held stick that stopped firing (a skill ended the burst) is pressed anew, as a thumb would.
  if (aim_ == Aim::None || eyes_.ownShotsInView) lastOwnShot_ = tick_;
  if (tick_ - lastOwnShot_ > kNoShotTicks) {
    thumbs_.Release(PilotThumbs::kFireFinger);
    aim_ = Aim::None;
    return;
  }
  const PilotEyes::Sight& target = crate ? *crate : eyes_.enemies.front();
  const Vec2 toTarget = crate ? crates_.AimFrom(eyes_) : target.centre - (eyes_.player + Vec2{0, 1.0f});
  const float distance = toTarget.Length();
  // The automatic aim fires the way the character faces while it has no
  // target of its own: facing away from the enemy, the pilot aims by hand for a while.
  const bool facingTarget = (toTarget.x < 0) == eyes_.facingLeft || std::abs(toTarget.x) < 0.3f;
  if (aim_ == Aim::Auto && !facingTarget) manualUntil_ = tick_ + kManualAimTicks;
  const Aim want =
      distance <= kAutoAimReach && !IsBoss(target) && tick_ >= manualUntil_ ? Aim::Auto : Aim::Manual;
  if (aim_ != Aim::None && want != aim_) {
    // A new way of aiming starts with a new touch.
    thumbs_.Release(PilotThumbs::kFireFinger);
    aim_ = Aim::None;
    return;
  }
  Vec2 push{0, 0};
  if (want == Aim::Manual) {
    // Pushed to the edge first, which turns the stick to hand aiming, then along the line.
    push = aim_ == Aim::Manual && distance > 0 ? toTarget * (1.0f / distance)
                                               : Vec2{toTarget.x < 0 ? -1.0f : 1.0f, 0};
  }
  if (thumbs_.Hold(PilotThumbs::kFireFinger, *session.joystickFire, push)) aim_ = want;
}

void Pilot::UseActions(GameScreenManager& session) {
  const auto object = [](auto* control) -> engine::Object* { return control ? &control->object() : nullptr; };
  if (eyes_.healthShare < kHealBelow && session.numberHP > 0 &&
      TapWhenReady(object(session.imgBtnHealing), lastHeal_, kHealSpacing))
    return;
  int near = 0;
  bool boss = false;
  for (const PilotEyes::Sight& e : eyes_.enemies) {
    if ((e.centre - eyes_.player).Length() < 7.0f) ++near;
    boss = boss || IsBoss(e);
  }
  if (session.numberBomb > 0 && !GameContext::isCooldownBomb && (near >= 2 || boss) &&
      TapWhenReady(object(session.imgBtnBomb), lastGrenade_, kGrenadeSpacing))
    return;
  if (!GameContext::isCooldownSkill2 && (eyes_.enemies.size() >= 3 || boss) &&
      TapWhenReady(object(session.imgBtnSkill), lastSkill_, kSkillSpacing))
    return;
  if (session.arrGuns.size() > 1 && session.currentGun == GameScreenManager::Guns::Gun_M &&
      !eyes_.enemies.empty())
    TapWhenReady(object(session.imgBtnChangeGun), lastSwitch_, kSwitchSpacing);
}

bool Pilot::TapWhenReady(engine::Object* control, long& lastTick, long spacing) {
  if (!Usable(control) || tick_ - lastTick < spacing) return false;
  if (!thumbs_.Tap(*control)) return false;
  lastTick = tick_;
  return true;
}

}  // namespace game
