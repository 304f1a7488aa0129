#pragma once
// Builds the inventory's scene objects inside the home screen's safe area:
// the four tabs, the gun lists, the selected gun with its statistics and its
// upgrade rows (or how it unlocks), the early-unlock dialog, the characters
// with the selected one's figure and upgrade rows, and the items' notice. It
// hands the upgrade rows to UpgradeManager, the badges to WarningManager and
// answers the home screen's opening, closing and back through
// UpgradeUIManager, which it adds to `director`.
//
// Controls a scripted player finds by name: "InventoryTabGun",
// "InventoryTabSpecial", "InventoryTabCharacter", "InventoryTabItem"; the gun
// entries "GunM", "GunH", "GunL" (primary tab) and "GunS", "GunF", "GunC"
// (special tab); "UpgradeDamage", "UpgradeAmmo", "GunPlus", "UnlockGun" and
// the dialog's "UnlockOk" / "UnlockCancel"; "CharacterMeii",
// "CharacterGordon", "CharacterSia", "UpgradeHP", "UpgradeSkill",
// "EquipCharacter".

namespace engine {
class Object;
}

namespace game {

class HomeScreenManager;
class UpgradeManager;
class UpgradeUIManager;
class WarningManager;

class InventoryPanel {
 public:
  /// The inventory panel under `safe` (hidden; the home screen opens it).
  static engine::Object& Build(engine::Object& safe, engine::Object& director, HomeScreenManager& home,
                               UpgradeManager& upgrades, WarningManager& badges);
};

}  // namespace game
