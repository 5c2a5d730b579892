/*
 * Turns presses on the equip and video buttons into changes to the player's balances, unlocks and
 * selection. A press takes the board path or the character path according to the open tab, and
 * works on whatever the prev fields name as being on show. An owned item is selected straight
 * away, while one that is not owned has to pass the price checks first. Both paths end by
 * redrawing the button through SetEquipText, except when a character's payment fails. Balances and
 * selection are static fields of PlayerData and GameData, and some values are held in both and
 * have to be written together.
 */
#include "menus/dialogs/MessageBox.h"
#include "menus/select/MenuCharacterSelect.h"
#include "missions/achievements/AchievementType.h"
#include "missions/achievements/Achievements.h"
#include "missions/stars/Mission.h"
#include "platform/core/Log.h"
#include "platform/net/Analytics.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "profile/CharacterData.h"
#include "profile/HoverboardData.h"
#include "profile/PlayerData.h"
#include "rewards/videos/KTCharacterRewards.h"

namespace {

constexpr float MultiplierChangeDelay = 2;

// Relies on the order of the character's powerups: 0 magnet, 1 double jump, 2 score doubler, 3
// glider, 4 boost. Each level goes to PlayerData and GameData in one statement so that the two
// copies agree.
void TakePowerupLevels(const CharacterData& character) {
    const auto level = [&](size_t index) { return character.powerups[index].currentLevel; };
    PlayerData::Magnet = GameData::MagnetLevel = level(0);
    PlayerData::DoubleJump = GameData::DoubleJumpLevel = level(1);
    PlayerData::ScoreDoubler = GameData::ScoreDoublerLevel = level(2);
    PlayerData::Glider = GameData::GliderLevel = level(3);
    PlayerData::Boost = GameData::BoostLevel = level(4);
}

}  // namespace

bool MenuCharacterSelect::CanAfford(currencyType currency, float price) {
    // The sign of a price can carry meaning elsewhere, so only its size is compared: -30 in gems
    // needs a balance of 30. A balance equal to the cost is enough.
    const double cost = std::abs(price);
    switch (currency) {
        case currencyType::PremiumCurrency:
            if (cost <= PlayerData::Gems) return true;
            // A shortage of gems is only logged, with no message box as for tokens and coins.
            Analytics::LogEvent("MenuShop");
            break;
        case currencyType::CharacterTokens:
            if (cost <= GameData::CharacterTokens) return true;
            MessageBox::Show("NOT ENOUGH TOKENS!", "You don't have enough character tokens to purchase this!");
            break;
        case currencyType::Coins:
            if (cost <= PlayerData::Coins) return true;
            MessageBox::Show("NOT ENOUGH COINS!", "You don't have enough coins to purchase this!");
            break;
    }
    return false;
}

void MenuCharacterSelect::EquipButtonPress() {
    // The flag is set by ShowBoardOffer and cleared by each SetEquipText, so it describes the
    // offer drawn last. A board that must be won in the event ignores the press.
    if (!m_IsEventPrize) EquipOnPress(false);
}

void MenuCharacterSelect::EquipOnPress(bool fromDoubleClick) {
    if (bikesSelected) {
        // The argument is turned round here: a double click means mayBuy is false, so it can equip
        // an owned item but not spend anything.
        EquipBoard(!fromDoubleClick);
    } else {
        EquipCharacter(!fromDoubleClick);
    }
}

void MenuCharacterSelect::WatchVideoPress() {
    // ShowCharacterOffer sets this index when it finds a reward for the character, and the video
    // button is active only in that case.
    KTCharacterRewards::Instance->WatchVideo(_characterRewardID);
}

// Boards

void MenuCharacterSelect::EquipBoard(bool mayBuy) {
    // The lookup is dereferenced at once, so a board has to be on show before this runs; the field
    // starts at -1.
    HoverboardData& board = *HoverboardData::GetDataForID(prevBikeSelected);
    if (board.IsEquipped() || board.IsUnlocked()) {
        SelectBoard();
    } else if (mayBuy) {
        BuyBoard(board);
    }
    // Redraws after every outcome, so a bought board changes from its price to its owned state.
    SetEquipText(prevBikeSelected, prevBikeCostumeSelected, false);
}

// The glider goes with its board, so all four values are copied together from what is on show.
void MenuCharacterSelect::SelectBoard() const {
    PlayerData::BikeSelected = prevBikeSelected;
    GameData::CurrentBikeCostume = prevBikeCostumeSelected;
    PlayerData::GliderSelected = prevGliderSelected;
    GameData::CurrentGliderCostume = prevGliderCostumeSelected;
}

