/// The driver's lines that know this game, and not only the engine.

#include "driver/Driver.h"
#include "foundation/debug/TypeName.h"
#include "menus/stack/IMenu.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "services/consent/QLConsentForm.h"
#include "world/documents/QLTile.h"
#include "world/track/stCell.h"

namespace {

// Each entry points at the saved value itself, so a read or write through the map acts on the live
// value and not on a copy.
template <class T>
using Values = std::map<std::string, Stored<T>*>;

/// The saved values that scripts can set with `give` and compare with `assert`.
const Values<int> Amounts{
    {"Coins", &PlayerData::Coins},
    {"Gems", &PlayerData::Gems},
    {"Hoverboard", &PlayerData::Hoverboard},
    {"SuperBoost", &PlayerData::SuperBoost},
    {"ScoreBoost", &PlayerData::ScoreBoost},
    {"ScratchCards", &PlayerData::ScratchCards},
    {"ChestCoinNumber", &PlayerData::ChestCoinNumber},
    {"ChestAdNumber", &PlayerData::ChestAdNumber},
    {"ChestGemNumber", &PlayerData::ChestGemNumber},
    {"currentXP", &PlayerData::currentXP},
    {"CurrentXPRank", &PlayerData::CurrentXPRank},
    {"ScoreMultiplier", &PlayerData::ScoreMultiplier},
    {"TimesDied", &PlayerData::TimesDied},
    {"CurrentDay", &PlayerData::CurrentDay},
    {"DayCompleted", &PlayerData::DayCompleted},
    {"DailyWordsCompleted", &PlayerData::DailyWordsCompleted},
    {"WatchedCharVideos", &PlayerData::WatchedCharVideos},
};
// Scripts see these as numbers: Field gives 1 or 0, and Give takes zero as false and anything else
// as true.
const Values<bool> Flags{
    {"ArcticUnlocked", &PlayerData::ArcticUnlocked},
    {"AztecUnlocked", &PlayerData::AztecUnlocked},
    {"SpookyTownUnlocked", &PlayerData::SpookyTownUnlocked},
    {"CompletedFirstTutorial", &PlayerData::CompletedFirstTutorial},
    {"CompletedChestTutorial", &PlayerData::CompletedChestTutorial},
    {"CompleteReviveTutorial", &PlayerData::CompleteReviveTutorial},
};

// Covers the profile only, and starts nothing. It has to run before the game launches, since the
// pages it gets past are decided from these values.
void MakeRegular() {
    Preferences::SetInt("HasPlayed", 1);
    Preferences::SetInt("HasSetAge", 1);
    Preferences::SetInt("PlayersAge", 30);
    PlayerData::AssignedAge = true;
    QLConsentForm::SetPersonalisedAdsStatus(false);
    QLConsentForm::hasPickedConsentManually = true;

    PlayerData::CompletedFirstTutorial = true;
    PlayerData::CompleteReviveTutorial = true;
    PlayerData::CompletedChestTutorial = true;
    PlayerData::PlayedBefore = true;
    PlayerData::TimesDied = 4;
    PlayerData::AskedToRate = 1;

    Preferences::SetInt("RewardCollected0", 1);
    // The last second of today, local time, turned to UTC and kept as text: on 10 January, the
    // start of the 11th less one second is 23:59:59 on the 10th.
    PlayerData::NextRewardDeadline = Clock::ToUtc(Clock::Today().AddDays(1).AddSeconds(-1)).ToString();
}

}  // namespace

// Built afresh from the game's globals at each call, so two calls can differ once a frame has run
// between them.
Json Driver::State() {
    // Without a menu manager, "menu" is an empty text and the call still succeeds.
    const IMenu* menu = NMenuManager::Manager ? NMenuManager::Manager->Top() : nullptr;
    const auto& cell = GameData::PlayerCurrentCell;
    // "tile" is empty as long as the player has no current cell or the cell has no definition;
    // both are checked before the name is read. The score loses its fraction, so 99.8 reads as 99.
    return Json::Object({
        {"scene", Scenes::CurrentName()},
        {"menu", menu ? PlainTypeName(typeid(*menu)) : ""},
        {"gameState", EnumName(GameData::GameState)},
        {"playerState", EnumName(GamePlayer::GamePlayerPlayerState())},
        {"theme", EnumName(GameData::CurrentTheme)},
        {"subTheme", EnumName(GameData::CurrentSubTheme)},
        {"tile", cell && cell->TileDefinition ? cell->TileDefinition->Name : ""},
        {"score", TruncateToInt(GameData::ScoreThisRun)},
        {"coins", GameData::CoinsCollectedOnRun},
        {"distance", GameData::DistanceThisRun},
        {"speed", GameData::PlayerRunSpeed},
        {"x", GameData::PlayerPosition.x},
        {"y", GameData::PlayerPosition.y},
        {"objects", static_cast<int>(Scenes::ObjectCount())},
    });
}

// Looks among the saved numbers, then the saved flags, then the state. Case matters: "Coins" is
// the saved amount, "coins" the number collected on this run.
Json Driver::Field(const std::string& name) {
    if (Amounts.contains(name)) return Amounts.at(name)->Get();
    if (Flags.contains(name)) return Flags.at(name)->Get() ? 1 : 0;
    return State()[name];
}

// "Coins 500" splits into two words and sets 500. A missing number, one that does not parse, a
// third word or an unknown name all fall through to the exception, and nothing is changed.
void Driver::Give(Argument nameAndAmount) {
    if (nameAndAmount == "regular") return MakeRegular();
    const auto words = Strings::Split(nameAndAmount, ' ');
    const auto amount = words.size() == 2 ? Strings::ParseInt(words[1]) : std::nullopt;
    if (amount && Amounts.contains(words[0])) return Amounts.at(words[0])->Set(*amount);
    if (amount && Flags.contains(words[0])) return Flags.at(words[0])->Set(*amount != 0);
    throw std::runtime_error("it takes \"regular\", or the name of a saved value and a whole number");
}
