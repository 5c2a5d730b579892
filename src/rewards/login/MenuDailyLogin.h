#pragma once

#include <optional>

#include "menus/stack/IMenu.h"
#include "rewards/flight/RewardCollection.h"

class DailyLoginManager;
class Image;
class Text;

/// The login calendar's screen: the week, then today's reward to collect or to double by a video. It lies over the main
/// menu, and only collecting leads on from it.
class MenuDailyLogin : public IMenu {
public:
    /// Needs the DailyLoginManager and the top bar.
    static void Assemble();

    void Show() override;
    void OnBackButtonPressed() override {}

    /// Flies today's reward to its counter, pays it and returns to the main menu. Does nothing while one is under way.
    void GiveReward(bool _double);

    void ClaimOnClick();
    void CollectOnClick();
    void DoubleOnClick();
    void BackButtonOnClick();

private:
    void Bind(const Layout& layout) override;
    void OnQuit() override { PayClaim(); }

    void BindDays(const Layout& layout);
    void BindFlights(const Layout& layout);
    /// In the order of the kinds of reward.
    std::array<RewardCollection::AnimationStyle*, 4> Flights();
    void ShowChoice(bool show);
    /// The top bar has no counter of hoverboards for them to fly to, so this screen brings its own.
    void ShowBoardCount();
    Routine ClaimSequence(bool doubled);
    /// Pays the claim that is in the air, if there is one.
    void PayClaim();

    Handle<SceneObject> rewardsPanel, claimPanel;
    Handle<Button> collectButton, doubleButton;
    Handle<Image> rewardIcon;
    Handle<Text> rewardAmount;
    RewardCollection::AnimationStyle coinRewardAnimation, gemRewardAnimation, otherRewardAnimation, keyRewardAnimation;

    Handle<DailyLoginManager> m_Calendar;
    std::vector<Handle<SceneObject>> m_TodayMarks;
    Handle<Text> m_RewardName, m_BoardCount;
    Handle<SceneObject> m_Confetti, m_BoardCounter;
    RoutineHandle m_Claim;
    /// Whether the claim is doubled, from the tap until it is paid.
    std::optional<bool> m_UnpaidClaim;
};
