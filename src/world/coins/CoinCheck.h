#pragma once

#include "platform/scene/Component.h"

/// On a coin: shows it as a pair while coins count double.
class CoinCheck : public Component {
public:
    Handle<SceneObject> Coin1, Coin2;

    void ChangeCoins();
};
