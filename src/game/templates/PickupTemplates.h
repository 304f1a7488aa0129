#pragma once
// The templates of the pickups: the coins "Coin", "CoinLeft" and "CoinRight"
// (pool "Coin"), the health pack "ItemHealth", the ammunition crates
// "ItemBulletC", "ItemBulletS", "ItemBulletL", "ItemBulletF", "ItemBulletH",
// the power-up drone "DroneItem" and the support crate "ItemSupport".

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

void RegisterPickupTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
