/*
 * Runs a reward calendar whose progress is kept in PlayerData. Initialize replaces unreadable
 * dates and then lets CheckMoveForward go on to the next day, once the current one is claimed and
 * its deadline has passed. Show opens the menu for an unclaimed day, GiveReward adds to the
 * matching balance, and CompleteDay records the claim and sets the next deadline. Days count from
 * 0 in the code and the store, and from 1 in the log.
 */
#include "rewards/login/DailyLoginManager.h"

#include "menus/stack/NMenuManager.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"

namespace {

using RewardDay = DailyLoginManager::RewardDay;
using RewardIcons = DailyLoginManager::RewardIcons;

// Pairs the icon, as a pointer to a member of RewardIcons, with the balance that the reward is
// added to.
struct RewardKind {
    Sprite RewardIcons::*icon;
    Stored<int>* balance;
};

const RewardKind& KindOf(RewardDay::RewardType type) {
    // Indexed by the number of the type, so the rows must keep the order of RewardType.
    static const RewardKind kinds[] = {{&RewardIcons::coins, &PlayerData::Coins},
                                       {&RewardIcons::gems, &PlayerData::Gems},
                                       {&RewardIcons::hoverboard, &PlayerData::Hoverboard},
                                       {&RewardIcons::XP, &PlayerData::currentXP}};
    return kinds[static_cast<int>(type)];
}

std::array<Saved<std::string>*, 3> StoredDates() {
    return {&PlayerData::DailyStartDate, &PlayerData::LastSignInDate, &PlayerData::NextRewardDeadline};
}

bool IsPastDeadline() {
    return Clock::UtcNow() > DateTime::Parse(PlayerData::NextRewardDeadline.Get()).value_or(DateTime());
}

void ClearClaims() {
    for (int day = 0; day < DailyLoginManager::DayCount; ++day) PlayerData::SetRewardCollected(day, 0);
}

}  // namespace

void RewardDay::SetUp(int _currentDay) const {
    const RewardIcons& icons = Instance()->rewardIcons;
    const bool isToday = _currentDay == StoredDay();
    menuObject.icon->sprite = icons.*KindOf(type).icon;
    if (menuObject.bigIcon && type == RewardType::Coins) menuObject.bigIcon->sprite = icons.bigCoins;
    menuObject.amountText->text = std::to_string(amount);
    menuObject.dayText->text = isToday ? "TODAY" : name;
    // The tick goes by place in the week, not by the claim. With day 3 stored, cards 0 to 2 are
    // ticked, card 3 reads "TODAY" and the rest show their names.
    menuObject.tick->SetActive(_currentDay < StoredDay());
    menuObject.background->colour = isToday ? todayBG : normalBG;
}

void RewardDay::GiveReward(bool _doubled) {
    // Doubled in 64 bits, so that a very large amount is capped instead of overflowing.
    if (_doubled) amount = Saturate(std::int64_t{amount} * 2);
    *KindOf(type).balance += amount;
    PlayerData::SaveAll();
}

void DailyLoginManager::Assemble() {
    const Scenes::Assembly assembly;
    SceneObject::Create("DailyLoginManager").Add<DailyLoginManager>();
}

DailyLoginManager::DailyLoginManager() {
    const Json days = Resources::ReadJson("data/dailyLogin.json");
    rewards.resize(DayCount);
    for (size_t i = 0; i < rewards.size(); ++i) {
        rewards[i].name = days[i]["name"].AsText();
        // A type name that is not in the enum throws here, so the data file and the enum must
        // change together.
        rewards[i].type = ParseEnum<RewardDay::RewardType>(days[i]["type"].AsText()).value();
        rewards[i].amount = days[i]["amount"].AsInt();
    }
}

int DailyLoginManager::StoredDay() {
    // Callers use the result as an index into the rewards, so a stored 9 is read as 6.
    return std::clamp(PlayerData::CurrentDay.Get(), 0, DayCount - 1);
}

bool DailyLoginManager::IsTodayClaimed() {
    return PlayerData::GetRewardCollected(StoredDay()) == 1;
}

void DailyLoginManager::Initialize() {
    currentDay = StoredDay();
    for (Saved<std::string>* date : StoredDates()) {
        // An unreadable deadline becomes the present moment, so it holds nothing back once the
        // clock has moved on.
        if (!DateTime::Parse(date->Get())) *date = Clock::UtcNow().ToString();
    }
    CheckMoveForward();
    Log::Info("DailyLogin: day {}, claimed {}, deadline {}", currentDay + 1, IsTodayClaimed(),
              PlayerData::NextRewardDeadline);
}

void DailyLoginManager::CheckMoveForward() {
    if (!IsTodayClaimed() || !IsPastDeadline()) return;
    // One step for each call: day 2 becomes 3, which is normally unclaimed and so stops a further
    // step. Day 6 becomes 0.
    currentDay = (currentDay + 1) % DayCount;
    PlayerData::CurrentDay = currentDay;
    if (currentDay != 0) return;
    // A new week begins. Without this, day 0 would still count as claimed from the week before.
    ClearClaims();
    PlayerData::DailyStartDate = Clock::UtcNow().ToString();
}

void DailyLoginManager::Show() {
    if (IsTodayClaimed() || !IsPastDeadline()) return;
    // Brings currentDay in line with the store. The calendar does not move on here, because the
    // day is known to be unclaimed.
    Initialize();
    NMenuManager::Manager->DisplayDailyLoginMenu();
}

void DailyLoginManager::CompleteDay() {
    Today().complete = true;
    PlayerData::SetRewardCollected(StoredDay(), 1);
    // The last second of the day: a claim at 10:00 holds until 23:59:59. It is stored in UTC
    // because IsPastDeadline compares it with the UTC clock.
    const DateTime endOfDay = Clock::Today().AddDays(1).AddSeconds(-1);
    PlayerData::NextRewardDeadline = Clock::ToUtc(endOfDay).ToString();
    Log::Info("DailyLogin: day {} claimed, closed until {}", StoredDay() + 1, endOfDay.ToString());
}

void DailyLoginManager::ResetData() {
    PlayerData::CurrentDay = currentDay = 0;
    for (Saved<std::string>* date : StoredDates()) *date = std::string();
    ClearClaims();
    Log::Info("DailyLogin: reset");
}

void DailyLoginManager::FrameStep() {
    // In a debug build this key opens the menu without asking whether a reward is waiting.
    if (Application::IsDebugBuild && Input::WentUp(Key::Equals)) NMenuManager::Manager->DisplayDailyLoginMenu();
}

void DailyLoginManager::OnFocusChanged(bool) {
    // Runs when focus is lost as well as when it is gained, since the argument is ignored.
    PlayerData::LastSignInDate = Clock::UtcNow().ToString();
}