void MenuCharacterSelect::BuyBoard(HoverboardData& board) {
    // Gems pay for event boards and for boards with a negative price. A price of -30 costs 30
    // gems, while 500 on an ordinary board costs 500 coins.
    const bool inGems = board.isEvent || board.Price < 0;
    if (!CanAfford(inGems ? currencyType::PremiumCurrency : currencyType::Coins, static_cast<float>(board.Price)))
        return;
    // An event board with a negative price cannot be bought, so this leaves before any balance is
    // touched.
    if (board.isEvent && board.Price < 0) return;

    if (inGems) {
        PlayerData::Gems -= std::abs(board.Price);
    } else {
        PlayerData::Coins -= board.Price;
    }
    board.UnlockAndSelect();
    // Event boards skip the spend log, SelectBoard and the achievement.
    if (board.isEvent) return;
    Analytics::LogSpend(fmt::format("board_{}", board.Name), inGems ? "Gems" : "Coins", board.Price);
    SelectBoard();
    Achievements::AddProgressToAchievements(AchievementType::BuyBike, 1);
}

// Characters

void MenuCharacterSelect::EquipCharacter(bool mayBuy) {
    CharacterData& character = *CharacterData::GetDataForID(prevCharSelected);
    const int costume = prevCharacterCostumeSelected;
    if (character.IsEquipped(costume) || character.IsUnlocked(costume)) {
        SelectCharacter();
        Analytics::LogEvent("CharacterSelect", "Selected", character.UnlockKey);
    } else if (character.isHouseUnlockable) {
        // A house character is refused before any price is looked at, because only the building
        // unlocks it.
        MessageBox::Show("FINISH BUILDING!", "You need to finish building this characters house!");
    } else if (mayBuy && IsForSale(character, costume) && !BuyCharacter(character, costume)) {
        // Payment failed, so nothing was unlocked or selected and the button can stay as it is.
        // When IsForSale refuses instead, the code carries on to the redraw below.
        return;
    }
    // Of whoever runs next: a character that was only looked at lends no levels.
    TakePowerupLevels(CharacterData::Selected());
    SetEquipText(prevCharSelected, costume, true);
}

void MenuCharacterSelect::SelectCharacter() const {
    PlayerData::CharacterSelected = prevCharSelected;
    PlayerData::CharacterCostumeSelected = prevCharacterCostumeSelected;
}

bool MenuCharacterSelect::IsForSale(CharacterData& character, int costume) {
    // Once the base look is owned its costumes are for sale, and the balance is left for Pay to
    // check.
    if (character.IsUnlocked(0)) return true;
    const auto price = static_cast<float>(PriceOf(character, costume));
    if (character.isCharacterTokens) return CanAfford(currencyType::CharacterTokens, price);
    if (character.isPremiumCurrency) return CanAfford(currencyType::PremiumCurrency, price);
    // A costume of a coin character needs the base look first. Costume 2 of a locked one fails on
    // the first test, so CanAfford is not called and shows no message.
    return costume == 0 && CanAfford(currencyType::Coins, price);
}

bool MenuCharacterSelect::BuyCharacter(CharacterData& character, int costume) {
    const int price = PriceOf(character, costume);
    // Payment comes before the achievement and the unlock, so a short balance leaves both
    // untouched. A price of 0 passes through Pay, takes nothing and still unlocks.
    if (price >= 0 && !Pay(character, price)) return false;
    if (costume > 0) Achievements::AddProgressToAchievements(AchievementType::PurchaseASkin, 1);
    // A negative price lends the character without unlocking it.
    if (price >= 0) {
        character.UnlockAndSelect(costume);
        if (character.MultiplierBonus > 0) StartRoutine(MultiplierChange(character.MultiplierBonus));
        Analytics::LogEvent("Character_Bought", "Character_Name", character.Name);
    }
    SelectCharacter();
    return true;
}

// Expects a price of 0 or more, since subtracting a negative one would add to the balance. Each
// branch checks before it subtracts, so a false result means that nothing was taken.
bool MenuCharacterSelect::Pay(const CharacterData& character, int price) {
    if (character.isPremiumCurrency) {
        if (!CanAfford(currencyType::PremiumCurrency, static_cast<float>(price))) return false;
        PlayerData::Gems -= price;
    } else if (character.isCharacterTokens) {
        if (GameData::CharacterTokens < price) {
            MessageBox::Show("NOT ENOUGH TOKENS!", "You don't have enough character tokens for this!");
            return false;
        }
        // Subtracts from the GameData count first and then copies the result: 30 tokens less a
        // price of 12 leaves 18 in both.
        PlayerData::CharacterTokens = GameData::CharacterTokens -= price;
    } else {
        if (!CanAfford(currencyType::Coins, static_cast<float>(price))) return false;
        PlayerData::Coins -= price;
    }
    return true;
}

Routine MenuCharacterSelect::MultiplierChange(int bonus) {
    co_await Seconds(MultiplierChangeDelay);
    GameAudioController::PlayHighScore();
    Log::Info("MULTIPLIER TO ADD: {} ||| MISSION MULTIPLIER ATM IS: {}", bonus, Mission::CurrentMultiplier);
    // The sum is made in 64 bits so that it cannot overflow before Saturate limits it. A bonus of
    // 2 on a multiplier of 5 gives 7, which is then stored.
    Mission::CurrentMultiplier = Saturate(std::int64_t{Mission::CurrentMultiplier} + bonus);
    PlayerData::SetIntSecure("CurrentMultiplier", Mission::CurrentMultiplier);
    Analytics::LogEvent("level_up", "level_number", Mission::CurrentMultiplier);
}
