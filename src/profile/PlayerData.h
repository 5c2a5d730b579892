/*
 * Declares the player's stored values as static members, each bound to a key, a first value and,
 * for some, a function to run after a write. Those functions raise the signals that displays and
 * the level check listen to, or flush the store. A value without one is written silently and
 * reaches the disk with a later SaveAll. Because the text of the key identifies the entry,
 * renaming a member is harmless, but changing its key leaves the old value behind.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Signal.h"
#include "profile/ProfileValues.h"

/// The player's profile. Each value is one entry of the preference store, read and written at the moment it is used.
class PlayerData {
    // What happens after a write, and which stored selections are valid.
    static void Flush(const auto& /*before*/) { SaveAll(); }
    // Each of these gets the value from before the write and reads the new one from the member
    // itself. They are declared ahead of the values because the initialiser of a static member can
    // only name what the class has already declared.
    static void TellCoins(const int& before);
    static void TellGems(const int& before);
    static void TellXP(const int& before);
    static void CheckLevel(const int& before);
    static void NoteSkinPack(const int& before);
    // These three decide whether an id is acceptable for the selections further down. They ask the
    // catalogues when called, so a change to the catalogue data can make a stored id invalid.
    static bool IsCharacter(int id);
    static bool IsCostume(int costume);
    static bool IsBoard(int id);

