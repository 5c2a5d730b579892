/*
 * Shows one coin in the middle, or two side by side when the multiplier is exactly 2.
 */
#include "world/coins/CoinCheck.h"

#include "platform/scene/SceneObject.h"
#include "player/state/GameData.h"

namespace {

const Vec3 PairOffset{0.25f, 0, 0};

}  // namespace

void CoinCheck::ChangeCoins() {
    const bool doubled = GameData::CoinMultiplier == 2;
    Coin1->SetActive(true);
    // Doubled, the coins sit at -0.25 and 0.25; otherwise the first is centred and the second
    // hidden.
    Coin1->SetLocalPosition(doubled ? -PairOffset : Vec3(0));
    Coin2->SetActive(doubled);
    Coin2->SetLocalPosition(PairOffset);
}
