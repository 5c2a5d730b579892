/*
 * Checks the hero and board catalogues: their order, models, keys and prices, and how selections
 * and unlocks are stored. Values are often written straight into Preferences or RemoteConfig, so
 * that the catalogue has to cope with what it finds there. Reopening Preferences stands for a
 * restart of the game.
 */
#include <set>

#include "platform/net/RemoteConfig.h"
#include "platform/scene/Template.h"
#include "platform/storage/Preferences.h"
#include "profile/CharacterData.h"
#include "profile/HoverboardData.h"
#include "profile/PlayerData.h"
#include "support/EngineTest.h"

namespace {

using CatalogueTest = EngineTest;

// Holds for both catalogues: ids count up from 0 without gaps, and only the first entry is free.
// The caller passes the same key set for heroes and boards, so a key shared between the two kinds
// fails as well.
template <class Entry>
void ExpectSound(size_t count, std::set<std::string>& unlockKeys) {
    ASSERT_EQ(Entry::All().size(), count);
    for (int id = 0; const Entry& entry : Entry::All()) {
        EXPECT_EQ(entry.IsFree, id == 0) << entry.Name;
        EXPECT_EQ(entry.CharacterId, id++);
        EXPECT_TRUE(Template::Exists(entry.ResourcePath)) << entry.ResourcePath;
        EXPECT_TRUE(unlockKeys.insert(entry.UnlockKey).second) << entry.UnlockKey;
    }
}

TEST_F(CatalogueTest, EveryShippedEntryHasItsModelAndItsOwnKey) {
    std::set<std::string> unlockKeys{""};
    ExpectSound<CharacterData>(11, unlockKeys);
    ExpectSound<HoverboardData>(13, unlockKeys);
}

/// Browsing left to right, each hero or board sold for coins costs more than the one before it.
TEST_F(CatalogueTest, CoinPricesClimbAlongTheStrip) {
    int previous = 0;
    for (const CharacterData& hero : CharacterData::All()) {
        // Skipped heroes leave the previous price as it is, so the climb is measured between coin
        // prices only.
        if (hero.IsFree || hero.IsSpecial || hero.isPremiumCurrency) continue;
        EXPECT_GT(hero.Price[0], previous) << hero.Name;
        previous = hero.Price[0];
    }
    previous = 0;
    for (const HoverboardData& board : HoverboardData::All()) {
        if (board.IsFree) continue;
        EXPECT_GT(board.Price, previous) << board.Name;
        previous = board.Price;
    }
}

TEST_F(CatalogueTest, StoredSelectionsOutsideTheCatalogueReadAsZero) {
    // The eleven heroes have ids 0 to 10, so 11 is the first id past the end. Reading the
    // selection falls back to 0, while asking for that type directly throws.
    Preferences::SetInt("CharacterSelected", 11);
    Preferences::SetInt("CharacterCostumeSelected", INT32_MAX);
    Preferences::SetInt("BikeSelected", -3);
    EXPECT_TRUE(CharacterData::GetDataForID(0)->IsEquipped(0));
    EXPECT_EQ(HoverboardData::Selected().CharacterId, 0);
    EXPECT_THROW(CharacterData::GetDataForType(11), std::out_of_range);
}

TEST_F(CatalogueTest, AnUnlockIsNeededToSelectAndSurvivesARestart) {
    // The ids become 21 and 22, clear of the shipped ones. Each pass uses its save type as the
    // unlock key too, so the two checks after the loop can tell where each unlock was stored.
    for (int id = 20; const char* saveType : {"Unsecure", "BasicScramble"}) {
        const Json fields = Json::Object({{"CharacterId", ++id}, {"UnlockKey", saveType}, {"SaveType", saveType}});
        CharacterData& character = CharacterData::Register(fields);
        // Selecting a locked character must change nothing.
        character.SetAsSelected(0);
        EXPECT_FALSE(character.IsEquipped(0));

        character.UnlockAndSelect(2);
        EXPECT_TRUE(character.IsEquipped(2));
        EXPECT_FALSE(character.IsEquipped(0));
        // Rereading the store shows that the unlock and the selection were really written out.
        Preferences::Open();
        EXPECT_EQ(Preferences::GetInt("CharacterSelected"), id);
        // Registering the same fields again must find the unlock in the store, while a lookup by
        // id still returns the entry registered first.
        EXPECT_TRUE(CharacterData::Register(fields).IsUnlocked(0));
        EXPECT_EQ(CharacterData::GetDataForID(id), &character);
    }
    EXPECT_EQ(Preferences::GetInt("Unsecure"), 1);
    EXPECT_EQ(PlayerData::GetIntSecure("BasicScramble"), 1);
}

TEST_F(CatalogueTest, FreeEntriesNeedNoUnlock) {
    EXPECT_TRUE(CharacterData::Selected().IsUnlocked(0));
    EXPECT_FALSE(CharacterData::Selected().IsUnlocked(1));
    EXPECT_TRUE(HoverboardData::Selected().IsUnlocked());
    // The free board's key already reads as 1, although nothing here unlocked it.
    EXPECT_EQ(PlayerData::GetIntSecure(HoverboardData::Selected().UnlockKey), 1);
    EXPECT_FALSE(HoverboardData::GetDataForID(1)->IsUnlocked());
}

TEST_F(CatalogueTest, RemotePrices) {
    // The list starts at id 5, so id 8 costs 400 and id 4 has no price and gives 0. A negative
    // entry is a price in gems: -50 means 50 gems. Lists that are too short or hold no numbers
    // also give 0.
    const char* good = "[ 100, -50, 300, 400 ]";
    const std::tuple<const char*, int, int, bool> cases[] = {
        {good, 5, 100, false}, {good, 6, 50, true},       {good, 8, 400, false},           {good, 4, 0, false},
        {"", 5, 0, false},     {"[ 1, 2 ]", 7, 0, false}, {"[ a, b, c, d ]", 6, 0, false},
    };
    for (const auto& [prices, id, cost, inGems] : cases) {
        RemoteConfig::Activate(Json::Object({{"CharacterPrices", prices}}));
        CharacterData character{Json()};
        // The cost is asked for first, because the character is built without an id and its
        // currency can only follow from this call.
        EXPECT_EQ(character.GetCharacterCost(id), cost) << prices << id;
        EXPECT_EQ(character.isPremiumCurrency, inGems) << prices << id;
    }
}

}  // namespace
