/*
 * Crashes the runner in different ways and checks what follows: the delay before the death state,
 * the saved totals, the shield and its cooldown, and what a revive or restart carries over. Crash
 * lays a blocker with a coin in front of it in the runner's current lane and expects death, so it
 * also serves as proof that a runner can still die at the end of a test.
 */
#include "menus/stack/NMenuManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/ui/Ui.h"
#include "player/RunnerTest.h"
#include "player/props/HelmetController.h"

class Crashes : public RunnerTest {
protected:
    void Crash() {
        // The coin lies 8 before the blocker and is collected on the way, which gives the single
        // coin counted in the first test.
        Lay({{AVOID9, Place().x}}, {{Place().x, 0.5f, -8}});
        // A failure here leaves only this method; the calling test carries on.
        ASSERT_FALSE(RunTo(5));
    }

    static bool ShadowShows() { return Scenes::FindObject("Shadow")->IsActiveInHierarchy(); }
    static bool CarriesEffects() { return Runner().effects.particleHolder->IsWithin(*Runner().PlayerTransform); }
};

TEST_F(Crashes, ACrashEndsTheRunAndIsSavedOnce) {
    RemoteConfig::Activate(Json::Object({{"FirstReviveDeath", 99}}));
    const int coins = PlayerData::Coins;
    Crash();
    EXPECT_FALSE(ShadowShows());
    // 25 for the cell already run through and 12 for the part of the next one up to the blocker.
    // The same 37 is expected in the record and in the file.
    EXPECT_EQ(GameData::DistanceThisRun, 25 + 12);
    EXPECT_TRUE(Strings::Contains(Events(), "Test__course_avoid"));
    // The death state comes between 1.5 and 1.7 s after the crash.
    RunSeconds(1.5f);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    RunSeconds(0.2f);
    EXPECT_EQ(GameData::GameState, GameState::Death);

    Runner().SendToDeathMenu();
    EXPECT_EQ(PlayerData::SavedNumberOfRuns, 1);
    EXPECT_EQ(PlayerData::TotalCoins, 1);
    EXPECT_GT(PlayerData::Coins, coins);
    EXPECT_EQ(PlayerData::FurthestDistance, 37);
    EXPECT_EQ(PlayerData::BestScore, std::trunc(GameData::ScoreThisRun));
    // Reads the file itself, since the values in memory would look right even if nothing had been
    // written.
    EXPECT_EQ(Json::Parse(*Files::Read(DataFolder() / "preferences.json"))["TotalDistance"].AsInt(), 37);
    EXPECT_EQ(Runner().timesDiedEarly, 1);
}

TEST_F(Crashes, TheShieldTakesOneHitAndThenCoolsDownOnce) {
    RaiseShield();
    EXPECT_EQ(PlayerData::Hoverboard, 5);
    EXPECT_TRUE(Shows("HB_Char_Ride"));
    // The second blocker stands 8 behind the first, so reaching 12 shows that losing the shield
    // also covers what follows closely.
    Lay({{AVOID1}, {AVOID1, 0, 8}});
    EXPECT_TRUE(RunTo(12));
    EXPECT_FALSE(Runner().m_PlayerHoverBoard->IsActiveInHierarchy());
    EXPECT_TRUE(CarriesEffects());
    // During the cooldown this must do nothing and cost no board.
    Runner().ActivateHoverboard();
    EXPECT_EQ(PlayerData::Hoverboard, 5);

    RunSeconds(10);
    // Once over, the cooldown must not start again by itself in the next 20 s.
    EXPECT_FALSE(RunUntil([] { return Runner().cooldownActive; }, 20));
    Crash();
}

TEST_F(Crashes, TheShieldRunsOutAndNeedsABoard) {
    PlayerData::Hoverboard = 1;
    RaiseShield();
    RunSeconds(24.8f);
    EXPECT_TRUE(Runner().helmetController->IsActive());
    RunSeconds(0.3f);
    EXPECT_TRUE(Shows("Running_Run"));
    // Waits until the cooldown has passed, so that the lack of a board is the only reason left for
    // the tap to do nothing.
    RunSeconds(10.2f);
    Play("tap HoverboardBtn");
    EXPECT_FALSE(Runner().helmetController->IsActive());
    EXPECT_EQ(PlayerData::Hoverboard, 0);
}

