/*
 * Loads characters, decides which are unlocked or selected, and works out remote prices and
 * upgrade bars. Ownership goes through the base class's unlock entry, while the selection lives in
 * PlayerData. Selecting tests the unlock first, so an unlock has to come before it.
 */
#include "profile/CharacterData.h"

#include "platform/core/Strings.h"
#include "platform/net/RemoteConfig.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "profile/PlayerData.h"

namespace {

// Id 5 takes the first remote price and id 8 the last.
constexpr int FirstRemotelyPriced = 5;
constexpr int RemotePriceCount = 4;

/// Reads one price out of a text such as "[ 100, -50, 300, 400 ]".
std::optional<int> RemotePrice(int index) {
    // Covers a bracket and the space beside it, at each end of the text.
    constexpr size_t BracketWidth = 2;
    const std::string text = RemoteConfig::GetString("CharacterPrices");
    // A shorter text would make the unsigned length below wrap round.
    if (text.size() < 2 * BracketWidth) return std::nullopt;
    const auto pieces = Strings::Split(text.substr(BracketWidth, text.size() - 2 * BracketWidth), ',');
    if (std::ssize(pieces) < RemotePriceCount) return std::nullopt;
    // The last id takes the final piece, even when the list holds more than four.
    return Strings::ParseInt(index == RemotePriceCount - 1 ? pieces.back() : pieces[index]);
}

}  // namespace

// With level 3 of 7, full marks 0 to 2 and empty marks 3 to 6 are shown, and marks from 7 on are
// hidden. Below the top level the front label copies whatever the back one already says.
void CharacterData::Powerups::SetPrice() const {
    if (currentLevel >= maxLevel) PriceTextBack->text = "Max";
    PriceTextFront->text = PriceTextBack->text;
    for (int level = 0; level < std::ssize(FullLevels); ++level) FullLevels[level]->SetActive(level < currentLevel);
    for (int level = std::max(currentLevel, 0); level < std::ssize(EmptyLevels); ++level) {
        EmptyLevels[level]->SetActive(level < maxLevel);
    }
}

CharacterData::CharacterData(const Json& fields) : CatalogueEntry(fields) {
    for (const Json& price : fields["Price"].Items()) Price.push_back(price.AsInt());
    // Costumes are validated by the size of this list, so one entry keeps costume 0 valid.
    if (Price.empty()) Price.push_back(0);
    isPremiumCurrency = fields["isPremiumCurrency"].AsBool();
    isCharacterTokens = fields["isCharacterTokens"].AsBool();
    isHouseUnlockable = fields["isHouseUnlockable"].AsBool();

    MultiplierBonus = fields["MultiplierBonus"].AsInt();
    doublesChests = fields["doublesChests"].AsBool();
    Seconds_Magnet = fields["Seconds_Magnet"].AsFloat(Seconds_Magnet);
    Seconds_DoubleCoins = fields["Seconds_DoubleCoins"].AsFloat(Seconds_DoubleCoins);
    Seconds_Hoverboard = fields["Seconds_Hoverboard"].AsFloat(Seconds_Hoverboard);
    Seconds_DoubleJump = fields["Seconds_DoubleJump"].AsFloat(Seconds_DoubleJump);
    for (size_t i = 0; i < powerups.size(); ++i) {
        // The glider's table is the shortest that a level indexes.
        powerups[i].maxLevel = std::ssize(PlayerData::GliderLengths) - 1;
        // Eight glider lengths give a top level of 7, so a configured 9 becomes 7.
        powerups[i].defaultLevel = std::clamp(fields["PowerupLevels"][i].AsInt(), 0, powerups[i].maxLevel);
        powerups[i].Reset();
    }
}

CharacterData& CharacterData::Selected() {
    return GetDataForType(PlayerData::CharacterSelected);
}

bool CharacterData::IsUnlocked(int costume) {
    // Being free covers costume 0 alone; the others need the stored unlock.
    return (IsFree && costume == 0) || ReadUnlock();
}

bool CharacterData::IsEquipped(int costume) const {
    return PlayerData::CharacterSelected == CharacterId && PlayerData::CharacterCostumeSelected == costume;
}

void CharacterData::Unlock(int /*costume*/) {
    WriteUnlock();
}

void CharacterData::SetAsSelected(int costume) {
    if (!IsUnlocked(costume)) return;
    // PlayerData judges a costume by the selected character's price list, so the character is
    // written first.
    PlayerData::CharacterSelected = CharacterId;
    PlayerData::CharacterCostumeSelected = costume;
    PlayerData::SaveAll();
}

void CharacterData::UnlockAndSelect(int costume) {
    Unlock(costume);
    SetAsSelected(costume);
}

int CharacterData::GetCharacterCost(int characterID) {
    if (characterID < FirstRemotelyPriced || characterID >= FirstRemotelyPriced + RemotePriceCount) return 0;
    const auto price = RemotePrice(characterID - FirstRemotelyPriced);
    if (!price) return 0;
    // For id 6 and the list 100, -50, 300, 400, the price read is -50: this entry turns to gems
    // and the result is 50. A positive price leaves the flag as it was.
    if (*price <= 0) isPremiumCurrency = true;
    // Widened first, because the lowest int has no positive counterpart.
    return Saturate(std::abs(std::int64_t{*price}));
}
