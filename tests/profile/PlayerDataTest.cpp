/*
 * Checks how profile values behave when they are assigned, read, damaged in the store and
 * announced to listeners. The values look like plain variables, but each access goes through
 * Preferences, so many tests write or read the stored entry directly to see the other side. A
 * fresh profile starts with 200 coins, on which several expected numbers rest.
 */
#include "foundation/helpers/QLUtility.h"
#include "platform/core/Clock.h"
#include "platform/core/Strings.h"
#include "platform/net/Analytics.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "profile/PlayerData.h"
#include "support/EngineTest.h"

namespace {

using PlayerDataTest = EngineTest;

TEST_F(PlayerDataTest, SecureValuesHaveAFixedStoredForm) {
    // One assignment writes two entries. Their keys and contents are pinned because a change to
    // either would make profiles that are already stored unreadable.
    PlayerData::Gems = -12;
    EXPECT_EQ(Preferences::GetInt("hoYhHnbv"), -12);
    EXPECT_EQ(Preferences::GetString("GemValue"), "4.3");
    EXPECT_EQ(PlayerData::Gems, -12);
}

TEST_F(PlayerDataTest, TamperedValuesReadAsTheirDefaults) {
    // A zero that was properly assigned must not be mistaken for a missing or damaged value.
    PlayerData::FreeXPRemaining = 0;
    EXPECT_EQ(PlayerData::FreeXPRemaining, 0);
    // Writing only the number bypasses the assignment, so the read gives the default 8. The next
    // proper assignment makes the value valid again.
    Preferences::SetInt(QLUtility::ScrambleStringFlip("FreeXPRemaining"), 999);
    EXPECT_EQ(PlayerData::FreeXPRemaining, 8);
    PlayerData::FreeXPRemaining = 3;
    EXPECT_EQ(PlayerData::FreeXPRemaining, 3);

    EXPECT_TRUE(PlayerData::ShowingNewMissionTag);
    // This flag is true in a fresh profile but reads as false once its entry has been altered.
    Preferences::SetInt(QLUtility::ScrambleStringFlip("ShowingNewMissionTag"), 2);
    EXPECT_FALSE(PlayerData::ShowingNewMissionTag);
}

TEST_F(PlayerDataTest, ArithmeticSaturatesAndScoresAreWhole) {
    // 200 + INT32_MAX would overflow, so the sum stays at the limit. Below, -5 - INT32_MAX is four
    // less than INT32_MIN and stops there in the same way.
    PlayerData::Coins += INT32_MAX;
    PlayerData::Coins++;
    EXPECT_EQ(PlayerData::Coins, INT32_MAX);
    PlayerData::Gems = -5;
    PlayerData::Gems -= INT32_MAX;
    EXPECT_EQ(PlayerData::Gems, INT32_MIN);

    // Fractions are cut towards zero, so -12.9 is stored as -12.
    for (const auto& [score, stored] : {std::pair{12.9f, 12}, {-12.9f, -12}, {1e20f, INT32_MAX}}) {
        PlayerData::BestScore = score;
        EXPECT_EQ(Preferences::GetInt("BestScore"), stored);
    }
}

TEST_F(PlayerDataTest, AssigningOneValueToAnotherCopiesTheNumber) {
    PlayerData::MostCoins = PlayerData::Coins;
    // Changing the source afterwards must leave the copy at 200.
    PlayerData::Coins = 1;
    EXPECT_EQ(fmt::format("{:04} {}", PlayerData::MostCoins, PlayerData::PlayerName), "0200 You");
}

TEST_F(PlayerDataTest, ChangesAreToldInOrder) {
    std::vector<std::string> told;
    PlayerData::CoinsSpent.Connect(this, [&](int amount) { told.push_back(fmt::format("spent {}", amount)); });
    PlayerData::CoinsChanged.Connect(this, [&] { told.push_back(fmt::format("coins {}", PlayerData::Coins)); });
    PlayerData::XPChanged.Connect(this, [&] { told.push_back(fmt::format("xp {}", PlayerData::currentXP)); });
    PlayerData::LevelUpCheckDue.Connect(this, [] {
        // The check runs before the change is announced. Taking 100 from 130 is itself an
        // assignment and tells "xp 30"; the outer assignment then tells the same value again.
        if (PlayerData::currentXP >= 100) PlayerData::currentXP -= 100;
    });
    PlayerData::Coins += 10;
    PlayerData::Coins -= 60;
    PlayerData::currentXP = 130;
    EXPECT_EQ(told, (std::vector<std::string>{"coins 210", "spent 60", "coins 150", "xp 30", "xp 30"}));
}

TEST_F(PlayerDataTest, OnlySomeValuesFlushTheStore) {
    PlayerData::Coins = 5;
    EXPECT_FALSE(Files::Exists(DataFolder() / "preferences.json"));
    // This assignment writes the whole store to disk, including the coins that were waiting in
    // memory.
    PlayerData::ArcticUnlocked = true;
    Preferences::Open();
    EXPECT_EQ(PlayerData::Coins, 5);
    EXPECT_TRUE(PlayerData::ArcticUnlocked);
}

TEST_F(PlayerDataTest, EachKindOfPowerUpCountsOnce) {
    PlayerData::PickedUpMagnet = true;
    // Clearing and setting the flag again must not count the magnet twice. The helmet goes to the
    // other counter.
    PlayerData::PickedUpMagnet = false;
    PlayerData::PickedUpMagnet = true;
    PlayerData::PickedUpJetpack = true;
    PlayerData::HelmetUsed = true;
    EXPECT_EQ(PlayerData::LocalNumDiffPowerupsUsed, 2);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed, 1);
}

TEST_F(PlayerDataTest, AFullShoppingListEarnsAScratchCard) {
    // The third item fills the list of 3, so the stored count returns to 0 and a card is earned.
    // Reading with -1 as the fallback tells a stored 0 from a missing entry.
    for (const int expected : {1, 2, 0}) {
        PlayerData::SetShoppingItem(2, 3);
        EXPECT_EQ(Preferences::GetInt("ShoppingItem2", -1), expected);
    }
    EXPECT_EQ(PlayerData::ScratchCards, 1);
    Analytics::Flush();
    EXPECT_TRUE(Strings::Contains(Files::Read(DataFolder() / "analytics.jsonl").value(), "Shopping 2 Complete"));
}

TEST_F(PlayerDataTest, AStoredDateThatDoesNotParseIsThePresent) {
    // February has no 31st, so the text cannot be read as a date.
    Preferences::SetString("TimeUntilNextWord", "31/02/2026");
    EXPECT_EQ(PlayerData::TimeUntilNextWord.Get(), Clock::UtcNow().ToString());
    PlayerData::TimeUntilNextWord = "2030-01-02T03:04:05";
    EXPECT_EQ(PlayerData::TimeUntilNextWord.Get(), "2030-01-02T03:04:05");
}

}  // namespace
