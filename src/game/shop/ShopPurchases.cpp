// The goods the shop sells for gems, and the gem shard paid by a rewarded
// video. Every purchase pays through MinusGem, so the gems and what they buy
// are stored together.
#include "engine/store/Store.h"
#include "game/home/PopupManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/services/FirebaseLogger.h"
#include "game/services/corehub/GameEntry.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopUIManager.h"

namespace game {

// Item n stands at position n - 1, so item 3 is the F gun. PlusFlag's cases follow the same order:
// moving a row alone would sell one gun and set the flag of another.
const ShopManager::PlusGun ShopManager::kPlusGuns[5] = {
    {10, 9, 300, ProgressKeys::GunHPlusUnlock, "H", true},
    {3, 2, 500, ProgressKeys::GunSPlusUnlock, "S", false},
    {5, 4, 700, ProgressKeys::GunFPlusUnlock, "F", true},
    {8, 7, 1000, ProgressKeys::GunLPlusUnlock, "L", true},
    {11, 6, 1000, ProgressKeys::GunCPlusUnlock, "C", true},
};

namespace {

// The process-wide flag of the plus gun of item 1 to 5.
bool* PlusFlag(int itemID) {
  switch (itemID) {
    case 1:
      return &GameContext::isUnlockGunHPlus;
    case 2:
      return &GameContext::isUnlockGunSPlus;
    case 3:
      return &GameContext::isUnlockGunFPlus;
    case 4:
      return &GameContext::isUnlockGunLPlus;
    case 5:
      return &GameContext::isUnlockGunCPlus;
    default:
      return nullptr;
  }
}

}  // namespace

const ShopManager::PlusGun* ShopManager::PlusGunOfItem(int itemID) {
  return itemID >= 1 && itemID <= 5 ? &kPlusGuns[itemID - 1] : nullptr;
}

// Reads the process-wide flag, not the store, so PurchaseGunPlus has to write both. An item
// outside 1 to 5 counts as not owned.
bool ShopManager::IsPlusGunOwned(int itemID) {
  const bool* flag = PlusFlag(itemID);
  return flag && *flag;
}

// ---- plus guns ----

void ShopManager::PurchaseGunHPlus() { PurchaseGunPlus(1); }
void ShopManager::PurchaseGunSPlus() { PurchaseGunPlus(2); }
void ShopManager::PurchaseGunFPlus() { PurchaseGunPlus(3); }
void ShopManager::PurchaseGunLPlus() { PurchaseGunPlus(4); }
void ShopManager::PurchaseGunCPlus() { PurchaseGunPlus(5); }

// Sells item 1 to 5 once: a key that already holds 1 brings a notice and takes no gems. The popup,
// the shop's label and the unlock notice follow only a payment that succeeded.
void ShopManager::PurchaseGunPlus(int itemID) {
  const PlusGun* gun = PlusGunOfItem(itemID);
  if (!gun || !CacheGame::bound()) return;
  const std::string letter = gun->letter;
  if (CacheGame::store().GetInt(gun->key) == 1) {
    Notice("武器" + letter + "加强版解锁");
    return;
  }
  // The lambda refers to locals of this call, so MinusGem has to run it before returning. PlusFlag
  // can't give null here, because PlusGunOfItem has already limited itemID to 1 to 5.
  const bool paid = MinusGem(gun->gems, [&] {
    CacheGame::store().SetInt(gun->key, 1);
    *PlusFlag(itemID) = true;
    CacheGame::SetStateUnlockGun(gun->baseGunID);
  });
  if (!paid) return;
  if (PopupManager::current) PopupManager::current->ShowPopupGun(gun->plusGunID);
  if (ShopUIManager::current) ShopUIManager::current->SetTextPriceUnlocked();
  if (gun->unlockNotice) Notice("武器" + letter + "解锁");
}

// ---- characters ----

void ShopManager::PurchaseCharacterGordon() {
  FirebaseLogger::LogEventShop("Character", "BuyGordon");
  const bool paid =
      MinusGem(kPriceGordon, [] { CacheGame::store().SetInt(ProgressKeys::CharGordonUnlock, 1); });
  if (!paid) return;
  FirebaseLogger::LogEventShopBuySuccess("CharacterGordon");
  Notice("购买成功，角色戈登解锁");
  if (PopupManager::current) PopupManager::current->ShowPopupCharacter(2);
  if (refreshInventoryCharacters) refreshInventoryCharacters();
  // Finds the key stored by the payment above, so it shows the unlocked label, leaves the buy
  // button without a listener and turns on the owned mark.
  if (ShopUIManager::current) ShopUIManager::current->SetPriceBtnCharacter(2);
}

// Takes no gems and writes no key: the tap is logged and answered with the coming-soon notice.
void ShopManager::PurchaseCharacterSia() {
  FirebaseLogger::LogEventShop("Character", "BuySia");
  ComingSoon();
}

void ShopManager::ComingSoon() { Notice(kComingSoon); }

// ---- coins and consumables ----

void ShopManager::BuyCoinPack(const Good& good, int coins) {
  // The coins are added from within the payment, not after it. The attempt is logged either way,
  // the success only when paid.
  const bool paid = MinusGem(good.gems, [this, coins] { AddCoin(coins); });
  FirebaseLogger::LogEventShop("Coin", good.name);
  if (paid) FirebaseLogger::LogEventShopBuySuccess(good.name);
}

void ShopManager::PurchasePieceOfCoins() { BuyCoinPack(kPieceOfCoins, kCoinsPiece); }
void ShopManager::PurchaseFistfulOfCoins() { BuyCoinPack(kFistfulOfCoins, kCoinsFistful); }
void ShopManager::PurchasePileOfCoins() { BuyCoinPack(kPileOfCoins, kCoinsPile); }
void ShopManager::PurchaseBagOfCoins() { BuyCoinPack(kBagOfCoins, kCoinsBag); }

void ShopManager::BuyConsumable(const Good& good, const char* key, int number, const std::string& notice) {
  const bool paid = MinusGem(good.gems, [&] {
    engine::Store& store = CacheGame::store();
    store.SetInt(key, store.GetInt(key) + number);
  });
  if (paid) Notice(notice);
  FirebaseLogger::LogEventShop("Item", good.name);
  if (paid) FirebaseLogger::LogEventShopBuySuccess(good.name);
}

void ShopManager::PurchaseHpPotionsEffiency() {
  // The +3 in the notice is plain text, not taken from kPotionsInPack, so a new pack size needs
  // both changed.
  BuyConsumable(kHpPotions, ProgressKeys::TotalHP, kPotionsInPack, "购买成功，生命值+3");
}

void ShopManager::PurchaseGrenadeBag() {
  BuyConsumable(kGrenadeBag, ProgressKeys::TotalGrenade, kGrenadesInBag, "购买成功，手榴弹+3");
}

// ---- the gem shard ----

void ShopManager::PurchaseGemShards() {
  // Only asks for the video; the gems come later through OnRewardedVideo, which knows this request
  // by its tag.
  Corehub::GameEntry::Ad().ShowRewardedVideoAd(kGemShardTag);
  FirebaseLogger::LogEventShop("Gem", "PurchaseGemShard");
}

void ShopManager::OnRewardedVideo(const std::string& tag, bool success) {
  if (tag != kGemShardTag) return;
  if (!success) {
    Notice(kVideoNotWatched);
    return;
  }
  AddGem(kGemsForShard);
  FirebaseLogger::LogEventShopBuySuccess("GemShard");
}

}  // namespace game
