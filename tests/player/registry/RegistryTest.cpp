/*
 * Runs with the registry's characters and boards in turn and checks that lookups outside its lists
 * give null. The loop goes over the boards and picks the character to match, with a fresh run for
 * each pair so that the selection takes effect.
 */
#include "player/RunnerTest.h"
#include "player/props/HelmetController.h"
#include "player/props/JetpackController.h"
#include "player/registry/BMXCharaceBikeManager.h"

using Registry = RunnerTest;

TEST_F(Registry, EveryCharacterAndBoardCanBeRunWithAndOnlyOneStaysLoaded) {
    const auto& registry = *BMXCharaceBikeManager::Instance;
    for (int id = 0; id < std::ssize(registry.hoverboards); ++id) {
        // Characters wrap round when there are more boards: with 10 characters, board 12 goes to
        // character 2. Each character gets a turn only while there are at least as many boards as
        // characters.
        PlayerData::CharacterSelected = id % static_cast<int>(registry.characters.size());
        PlayerData::BikeSelected = id;
        Restart();
        ASSERT_TRUE(Runner().helmetController && Runner().jetpackController);
        RaiseShield();
        Play("swipe left\nwait 0.3\nswipe left\nwait 0.6\nswipe up\nwait 0.8\nswipe down\nwait 1.2");
        EXPECT_TRUE(Shows("HB_Char_Ride"));
        EXPECT_EQ(std::ranges::count_if(registry.characters, &BMXCharacterAssetData::IsLoaded), 1);
        // Gives back the board that raising the shield used up.
        ++PlayerData::Hoverboard;
    }
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

TEST_F(Registry, WhatDoesNotExistIsNone) {
    const auto& registry = *BMXCharaceBikeManager::Instance;
    EXPECT_EQ(registry.GetCharacter(static_cast<int>(registry.characters.size())), nullptr);
    EXPECT_EQ(registry.GetHoverboard(-1), nullptr);
    EXPECT_EQ(registry.GetBike(0, 0), nullptr);
    EXPECT_EQ(registry.GetGlider(13, 1), nullptr);
    EXPECT_EQ(registry.GetGlider(13, 0)->Path, "Gliders/Handglider_Steelsong");

    BMXCharacterAssetData missing("Characters/", "Nobody");
    missing.Load();
    EXPECT_FALSE(missing.ObjectData());
    EXPECT_EQ(Complaints().size(), 2u);
}
