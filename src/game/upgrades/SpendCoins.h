#pragma once
// The one place the upgrades take coins from the wallet. The shop's wallet
// service takes this over once it exists; until then the coins are read and
// written through the progress facade, as the victory dialog credits them.

namespace game {

/// Takes `price` coins when the wallet holds at least that many and returns
/// true; otherwise changes nothing and returns false.
bool SpendCoins(int price);

}  // namespace game
