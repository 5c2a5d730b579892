#pragma once

#include <vector>

#include "rewards/flight/Prize.h"
#include "rewards/flight/RewardCollection.h"

/// Sends a handful of coins, gems or stars from a prize to its counter on the top bar. It only shows; it pays nothing.
class PrizeShower : public Component {
public:
    /// From leaving until the first piece lands.
    static constexpr float FlightSeconds = 0.6f;

    /// Adds one below a screen's panel, so that hiding the screen also hides what is in the air.
    static PrizeShower& Assemble(SceneObject& panel);

    /// Nothing flies for a prize that has no counter.
    void Send(Prize prize, SceneObject& from);

private:
    void OnDisabled() override;
    Routine SendPieces(int count, Sprite sprite, Handle<SceneObject> from, Handle<SceneObject> counter);

    std::vector<RewardCollection::AnimationStyle> m_Pieces;
    size_t m_Next = 0;
};
