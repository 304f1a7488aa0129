/*
 * Draws one calendar cell and pays its reward, through GiftPay or by unlocking Gordon in the
 * store. The looks are set first with ResetDay, SetToDay or SetDayReceived, and AddGift marks and
 * pays the cell later. The looks follow stspecial while the payment follows day, so the day-7 cell
 * needs both set in the scene.
 */
#include "game/gifts/DayObj.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/CountText.h"
#include "game/gifts/GiftPay.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"

namespace game {

namespace {
void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}
void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
void SetPicture(engine::ui::Image* image, const engine::ui::Picture& picture) {
  if (image) image->picture = picture;
}
}  // namespace

bool DayObj::GordonOwned() { return CacheGame::store().GetInt(ProgressKeys::CharGordonUnlock) == 1; }

void DayObj::SetBackground(const engine::ui::Picture& picture) { SetPicture(imgBg, picture); }

void DayObj::SetToDay() {
  SetActive(todayEff, true);
  SetActive(tickReceived, false);
  SetBackground(stspecial ? imgBgSp : imgBgOn);
}

// The special cell gets imgBgOff too, and its day-7 pictures and texts stay as they were.
void DayObj::SetDayReceived() {
  SetActive(todayEff, false);
  SetActive(tickReceived, true);
  SetBackground(imgBgOff);
}

void DayObj::ResetDay() {
  SetActive(tickReceived, false);
  if (!stspecial) return SetBackground(imgBgOn);
  SetBackground(imgBgSp);
  ShowDay7Gift();
}

void DayObj::ShowDay7Gift() {
  const bool owned = GordonOwned();
  const engine::ui::Picture& gift = owned ? gembox : giftGordon;
  for (engine::ui::Image* image : {imgGift, imgGiftDemo, imgGift7}) SetPicture(image, gift);
  SetText(textDay7, owned ? std::to_string(gem) : kGordonName);
  SetText(textDay7Gift, owned ? std::to_string(gem) : kGordonName);
  SetText(textDay7Demo, owned ? CountText::Gain(gem) : kGordonName);
}

void DayObj::AddGift() {
  SetDayReceived();
  if (day != 7) {
    if (coin > 0) GiftPay::Coins(coin, log());
    if (gem > 0) GiftPay::Gems(gem, log());
    return;
  }
  // Ownership is read again here, so Gordon obtained after the cell was drawn turns the gift into
  // gems. Unlocking him does not redraw the pictures, so the collecting view goes on showing
  // Gordon.
  if (!GordonOwned()) {
    CacheGame::store().SetInt(ProgressKeys::CharGordonUnlock, 1);
    return;
  }
  GiftPay::Gems(gem, log());
}

}  // namespace game
