/*
 * Decides what the equip button, the perk line and the video button say about the item on show.
 * SetEquipText is the way in: it hands over to the character or the board offer, and each of these
 * tests ownership before it looks at prices. The offers also steer later presses, because they
 * leave behind m_IsEventPrize and _characterRewardID, which the button handlers read. SetEquipText
 * therefore has to run again whenever the item on show or its ownership changes.
 */
#include "menus/select/MenuCharacterSelect.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Ui.h"
#include "player/state/GameData.h"
#include "profile/CharacterData.h"
#include "profile/HoverboardData.h"
#include "rewards/events/FWEvent.h"
#include "rewards/events/FWEventsManager.h"
#include "rewards/videos/KTCharacterRewards.h"

namespace {

/// The seconds that a character without a perk has.
constexpr float BaseHoverboardTime = 25;
constexpr float BaseMagnetTime = 10;
constexpr float BaseDoubleCoinsTime = 10;

// The minimum corner serves as the button's anchored position and the rest as its size. The half
// version is 150 narrower and sits 150 further left, which leaves room for the video button.
const Rect WholeButton{0, -50, 400, 100};
const Rect HalfButton{-150, -50, 250, 100};

std::string PriceText(int price) {
    // Drops the sign, so -300 reads as 300. Widening first keeps the absolute value of the lowest
    // int defined.
    return Strings::Grouped(std::abs(std::int64_t{price}));
}

// Gives one perk at most, the first that applies: multiplier, then extra seconds in the order of
// the table, then chests. With no multiplier or hoverboard bonus, 12.5 magnet seconds against the
// base 10 give "+2.5 MAGNET TIME", while exactly 10 gives 0 and falls through. An empty string
// means no perk.
std::string PerkText(const CharacterData& character) {
    if (character.MultiplierBonus > 0) return fmt::format("+{} MULTIPLIER", character.MultiplierBonus);
    const std::pair<float, std::string_view> extraSeconds[] = {
        {character.Seconds_Hoverboard - BaseHoverboardTime, "HOVERBOARD"},
        {character.Seconds_Magnet - BaseMagnetTime, "MAGNET"},
        {character.Seconds_DoubleCoins - BaseDoubleCoinsTime, "DOUBLE COINS"}};
    for (const auto& [seconds, powerup] : extraSeconds) {
        if (seconds > 0) return fmt::format("+{} {} TIME", seconds, powerup);
    }
    return character.doublesChests ? "x2 CHEST REWARDS" : "";
}

std::optional<int> FindVideoReward(int characterId) {
    const auto& rewards = KTCharacterRewards::Instance->characterRewards;
    // Searches from the back, so the later of two entries for one character wins. The size is cast
    // before 1 is taken off, so an empty list starts at -1 and skips the loop.
    for (int i = static_cast<int>(rewards.size()) - 1; i >= 0; --i) {
        if (rewards[i].characterID == characterId) return i;
    }
    return std::nullopt;
}

bool IsPrizeOfRunningEvent(const HoverboardData& board) {
    if (!board.isEvent || board.eventNoLongerInGame) return false;
    const auto& events = FWEventsManager::Instance->events;
    // The event number comes from the board's data, so it is checked before it is used as an
    // index.
    if (board.eventNumber < 0 || board.eventNumber >= std::ssize(events)) return false;
    const auto& event = events[board.eventNumber];
    // A board marked shownBeforeEvent counts only once its event has started; any other counts
    // until the event is finished.
    return !event->finished && (event->started() || !board.shownBeforeEvent);
}

/// In event tokens. The board is the second reward of its event.
std::string EventPrizeCost() {
    const auto& event = FWEventsManager::Instance->currentEvent;
    return event && event->rewards.size() > 1 ? PriceText(event->rewards[1].cost) : "";
}

}  // namespace

void MenuCharacterSelect::EquipControl::Bind(const Layout& layout) {
    layout.Bind(button, "");
    layout.Bind(label, "Label");
    layout.Bind(icon, "Icon");
}

void MenuCharacterSelect::EquipControl::Show(std::string text, const char* iconName, std::string_view colour) const {
    label->text = std::move(text);
    // Needed because ShowBoardOffer hides the label for event prizes, and it would otherwise stay
    // hidden for the next item.
    label->SetActive(true);
    icon->SetActive(iconName != nullptr);
    if (iconName) icon->sprite = iconName;
    button->Object().Get<Image>()->colour = Styles::GetColour(colour);
}

void MenuCharacterSelect::EquipControl::ShowOwned(bool equipped) const {
    if (equipped) {
        Show("Equipped", "check", "teal");
    } else {
        Show("Equip", nullptr, "marigold");
    }
}