public:
    static constexpr int ResurrectionGemPrice = 5;
    // This and the next two are the first values of Sensitivity, Music and Sound, and must stay
    // above them.
    static constexpr float DefaultSensitivity = 0.5f;
    static constexpr float DefaultMusicLevel = 1;
    static constexpr float DefaultSoundLevel = 1;

    /// Seconds, by upgrade level.
    static constexpr std::array<float, 8> GliderLengths{3, 4, 5.5f, 7.5f, 10, 13, 16.5f, 20.5f};
    // Level 0 gives 10 seconds and level 7 gives 32. CharacterData takes the top level of every
    // bar from the glider's table, so a longer glider table raises them all, and no other table
    // indexed by level may become shorter than it.
    static constexpr std::array<float, 11> ScoreDoublerLengths{10, 11.5f, 13.5f, 16, 19, 22.5f, 26.5f, 32, 14, 15, 16};
    // A copy of the table above, so an edit there changes both power-ups.
    static constexpr std::array<float, 11> DoubleJumpLengths = ScoreDoublerLengths;

    /// Raised after a write, for whatever shows the amount. XPChanged follows the XP, its target and the level.
    static inline Signal<> CoinsChanged, GemsChanged, XPChanged;
    /// Raised after `currentXP` is written and before XPChanged; a handler may write it again.
    static inline Signal<> LevelUpCheckDue;
    /// Raised with the amount by which a write lowered the coins.
    static inline Signal<int> CoinsSpent;

    // Held in memory only, so it is false again in each new process.
    static inline bool hadFreeDailySpin = false;

    // Currencies, stock and chests
    static inline Saved<int> Coins{"Coins", 200, TellCoins};
    // Writes through this member raise GemsChanged. SetIntSecure with the same key would change
    // the amount without telling anyone.
    static inline Secure<int> Gems{"GemValue", 0, TellGems};
    // Neither this currency nor the tokens after it have a function to run, so whatever shows them
    // must be refreshed by the code that changes them.
    static inline Secure<int> CurrencyThree{"CurrencyThreeValue", 0};
    static inline Secure<int> CharacterTokens{"CharacterTokensValue", 0};
    static inline Secure<int> MagnetTokens{"MagnetTokenValue", 0};
    static inline Secure<int> DoubleJumpTokens{"DoubleJumpTokenValue", 0};
    static inline Secure<int> DoublerTokens{"DoublerTokenValue", 0};
    static inline Secure<int> BoardTokens{"BoardTokenValue", 0};
    // The key differs from the member's name, and a new profile starts with six.
    static inline Saved<int> Hoverboard{"Helmet", 6};  ///< Shields owned.
    static inline Saved<int> DeathRocket{"DeathRocket", 0};
    static inline Saved<int> SuperBoost{"SuperBoost", 0};
    static inline Saved<int> ScoreBoost{"ScoreBoost", 0};
    static inline Saved<int> ScratchCards{"ScratchCards", 0};
    static inline Saved<int> ChestCoinNumber{"ChestCoinNumber", 0};
    static inline Saved<int> ChestAdNumber{"ChestAdNumber", 0};
    static inline Saved<int> ChestGemNumber{"ChestGemNumber", 0};
    static inline Saved<int> CurrentChestCards{"CurrentChestCards", 0};
    // Flushed with each write, so that the value doesn't wait for the next SaveAll.
    static inline Secure<int> CoinDoubler{"dblCoins", 0, Flush};
    // Each write is logged as well as flushed.
    static inline Secure<int> CoinSkinPack{"CoinSkinPack", 0, NoteSkinPack};

    // Selections
    static inline SavedSelection CharacterSelected{"CharacterSelected", IsCharacter};
    // Valid only in relation to CharacterSelected: costume 2 may suit one character and be out of
    // range for another. Select the character before the costume.
    static inline SavedSelection CharacterCostumeSelected{"CharacterCostumeSelected", IsCostume};
    static inline SavedSelection BikeSelected{"BikeSelected", IsBoard};
    // Accepts any id from 0 up, as no catalogue is consulted for gliders.
    static inline SavedSelection GliderSelected{"GliderSelected", [](int id) { return id >= 0; }};

    // Upgrade levels and the multiplier
    static inline Saved<int> Magnet{"Magnet", 0};
    static inline Saved<int> DoubleJump{"DoubleJump", 0};
    static inline Saved<int> ScoreDoubler{"ScoreDoubler", 0};
    // The level has its own key, apart from the chosen glider in GliderSelected.
    static inline Saved<int> Glider{"GliderLevel", 0};
    static inline Saved<int> Boost{"BoostLevel", 0};
    // Starts at 1 where the levels above start at 0, as it is a factor and not an index.
    static inline Saved<int> ScoreMultiplier{"ScoreMultiplier", 1};

    // Experience
    static inline Saved<int> currentXP{"XPAmount", 0, CheckLevel};
    // A write here or to the rank raises XPChanged but not LevelUpCheckDue. A level-up handler can
    // therefore set both without starting another check.
    static inline Secure<int> TargetXP{"TargetXP", 0, TellXP};
    // Starts at -1, so code that uses it as an index must deal with that first.
    static inline Secure<int> CurrentXPRank{"CurrentXPRank", -1, TellXP};
    // A new profile starts with eight, and each change is flushed.
    static inline Secure<int> FreeXPRemaining{"FreeXPRemaining", 8, Flush};
    static inline SavedMoment FreeXPNextRewardTime{"FreeXPNextRewardTime"};

    // Tutorials, first uses and prompts
    static inline CachedFlag CompletedFirstTutorial{"CompTut"};
    // The flags in this group differ in when they reach the disk: those with Flush are saved at
    // once, while the others wait for a SaveAll.
    static inline Secure<bool> CompleteReviveTutorial{"CompleteReviveTutorial", false};
    static inline Secure<bool> CompletedChestTutorial{"CompletedChestTutorial", false};
    static inline Saved<int> Tutorial{"Tutorial", 0};
    // The key is worded differently from the member, but what is stored follows the member: false
    // for a new profile.
    static inline Secure<bool> PlayedBefore{"FirstPlay", false, Flush};
    static inline Secure<bool> AssignedAge{"AssignedAge", false};
    static inline Secure<bool> BeenOnHill{"BeenOnHill", false, Flush};
    static inline Secure<bool> Glided{"Glided", false, Flush};
    static inline Secure<bool> Revived{"Revived", false};
    // Both tags start out true, so a new profile has them set before any code writes them.
    static inline Secure<bool> ShowingNewMissionTag{"ShowingNewMissionTag", true, Flush};
    static inline Secure<bool> ShowingNewDailyMissionTag{"ShowingNewDailyMissionTag", true, Flush};
    static inline Saved<int> AskedToRate{"Rated", 0};

    // Worlds
    static inline Secure<bool> AztecUnlocked{"AztecUnlocked", false, Flush};
    // As with the other worlds, an unlock is flushed as soon as it is written.
    static inline Secure<bool> ArcticUnlocked{"ArcticUnlocked", false, Flush};
    static inline Secure<bool> SpookyTownUnlocked{"SpookyTownUnlocked", false, Flush};

    // Kinds of power-ups and consumables used
    static inline Secure<int> NumDiffPowerupsUsed{"NumDiffPowerupsUsed", 0};
    // Another name for the same object, through which it can be read but not written.
    static inline const Secure<int>& LocalNumDiffPowerupsUsed = NumDiffPowerupsUsed;
    // These flags are tied to the counter above, which must stay declared before them.
    static inline FirstUseFlag PickedUpMagnet{"PickedUpMagnet", NumDiffPowerupsUsed};
    static inline FirstUseFlag PickedUpScoreMultiplier{"PickedUpScoreMultiplier", NumDiffPowerupsUsed};
    static inline FirstUseFlag PickedUpJetpack{"PickedUpJetpack", NumDiffPowerupsUsed};
    static inline Secure<int> NumDiffConsumablesUsed{"NumDiffConsumablesUsed", 0};
    // Tied to the consumables counter, so these uses are kept apart from those of the power-ups.
    static inline FirstUseFlag HelmetUsed{"HelmetUsed", NumDiffConsumablesUsed};
    static inline FirstUseFlag SuperBoostUsed{"SuperBoostUsed", NumDiffConsumablesUsed};
    static inline FirstUseFlag DeathRocketUsed{"DeathRocketUsed", NumDiffConsumablesUsed};

    // Statistics
    static inline Saved<int> TimesDied{"Times Died", 0};
    // The spelling of this key, like the space in the one above, is part of the stored profile and
    // must be kept.
    static inline Saved<int> SavedNumberOfRuns{"SAVEDNUMBEROFRUNS", 0};
    static inline Saved<int> RunsDone{"RunsDone", 0};
    // Unlike the counters around it, this one is flushed with every write.
    static inline Saved<int> NumTimesPlayed{"TimesPlayed", 0, Flush};
    static inline SavedScore BestScore{"BestScore"};
    static inline SavedScore TotalScore{"TotalScore"};
    static inline Saved<int> FurthestDistance{"FurthestDistance", 0};
    static inline Saved<int> MostCoins{"MostCoins", 0};
    static inline Saved<int> TotalDistance{"TotalDistance", 0};
    static inline Saved<int> TotalCoins{"TotalCoins", 0};
    static inline Saved<int> TotalChavsHit{"TotalChavsHit", 0};
    static inline Saved<int> BoardsUsed{"BoardsUsed", 0};
    static inline Saved<int> PortalBoostsUsed{"PortalBoostsUsed", 0};
    // Stored as a float, so it can add up fractions that an int would lose.
    static inline Saved<float> GrindingTime{"GrindingTime", 0};
    static inline Saved<int> WatchedCharVideos{"WatchedCharVideos", 0};
    static inline Saved<int> DailyWordsCompleted{"DailyWordsDone", 0};
    static inline Saved<int> ChestsOpened{"ChestsOpened", 0};
    static inline Saved<int> ChestVideosWatched{"ChestVideosWatched", 0};
    static inline Saved<int> CoinsCollectedFlying{"CoinsCollectedFlying", 0};
    static inline Saved<int> CityCoinsCollected{"CityCoinsCollected", 0};
    static inline Saved<int> ArcticCoinsCollected{"ArcticCoinsCollected", 0};
    static inline Saved<int> FuturePowerupsCollected{"FuturePowerupsCollected", 0};
    static inline Saved<int> IslandCoinsCollected{"IslandCoinsCollected", 0};
    static inline Saved<int> WildWestCoinsCollected{"WildWestCoinsCollected", 0};
    // The visit counters use shorter keys than their names, such as "CityVisits", so look them up
    // by key when inspecting a stored profile.
    static inline Saved<int> TimesVisitedCity{"CityVisits", 0};
    static inline Saved<int> TimesVisitedSuburbs{"SuburbVisits", 0};
    static inline Saved<int> TimesVisitedPark{"ParkVisits", 0};
    static inline Saved<int> TimesVisitedSubway{"SubwayVisits", 0};
    static inline Saved<int> TimesVisitedFuture{"FutureVisits", 0};
    static inline Saved<int> TimesVisitedWest{"WestVisits", 0};
    static inline Saved<int> TimesVisitedArctic{"ArcticVisits", 0};
    static inline Saved<int> TimesVisitedIsland{"IslandVisits", 0};

    // Daily login, live events, the word hunt and timers; dates are in the form of DateTime::ToString
    static inline Saved<int> CurrentDay{"CurrentDayDailyLogin", 0};
    static inline Saved<std::string> DailyStartDate{"DailyStartDate", ""};
    static inline Saved<std::string> LastSignInDate{"LastSignInDate", ""};
    static inline Saved<std::string> NextRewardDeadline{"NextRewardDeadline", ""};
    static inline Saved<int> CurrentDayEvent{"CurrentDayEvent", 0};
    static inline Saved<std::string> EventStartDate{"EventStartDate", ""};
    static inline Saved<int> DayCompleted{"DayCompleted", 0};
    static inline SavedMoment TimeUntilNextWord{"TimeUntilNextWord"};
    // Flushed at once, whereas the moment above it has no function of its own here.
    static inline Secure<bool> WordAvailable{"WordAvailable", false, Flush};
    static inline Saved<std::string> FreeSpinTimer{"FreeSpinTimer", ""};
    // Text, although its target below is a number; both start at -1, so a reader has to convert
    // this one before comparing them.
    static inline Saved<std::string> RewardTimeCurrent{"RewardTimeCurrent", "-1"};
    static inline Saved<int> RewardTimeTarget{"RewardTimeTarget", -1};

    // Options, the shop and the offline leaderboard
    static inline Saved<float> Sensitivity{"Sensitivity", DefaultSensitivity};
    static inline Saved<float> Music{"Music", DefaultMusicLevel};
    static inline Saved<float> Sound{"Sound", DefaultSoundLevel};
    static inline Saved<int> ShopInter{"ShopInter", 0};
    static inline Saved<std::string> PlayerScores{"PlayerScores", ""};
    static inline Saved<std::string> PlayerName{"PlayerName", "You"};

    /// Runs started with the character of id `number` - 1.
    static Saved<int> TimesRanChar(int number) { return {fmt::format("Char{}Runs", number)}; }

    /// Set by the ratings manager. The monthly popup is remembered per version, and counts as shown without one.
    static inline std::function<std::optional<std::string>()> RatingsVersion;
    // Returns 1 while no version is known, so a caller that tests it won't show the popup then.
    // The setter drops its value in that case.
    static int ShownMonthlyPopup();
    static void SetShownMonthlyPopup(int shown);

    // The day is part of the key, so every day has an entry of its own and none is cleared by
    // writing another.
    static int GetRewardCollected(int day);
    static void SetRewardCollected(int day, int value);

    static int GetShoppingItem(int itemID);
    /// Counts one more of this item. Reaching `target` starts the count again and earns a scratch card.
    static void SetShoppingItem(int itemID, int target);

    /// The five numbers joined by "/"; empty when the slot has no mission.
    static std::string GetMission(int missionNumber);
    static void SetMission(int missionNumber, int missionTypeID, int currentValue, int targetValue, int coinReward,
                           int xpReward);

    // Builds a handle for the call, which lets a key be chosen at run time, as the unlock entries
    // do. The default is returned for an entry that was never written.
    static int GetIntSecure(const std::string& key, int defaultValue = 0) { return Secure<int>(key, defaultValue); }
    // The handle is made without a function to run, so a write raises no signal and flushes
    // nothing. Call SaveAll when the value must reach the disk.
    static void SetIntSecure(const std::string& key, int value) { Secure<int>(key).Set(value); }
    static bool GetBoolSecure(const std::string& key, bool defaultValue = false) {
        return Secure<bool>(key, defaultValue);
    }
    // Silent and unflushed too, even for a key whose own member would flush.
    static void SetBoolSecure(const std::string& key, bool flag) { Secure<bool>(key).Set(flag); }

    /// Flushes the store to the disk.
    static void SaveAll();
};
