#pragma once
// The live gun statistics the shooting and bullet code read: fire rate, bullet
// speed, bullet damage and magazine capacity per gun, by gun letter. Filled from
// the gun and ammunition records at each data load, raised by upgrades.

namespace game {

class GunConfig {
 public:
  static inline float M_fireRate = 0.2f, M_speedBullet = 3;
  static inline int M_damageBullet = 2;
  static inline float S_fireRate = 0.2f, S_speedBullet = 3;
  static inline int S_damageBullet = 2, S_Ammo = 1;
  static inline float SPlus_fireRate = 0.2f, SPlus_speedBullet = 3;
  static inline int SPlus_damageBullet = 2, SPlus_Ammo = 1;
  static inline float L_fireRate = 0.2f, L_speedBullet = 3;
  static inline int L_damageBullet = 2, L_Ammo = 1;
  static inline float LPlus_fireRate = 0.2f, LPlus_speedBullet = 3;
  static inline int LPlus_damageBullet = 2, LPlus_Ammo = 1;
  static inline float C_fireRate = 0.2f, C_speedBullet = 3;
  static inline int C_damageBullet = 2, C_Ammo = 1;
  static inline float CPlus_fireRate = 0.2f, CPlus_speedBullet = 3;
  static inline int CPlus_damageBullet = 2, CPlus_Ammo = 1;
  static inline float F_fireRate = 0.2f, F_speedBullet = 0;
  static inline int F_damageBullet = 2, F_Ammo = 1;
  static inline float FPlus_fireRate = 0.2f, FPlus_speedBullet = 3;
  static inline int FPlus_damageBullet = 2, FPlus_Ammo = 1;
  static inline float H_fireRate = 0.2f, H_speedBullet = 3;
  static inline int H_damageBullet = 2, H_Ammo = 1;
  static inline float HPlus_fireRate = 0.1f, HPlus_speedBullet = 3;
  static inline int HPlus_damageBullet = 4, HPlus_Ammo = 1;

  /// One gun's entry, as references into the fields above.
  struct Entry {
    float* fireRate = nullptr;
    float* speedBullet = nullptr;
    int* damageBullet = nullptr;
    int* ammo = nullptr;  ///< null for gun M, which never runs out
  };
  /// The entry of `gunID` (1 to 11); an entry of nulls for any other number.
  static Entry For(int gunID);

  /// Puts every field back to the placeholder values in force before a data load.
  static void SetPlaceholders();
};

}  // namespace game
