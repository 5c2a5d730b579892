/*
 * Fills the three cards of a level and, if asked, hands out their rewards. ShowLevel finds the
 * level's row in XPManager's table and passes the multiplier to the first card and rewards A and B
 * to the others. A reward card looks up its name, picture and giving action by XPReward, so that
 * enum and the table here must keep the same order.
 */
#include "missions/xp/XPRewardObject.h"

#include "platform/core/Log.h"
#include "platform/ui/Ui.h"
#include "profile/HoverboardData.h"
#include "profile/PlayerData.h"

namespace {

constexpr int SharkBoardId = 7;
constexpr int GhostBoardId = 8;

struct Reward {
    const char* name;
    const char* sprite;
    const char* logLine;
    // A plain function pointer, which the table's lambdas convert to because they capture nothing.
    void (*give)();
};

/// By XPReward.
constexpr Reward Rewards[] = {
    {"ARCTIC", "worldArctic", "XP: ARCTIC UNLOCKED", [] { PlayerData::ArcticUnlocked = true; }},
    {"AZTEC", "worldAztec", "XP: AZTEC UNLOCKED", [] { PlayerData::AztecUnlocked = true; }},
    {"SPOOKY TOWN", "worldCity", "XP: SPOOKY TOWN UNLOCKED", [] { PlayerData::SpookyTownUnlocked = true; }},
    {"SHARK BOARD", "portrait:Boards/Shark", "XP: SHARK BOARD UNLOCKED",
     [] { HoverboardData::GetDataForType(SharkBoardId).Unlock(); }},
    {"GHOST BOARD", "portrait:Boards/Ghost", "XP: GHOST BOARD UNLOCKED",
     [] { HoverboardData::GetDataForType(GhostBoardId).Unlock(); }},
    {"HOVERBOARD", "hoverboard", "XP: HOVERBOARD", [] { PlayerData::Hoverboard += 1; }},
    {"DELUXE CHEST", "chestGem", "XP: GEM CHEST", [] { PlayerData::ChestGemNumber += 1; }},
};

}  // namespace

XPRewardObject::Cards XPRewardObject::BindCards(const Layout& layout) {
    Cards cards;
    for (size_t index = 0; index < cards.size(); ++index) {
        const Layout card = layout.Within(fmt::format("XPRewardObjects{}", index));
        // The component goes on the card's own root object, which it later shows and hides as its
        // holder.
        cards[index] = &card.Root().Add<XPRewardObject>(card);
    }
    return cards;
}

void XPRewardObject::ShowLevel(const Cards& cards, int level, bool giveRewards) {
    const XPManager::Level* row = XPManager::instance->Row(level);
    cards[0]->ShowMultiplier(level);
    // A level beyond the table has no row; passing None hides the card and gives nothing.
    cards[1]->ChangeReward(row ? row->rewardA : XPReward::None, giveRewards);
    cards[2]->ChangeReward(row ? row->rewardB : XPReward::None, giveRewards);
}

XPRewardObject::XPRewardObject(const Layout& card) : holder(&card.Root()) {
    card.Bind(nameText, "nameText");
    card.Bind(scoreMultiText, "scoreMultiText");
    card.Bind(rewardImage, "rewardImage");
}

void XPRewardObject::ChangeReward(XPReward activeID, bool giveReward) {
    // None is -1 and turns into the largest size_t, so the one comparison below rules it out along
    // with values past the table.
    const auto index = static_cast<size_t>(activeID);
    holder->SetActive(index < std::size(Rewards));
    if (!holder->IsActiveSelf()) return;
    const Reward& reward = Rewards[index];
    // A card can change between a multiplier and a picture, so both are set each time;
    // ShowMultiplier does the reverse.
    scoreMultiText->SetActive(false);
    rewardImage->SetActive(true);
    rewardImage->sprite = reward.sprite;
    nameText->text = reward.name;
    // Showing and giving are separate, so the same card serves as preview and as payment.
    if (!giveReward) return;
    reward.give();
    Log::Info("{}", reward.logLine);
}

void XPRewardObject::ScoreMultiReward(bool nextRank) {
    // The flag counts as 0 or 1, and the 64-bit sum cannot overflow at the largest rank.
    ShowMultiplier(Saturate(std::int64_t{PlayerData::CurrentXPRank} + nextRank));
}

void XPRewardObject::ShowMultiplier(int level) {
    const XPManager::Level* row = XPManager::instance->Row(level);
    holder->SetActive(row != nullptr);
    scoreMultiText->SetActive(true);
    rewardImage->SetActive(false);
    // In XPManager's table this equals the level's number, so level 5 shows x5.
    if (row) scoreMultiText->text = fmt::format("x{}", row->scoreMultiplier);
}
