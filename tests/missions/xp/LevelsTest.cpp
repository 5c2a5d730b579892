/*
 * Tests the XP levels: how added XP is turned into levels, how each level's popup pays its reward,
 * and how the daily videos give free XP. Writing to currentXP raises CurrentXPRank at once,
 * whereas ScoreMultiplier follows as the popups are continued through, so the gap between the two
 * is the number of popups still owed. Cases that want no popup set both to the same level.
 */
#include "driver/GameTest.h"
#include "missions/xp/XPFreePopup.h"
#include "platform/core/Clock.h"
#include "platform/input/Input.h"
#include "platform/net/RemoteConfig.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "profile/HoverboardData.h"
#include "profile/PlayerData.h"
#include "services/adverts/PluginInterface.h"

namespace {

class LevelsTest : public GameTest {
protected:
    // Expects the popups in rising order, one for each level, and the multiplier equal to the
    // level while its popup is up. After the last one, two seconds without a popup show that no
    // further level is owed.
    void ContinueThrough(int firstLevel, int lastLevel) {
        for (int level = firstLevel; level <= lastLevel; ++level) {
            Play(fmt::format("expect LEVEL {0}\nassert ScoreMultiplier = {0}\ntap CONTINUE", level));
        }
        Play("wait 2\nabsent LEVEL UP!");
    }

    static void TapTheChest() {
        // The chest stands in the world and is not a widget, so its centre is projected through
        // the main camera to find where to click.
        for (const Collider* collider : Scenes::FindAll<Collider>()) {
            if (collider->IsLive() && collider->Object().name == "GemChest") {
                Input::FeedMouseMove(Camera::Main()->WorldToScreen(collider->WorldBounds().Centre()));
            }
        }
        Input::FeedMouseButton(MouseButton::Left, true);
        Input::FeedMouseButton(MouseButton::Left, false);
        RunFrames(3);
    }
};

}  // namespace

TEST_F(LevelsTest, OverflowIsMeasuredAgainstEachNewTargetAndEveryLevelIsPaidOnce) {
    LaunchAsRegular();
    const int boards = PlayerData::Hoverboard;
    // Level 1 takes 8, so 20 leave 12 towards the next target of 37.
    PlayerData::currentXP += 20;
    Play("assert CurrentXPRank = 2\nassert currentXP = 12\nwait 4\nexpect 12/37\ncheck\ntap CONTINUE");
    EXPECT_EQ(PlayerData::Hoverboard, boards + 1);

    // 12 + 25 fill the 37; 66 and 95 fill the next two targets, and 1 is left. Three levels are
    // gained in one assignment, but the world is unlocked only as the popups are continued
    // through.
    PlayerData::currentXP += 25 + 66 + 95 + 1;
    Play("assert CurrentXPRank = 5\nassert currentXP = 1\nassert ArcticUnlocked = 0");
    ContinueThrough(3, 5);
    Play("assert ArcticUnlocked = 1\nassert ChestGemNumber = 0");
    EXPECT_EQ(PlayerData::Hoverboard, boards + 1);
}

TEST_F(LevelsTest, PopupsOwedFromTheLastSessionArePaidAtTheStart) {
    // A multiplier of 14 against a rank of 24 leaves ten popups owed, for levels 15 to 24.
    PlayerData::CurrentXPRank = 24;
    PlayerData::ScoreMultiplier = 14;
    LaunchAsRegular();
    EXPECT_EQ(PlayerData::TargetXP, 675);
    ContinueThrough(15, 24);
    Play("assert AztecUnlocked = 1\nassert SpookyTownUnlocked = 1\nassert ArcticUnlocked = 0");
    for (const char* board : {"Boards/Shark", "Boards/Ghost"}) {
        EXPECT_TRUE(std::ranges::find(HoverboardData::All(), board, &HoverboardData::ResourcePath)->IsUnlocked())
            << board;
    }

    // One more than the target of 675. The target does not grow any further, so it must also bring
    // a huge value such as INT32_MAX back below 675 within the assignment.
    PlayerData::currentXP = 676;
    ContinueThrough(25, 25);
    EXPECT_EQ(PlayerData::TargetXP, 675);
    PlayerData::currentXP = INT32_MAX;
    EXPECT_LT(PlayerData::currentXP, 675);
}

TEST_F(LevelsTest, TheChestGivesEightVideosADayAlsoWestOfGreenwich) {
    Clock::ReplaceZone(TimeSpan::FromHours(-8));
    PlayerData::CurrentXPRank = PlayerData::ScoreMultiplier = 10;
    LaunchAsRegular();
    RunSeconds(1);
    TapTheChest();
    Play("expect WATCH ADS FOR FREE XP!\nwait 1\ncheck");
    for (int video = 0; video < 8; ++video) {
        // The next video has to be loaded before the button can play it.
        ASSERT_TRUE(RunUntil([] { return PluginInterface::AdsInstance()->Rewarded.IsReady(); }));
        Play("tap ADButton\nexpect You've earned 10 Free XP\ntap okayBtn");
    }
    // Eight videos of 10 XP make 80. The text 23:5 matches 23:50 to 23:59, so nearly a full day
    // must remain, although the zone is eight hours behind. Moving the clock by 86400 seconds, one
    // day, brings all eight back.
    Play("assert currentXP = 80\nexpect COME BACK TOMORROW\nexpect 23:5\ncheck\ntap exitButton\nclock 86400");
    TapTheChest();
    Play("expect WATCH ADS FOR FREE XP!");
    EXPECT_EQ(PlayerData::FreeXPRemaining, 8);
}

TEST_F(LevelsTest, TheXPScreenShowsTheNextLevelsRewardsWithoutPayingThem) {
    LaunchAsRegular();
    const auto open = [this](int level) {
        // The two values are set together so that no level popup is owed and none covers the
        // screen.
        PlayerData::CurrentXPRank = PlayerData::ScoreMultiplier = level;
        Play(fmt::format("tap XPButton\nexpect LEVEL {}\nwait 1\ncheck", level));
    };
    open(4);
    // At level 4 the screen announces the rewards of level 5, but the world must still be locked.
    Play("expect ARCTIC\nexpect x5\nabsent DELUXE CHEST\nassert ArcticUnlocked = 0\ntap exitButton");
    open(24);
    Play("absent ARCTIC\nabsent x25\ntap exitButton");
    Play("tap Characters\nexpect x24");
}

TEST_F(LevelsTest, AWorldThatUnlocksOutsideTheTableLeavesTheChestInItsPlace) {
    LaunchAsRegular();
    RemoteConfig::Activate(Json::Object({{"Environment_Level_Unlock_1", 25}, {"Environment_Level_Unlock_2", -1}}));
    // The scene is loaded again after the new values are activated, so that it starts with them.
    Scenes::Load("main");
    RunSeconds(1);
    PlayerData::CurrentXPRank = PlayerData::ScoreMultiplier = 4;
    PlayerData::TargetXP = 0;
    // 95 is exactly what level 4 needs, so just one level is gained. Its usual world now unlocks
    // elsewhere, and a gem chest is given instead.
    PlayerData::currentXP = 95;
    ContinueThrough(5, 5);
    Play("assert ChestGemNumber = 1\nassert ArcticUnlocked = 0");
}