int MenuCharacterSelect::PriceOf(const CharacterData& character, int costume) {
    // A costume outside the list falls back to the base price: with three prices, both -1 and 5
    // read entry 0. The list must not be empty, or at() throws.
    return character.Price.at(costume >= 0 && costume < std::ssize(character.Price) ? costume : 0);
}

void MenuCharacterSelect::SetEquipText(int id, int costumeId, bool FromCharacter) {
    // Cleared before either offer runs, so only a board offer drawn by this call can block the
    // equip button.
    m_IsEventPrize = false;
    if (FromCharacter) {
        ShowCharacterOffer(*CharacterData::GetDataForID(id), costumeId);
    } else {
        ShowBoardOffer(*HoverboardData::GetDataForID(id));
    }
    UpdateCharacterUI();
    UpdateBoardCards();
}

void MenuCharacterSelect::SetMultiplierText(int id) {
    ShowPerk(PerkText(*CharacterData::GetDataForID(id)));
}

void MenuCharacterSelect::ShowPerk(std::string perk) {
    // Switches the parent so that everything under it goes with the text. The test has to come
    // before the move, which may leave the string empty.
    MultiplierText->Object().Parent()->SetActive(!perk.empty());
    MultiplierText->text = std::move(perk);
}

void MenuCharacterSelect::ShowCharacterOffer(CharacterData& character, int costume) {
    const std::optional<int> videoReward = FindVideoReward(character.CharacterId);
    if (videoReward) _characterRewardID = *videoReward;
    SelectedName->text = character.Name;
    // Puts the button back to full width before the early return below, so that a split from the
    // previous character does not linger.
    ShowVideoOffer(std::nullopt);
    if (character.IsEquipped(0) || character.IsUnlocked(costume)) {
        EquipButton.ShowOwned(character.IsEquipped(0));
        ShowPerk("");
        return;
    }

    SetMultiplierText(character.CharacterId);
    const bool baseLocked = !character.IsUnlocked(0);
    const std::string price = PriceText(PriceOf(character, costume));
    // The order of these branches settles overlaps. A locked premium character shows its gem price
    // even if videos could earn it, and the video offer in turn comes before the costume notice.
    if (baseLocked && character.isPremiumCurrency) {
        EquipButton.Show(PriceText(PriceOf(character, 0)), "gem", "green");
    } else if (baseLocked && videoReward) {
        EquipButton.Show(price, "coin", "green");
        ShowVideoOffer(videoReward);
    } else if (baseLocked && costume > 0) {
        EquipButton.Show(fmt::format("Get {} to unlock costumes!", character.Name), "coin", "grey");
    } else if (character.isHouseUnlockable) {
        EquipButton.Show("Finish Building Houses To Unlock", nullptr, "grey");
    } else if (character.isCharacterTokens) {
        // Shows the tokens held against the price, such as "12 / 30".
        EquipButton.Show(fmt::format("{} / {}", GameData::CharacterTokens, price), "gem", "green");
    } else {
        EquipButton.Show(price, character.isPremiumCurrency ? nullptr : "coin", "green");
    }
}

void MenuCharacterSelect::ShowVideoOffer(std::optional<int> rewardIndex) {
    const Rect place = rewardIndex ? HalfButton : WholeButton;
    EquipButton.button->GetRect().SetSize(place.Size());
    EquipButton.button->GetRect().SetAnchoredPosition(place.Min());
    WatchVideoEquipButton->SetActive(rewardIndex.has_value());
    // Leaves before the index is used, as there is no reward entry to read.
    if (!rewardIndex) return;
    const auto& reward = KTCharacterRewards::Instance->characterRewards[*rewardIndex];
    watchVideoCharacterText->text = fmt::format("Watch Video \n {} / {}", reward.videosWatched, reward.videosToWatch);
}

void MenuCharacterSelect::ShowBoardOffer(HoverboardData& board) {
    if (board.IsEquipped() || board.IsUnlocked()) {
        // Ownership is tested first, so a prize already won can be equipped while its event still
        // runs.
        EquipButtonHoverboard.ShowOwned(board.IsEquipped());
    } else if (IsPrizeOfRunningEvent(board)) {
        m_IsEventPrize = true;
        EquipButtonHoverboard.Show(EventPrizeCost(), nullptr, "grey");
        // Has to follow Show, which switches the label on.
        EquipButtonHoverboard.label->SetActive(false);
    } else {
        // An event board has no coin icon here, in line with BuyBoard, which charges gems for it.
        EquipButtonHoverboard.Show(PriceText(board.Price), board.isEvent ? nullptr : "coin", "green");
    }
}
