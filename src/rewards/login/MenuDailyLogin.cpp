/*
 * Shows the week of login rewards and takes the player through claiming today's. Show lays out the
 * days, ClaimOnClick swaps in the claim panel, and a plain or doubled claim goes through
 * GiveReward to ClaimSequence, which flies the icon to its counter, pays and opens the main menu.
 * The routine in m_Claim locks out a second claim while it runs. m_UnpaidClaim holds what is still
 * owed, so that PayClaim can settle it from the routine or on quitting.
 */
#include "rewards/login/MenuDailyLogin.h"

#include "menus/stack/NMenuManager.h"
#include "menus/topbar/Topbar.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "profile/PlayerData.h"
#include "rewards/login/DailyLoginManager.h"
#include "services/adverts/VideoRewardHelper.h"

namespace {

constexpr float SecondsAfterPayment = 1;
// Indexed by the reward's type, as are Flights and the counters in BindFlights, so the three lists
// must keep one order: index 2 gives HOVERBOARDS, otherRewardAnimation and the BoardCounter icon.
constexpr std::array RewardNames{"COINS", "GEMS", "HOVERBOARDS", "XP"};

}  // namespace

void MenuDailyLogin::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_DailyLogin = Load<MenuDailyLogin>("MenuDailyLogin");
}

void MenuDailyLogin::Bind(const Layout& layout) {
    m_Calendar = DailyLoginManager::Instance();
    layout.Bind(rewardsPanel, "rewardsPanel");
    layout.Bind(claimPanel, "claimPanel");
    layout.Bind(rewardIcon, "rewardIcon");
    layout.Bind(rewardAmount, "rewardAmount");
    layout.Bind(m_RewardName, "RewardName");
    layout.Bind(m_BoardCounter, "BoardCounter");
    // The same object as m_BoardCounter, here for its text and there to be shown or hidden.
    layout.Bind(m_BoardCount, "BoardCounter");
    layout.Bind(m_Confetti, "Confetti");
    layout.OnClick("claimButton", this, &MenuDailyLogin::ClaimOnClick);
    collectButton = &layout.OnClick("collectButton", this, &MenuDailyLogin::CollectOnClick);
    doubleButton = &layout.OnClick("doubleButton", this, &MenuDailyLogin::DoubleOnClick);
    BindDays(layout);
    BindFlights(layout);
}

void MenuDailyLogin::BindDays(const Layout& layout) {
    for (DailyLoginManager::RewardDay& day : m_Calendar->rewards) {
        // One mark is added at the end of each pass, so the number of marks is the index of the
        // day: Day0 first, then Day1.
        const Layout card = layout.Within(fmt::format("Day{}", m_TodayMarks.size()));
        card.Bind(day.menuObject.background, "");
        card.Bind(day.menuObject.dayText, "dayText");
        card.Bind(day.menuObject.amountText, "amountText");
        card.Bind(day.menuObject.icon, "icon");
        card.Bind(day.menuObject.tick, "tick");
        if (card.Has("bigIcon")) card.Bind(day.menuObject.bigIcon, "bigIcon");
        day.normalBG = day.menuObject.background->colour;
        day.todayBG = Styles::GetColour("yellow");
        card.Bind(m_TodayMarks.emplace_back(), "TodayMark");
    }
}

void MenuDailyLogin::BindFlights(const Layout& layout) {
    const Layout topbar(NMenuManager::Manager->topbar->Object());
    const std::array counters{&topbar.Object("coinsButton/Icon"), &topbar.Object("gemsButton/Icon"),
                              &layout.Object("BoardCounter/Icon"), &topbar.Object("XPButton/Icon")};

    RewardCollection::AnimationStyle flight = RewardCollection::Assemble(layout.Object("Flight"));
    // Bind must have bound rewardIcon before it calls BindFlights, as every flight starts from its
    // object.
    flight.startTarget = &rewardIcon->Object();
    flight.startSize = Vec2(2);
    flight.endSize = Vec2(0.4f);
    flight.curveStrength = -260;
    for (size_t kind = 0; kind < counters.size(); ++kind) {
        flight.endTarget = counters[kind];
        *Flights()[kind] = flight;
    }
}