TEST_F(Crashes, WaterAndWallsGoThroughTheShieldAndRefundTheRocket) {
    for (const VKObstacleType type : {ONELANE1, AVOID11}) {
        RaiseShield();
        // The rocket is armed but can't help against these two. Each round gives one back, which
        // makes the 2 at the end.
        GameData::ShouldDeathRocket = true;
        Lay({{type}});
        EXPECT_FALSE(RunTo(5));
        EXPECT_EQ(Shows("HB_Char_Swim"), type == ONELANE1);
        Restart();
    }
    EXPECT_EQ(PlayerData::DeathRocket, 2);
}

TEST_F(Crashes, AHazardHidesTheShadowOfAnInvincibleRunnerForTheRestOfTheRun) {
    for (const VKObstacleType hazard : {ONELANE1, ONELANE2}) {
        World().IsInvincible = true;
        Lay({{hazard}});
        // Stops short of the hazard first, to show that the hazard and not the invincibility hides
        // the shadow.
        EXPECT_TRUE(RunTo(-5));
        EXPECT_TRUE(ShadowShows());
        EXPECT_TRUE(RunTo(15));
        EXPECT_FALSE(ShadowShows()) << EnumName(hazard);
        Restart();
        EXPECT_TRUE(ShadowShows()) << "a new run";
    }
}

TEST_F(Crashes, AReviveGoesOnAndAnImmediateSecondCrashIsForgiven) {
    Crash();
    const float score = GameData::ScoreThisRun;
    Revive();
    EXPECT_TRUE(ShadowShows() && CarriesEffects());
    RunFrames(2);
    EXPECT_TRUE(Shows("Running_Run"));

    Runner().KillPlayer(false, nullptr, false);
    // 2.3 s is longer than a crash needs to reach the death state, so a runner still running has
    // been forgiven.
    Play("wait 2.3\nassert playerState = Running\nassert menu = MenuPlay\nwait 4");
    EXPECT_GT(GameData::ScoreThisRun, score);
    Crash();
    Play("until menu = MenuResurrection");
}

TEST_F(Crashes, AForcedDeathAfterACrashDoesNotMakeTheNextRunImmortal) {
    Crash();
    Restart();
    RunSeconds(2);
    EXPECT_EQ(State(), PlayerState::Running);
    // The restart came while the first death was still pending, and nothing of it may protect the
    // new run.
    Crash();
}

TEST_F(Crashes, ARunKeepsTheStoreOffTheDisk) {
    PlayerData::SaveAll();
    const auto before = Files::Read(DataFolder() / "preferences.json");
    // Changes the store in memory only, so there is something to write that must wait until the
    // run is left.
    PlayerData::TotalChavsHit = 7;
    RunSeconds(8);
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json"), before);
    GoHome();
    RunSeconds(6);
    EXPECT_NE(Files::Read(DataFolder() / "preferences.json"), before);
}

TEST_F(Crashes, AReviveOrANewRunDoesNotSweepFromTheCrashSite) {
    const auto survivesABlockerAtTheSite = [&] {
        Lay({{AVOID9}});
        GameData::PlayerCurrentCell->GetNextCell()->OnUpdate();  // Shows it before the runner's first step.
        // The frames are long, so a sweep starting at the old crash site would hit the blocker
        // straight away.
        for (int frame = 0; frame < 3; ++frame) Engine::RunFrame(0.05f);
        return !IsDead();
    };
    Crash();
    Revive();
    EXPECT_TRUE(survivesABlockerAtTheSite());

    // Dies at the blocker that the check has just laid, which sets up a second crash site for the
    // new run.
    ASSERT_FALSE(RunTo(5));
    GoHome();
    NMenuManager::Manager->PlayGame();
    EXPECT_TRUE(survivesABlockerAtTheSite());
}

TEST_F(Crashes, APowerUpAndItsRingStandStillUntilTheRevive) {
    PickUp(PowerUpType::Magnet);
    Crash();
    RunFrames(1);
    const auto images = Scenes::FindAll<Image>();
    const auto ring = std::ranges::find_if(images, [](const Image* image) {
        return image->Object().name == "Fill" && image->Object().IsActiveInHierarchy();
    });
    ASSERT_NE(ring, images.end());
    const float left = GameData::MagnetTimeRemaining;
    Revive();
    EXPECT_NEAR(GameData::MagnetTimeRemaining, left, 0.05f);
    // The ring is full at ten seconds, so 7 s left would show as 0.7.
    EXPECT_NEAR((*ring)->fillAmount, left / 10, 0.01f);
}
