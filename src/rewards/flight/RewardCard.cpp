/*
 * Binds a chest card to its layout objects, remembers its place and scale at rest, and poses it at
 * any point of its turn.
 */
#include "rewards/flight/RewardCard.h"

#include "platform/ui/Ui.h"

RewardCard& RewardCard::Adopt(const Layout& piece) {
    auto& card = piece.Root().Add<RewardCard>();
    piece.Bind(card.rewardIcon, "rewardIcon");
    piece.Bind(card.rewardValueText, "rewardValueText");
    piece.Bind(card.m_Face, "Face");
    piece.Bind(card.m_Back, "Back");
    card.startPosition = piece.Root().LocalPosition();
    card.startScale = piece.Root().LocalScale();
    return card;
}

Prize RewardCard::GetPrize() const {
    // Indexed by the number of the reward type, so the order must follow REWARDTYPE.
    constexpr std::array Kinds{Prize::Kind::Coins, Prize::Kind::Gems, Prize::Kind::XP, Prize::Kind::ScratchCards};
    return {Kinds[static_cast<size_t>(type)], rewardValue};
}

void RewardCard::Pose(Vec2 position, float size, float turned) const {
    // Goes from -1 through 0 to 1; at 0.25 it is about -0.71, so the back shows at 71% of its
    // width.
    const float facing = -std::cos(Pi * Clamp01(turned));
    Object().SetLocalPosition({position, 0});
    Object().SetLocalScale({startScale * size * Vec2(std::abs(facing), 1), 1});
    m_Face->SetActive(facing > 0);
    m_Back->SetActive(facing <= 0);
}