std::array<RewardCollection::AnimationStyle*, 4> MenuDailyLogin::Flights() {
    return {&coinRewardAnimation, &gemRewardAnimation, &otherRewardAnimation, &keyRewardAnimation};
}

void MenuDailyLogin::Show() {
    IMenu::Show();
    // Resetting the panels during a claim would put the week back in place of the reward in
    // flight.
    if (m_Claim.IsRunning()) return;
    rewardsPanel->SetActive(true);
    claimPanel->SetActive(false);
    for (int day = 0; day < DailyLoginManager::DayCount; ++day) {
        m_Calendar->rewards[day].SetUp(day);
        m_TodayMarks[day]->SetActive(day == DailyLoginManager::StoredDay());
    }
}

void MenuDailyLogin::ShowChoice(bool show) {
    collectButton->SetActive(show);
    doubleButton->SetActive(show);
    m_Confetti->SetActive(!show);
}

void MenuDailyLogin::ShowBoardCount() {
    m_BoardCounter->SetActive(m_Calendar->Today().type == DailyLoginManager::RewardDay::RewardType::Hoverboard);
    m_BoardCount->text = std::to_string(PlayerData::Hoverboard);
}

void MenuDailyLogin::ClaimOnClick() {
    GameAudioController::PlayMenuBack();
    rewardsPanel->SetActive(false);
    claimPanel->SetActive(true);
    ShowChoice(true);
    ShowBoardCount();
    rewardIcon->sprite = m_Calendar->Today().menuObject.icon->sprite;
    for (auto* flight : Flights()) flight->sprite = rewardIcon->sprite;
    rewardAmount->text = std::to_string(m_Calendar->Today().amount);
    m_RewardName->text = RewardNames[static_cast<size_t>(m_Calendar->Today().type)];
}

void MenuDailyLogin::CollectOnClick() {
    GiveReward(false);
    Analytics::LogEvent("Daily_Login_Claimed");
}

void MenuDailyLogin::DoubleOnClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::doubleDailyLogin);
    Analytics::LogEvent("Daily_Login_Double");
}

void MenuDailyLogin::BackButtonOnClick() {
    if (m_Claim.IsRunning()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
}

void MenuDailyLogin::GiveReward(bool _double) {
    if (!m_Claim.IsRunning()) m_Claim = StartRoutine(ClaimSequence(_double));
}

Routine MenuDailyLogin::ClaimSequence(bool doubled) {
    Analytics::LogEvent(fmt::format("DailyLogin_Day{0}", DailyLoginManager::StoredDay() + 1));
    // Set before the first wait, so that quitting during the flight still pays through OnQuit.
    m_UnpaidClaim = doubled;
    ShowChoice(false);
    // Only the text is doubled here, in 64 bits so that a large amount cannot overflow an int; 500
    // shows as 1000.
    rewardAmount->text = std::to_string(std::int64_t{m_Calendar->Today().amount} * (doubled ? 2 : 1));
    GameAudioController::PlayCardWhoosh();
    // The reference is to a member, not to the temporary array of pointers, so it stays good
    // across the waits.
    const RewardCollection::AnimationStyle& flight = *Flights()[static_cast<size_t>(m_Calendar->Today().type)];
    flight.PerformAnimation();
    co_await Seconds(flight.speed);

    PayClaim();
    // The count was last written before the payment, so it is refreshed to take in boards just
    // won.
    ShowBoardCount();
    GameAudioController::PlayGemReward1();
    // The flying object goes at once, while its particles get SecondsAfterPayment more before they
    // are disabled.
    flight.rewardAnimationObject->Object().SetActive(false);
    co_await Seconds(SecondsAfterPayment);

    flight.DisableParticles();
    NMenuManager::Manager->DisplayMainMenu();
}

void MenuDailyLogin::PayClaim() {
    // Emptied before paying, so a later call, as from OnQuit, finds nothing owed. The test below
    // asks whether there is a claim at all: a plain claim holds false and is still paid.
    const std::optional<bool> doubled = std::exchange(m_UnpaidClaim, std::nullopt);
    if (!doubled) return;
    // Paying flushes the store, so the claim goes in first and the two reach the disk together.
    m_Calendar->CompleteDay();
    m_Calendar->Today().GiveReward(*doubled);
}
