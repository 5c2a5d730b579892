/*
 * Keeps the state of the word hunt and puts its letters on the track. SpawnLetter lays the next
 * letter, AwardLetter counts it, and the last one leads to CompleteWord, which starts the wait and
 * adds a reward to those owed. ResetWord ends the wait with a new word. The word, the count of
 * letters, the due time and the rewards owed are stored, and CreationStep repairs what it reads
 * back before anything uses it.
 */
#include "rewards/wordhunt/DailyTaskManager.h"

#include "foundation/scene/PoolingManager.h"
#include "menus/stack/NMenuManager.h"
#include "missions/stars/Mission.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "player/runner/GamePlayer.h"
#include "profile/PlayerData.h"
#include "rewards/wordhunt/LetterMaterial.h"
#include "rewards/wordhunt/MenuDailyTask.h"
#include "rewards/wordhunt/RewardDay.h"
#include "rewards/wordhunt/WordHuntRewardPopup.h"
#include "world/pickups/PowerUpObject.h"
#include "world/run/csVeskRun.h"
#include "world/track/stCell.h"

namespace {

// Each word must pass CanBeHunted, or the next start would throw it away. A word listed twice,
// such as "chase", has two chances to be drawn.
constexpr std::array Words{"bone",  "run",   "treat",  "pup",   "beach",  "coins", "puppy",  "boost", "dash",   "bark",
                           "break", "dog",   "friend", "doggo", "swim",   "fast",  "ramp",   "jump",  "spring", "score",
                           "super", "doggy", "park",   "snow",  "pupper", "love",  "hair",   "woof",  "chase",  "truck",
                           "eat",   "slide", "leap",   "lay",   "fur",    "groom", "food",   "play",  "pets",   "fun",
                           "ride",  "speed", "walk",   "chase", "quick",  "soft",  "cuddle", "waggy", "over",   "side",
                           "ball",  "bath",  "happy",  "roll",  "disco",  "ball",  "stand",  "trick", "swing",  "crazy",
                           "sweet", "laugh", "break",  "dream", "dance",  "sleep", "title",  "keep",  "flip",   "spin",
                           "ring",  "tail",  "rush",   "wag"};

/// Day 1 first; see DailyReward::Decode.
constexpr std::array RewardCodes{"-1",   "500", "+5",  "750",  "1000", "-1",   "+5",   "1250", "+5",  "1250",
                                 "1500", "-2",  "+7",  "+7",   "1500", "1750", "2000", "-2",   "+10", "2250",
                                 "-3",   "-3",  "+12", "2250", "+15",  "2250", "2500", "-3",   "+12", "d"};

/// As many tiles as the screens have room for.
constexpr size_t LongestWord = 8;

Saved<std::string> StoredWord{"CurrentWord"};
Saved<int> StoredLetters{"NumLetters"};

// Guards against a stored word that the tiles or the letter models could not show; a missing one
// comes back empty and fails too.
bool CanBeHunted(std::string_view word) {
    return !word.empty() && word.size() <= LongestWord &&
           std::ranges::all_of(word, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

}  // namespace

void DailyTaskManager::Assemble() {
    const Scenes::Assembly assembly;
    MenuDailyTask::Assemble();
    WordHuntRewardPopup::Assemble();
    auto& manager = SceneObject::Create("DailyTaskManager").Add<DailyTaskManager>();
    // Read only after MenuDailyTask::Assemble, which is what fills this pointer.
    manager.menu = NMenuManager::Manager->m_MenuDailyTask;
    manager.PageDayParent = &manager.menu->Object().Require("PageDayParent");
    manager.m_LetterTemplate = Template::Load("Pickups/Letter").With([](SceneObject& pickup) {
        pickup.Require("Glyph").Add<LetterMaterial>();
    });
}

void DailyTaskManager::CreationStep() {
    Manager = this;
    // Has to come before NextRewardDay is asked, which looks into the list of days made here.
    SetUpWordHuntDays();
    if (RewardsOwed < 0 || !NextRewardDay()) RewardsOwed = 0;
    // Rewards still owed from an earlier process are offered again.
    showWordCompletePopup = RewardsOwed > 0;
    m_CurrentWord = Strings::ToLower(StoredWord.Get());
    // A finished word is kept while its wait lasts, so that the countdown goes on after a restart;
    // once the wait is over it is replaced here.
    if (!CanBeHunted(m_CurrentWord) || (!WordAvailable() && TimeToNextWord() <= TimeSpan())) return ResetWord();

    // A word in progress has at least one letter to go.
    const int mostLetters = static_cast<int>(m_CurrentWord.size()) - (WordAvailable() ? 1 : 0);
    // For "bone" the limit is 3 while the hunt is on and 4 once it is finished. With 4 during a
    // hunt, no letter would be laid and AwardLetter would return early, so the word could never be
    // completed.
    m_WordLetterIndex = std::clamp(StoredLetters.Get(), 0, mostLetters);
    std::ranges::for_each(m_CurrentWord, LetterMaterial::Preload);
}

bool DailyTaskManager::WordAvailable() const {
    return PlayerData::WordAvailable;
}

TimeSpan DailyTaskManager::TimeToNextWord() const {
    const DateTime next = DateTime::Parse(PlayerData::TimeUntilNextWord.Get()).value_or(DateTime());
    return next - Clock::UtcNow();
}

void DailyTaskManager::ResetWord() {
    m_CurrentWord = Random::Pick(Words);
    m_WordLetterIndex = 0;
    Log::Info("DAILY WORD: RESET WORD = {}", m_CurrentWord);
    std::ranges::for_each(m_CurrentWord, LetterMaterial::Preload);
    Save();
    PlayerData::WordAvailable = true;  // Last, because it flushes the store.
}

void DailyTaskManager::Save() {
    StoredWord = m_CurrentWord;
    StoredLetters = m_WordLetterIndex;
    Preferences::SetInt("CurrentMission", Mission::CurrentMissionA);
    Preferences::SetInt("MissionComplete", Mission::CompletedAMission);
    Preferences::SetInt("MissionClaimed", Mission::IsSlotAClaimed());
    Preferences::SetInt("hadFreeDailySpin", PlayerData::hadFreeDailySpin);
}

// The reward days

void DailyTaskManager::RewardClaimed() {
    if (RewardsOwed > 0) RewardsOwed -= 1;
    // With no day left to claim, what is still owed could never be paid, so it is dropped.
    if (!NextRewardDay()) RewardsOwed = 0;
    // Can raise the flag but not clear it.
    showWordCompletePopup = showWordCompletePopup || RewardsOwed > 0;
}

void DailyTaskManager::SetUpWordHuntDays() {
    for (const char* code : RewardCodes) {
        // Days count from 1 while the list counts from 0, so the size before adding gives the
        // number.
        const int day = static_cast<int>(DaysOnMainPage.size()) + 1;
        DaysOnMainPage.emplace_back(&RewardDay::Make(*PageDayParent, day, DailyReward::Decode(code)));
    }
}

RewardDay* DailyTaskManager::NextRewardDay() const {
    // The number of days claimed is also the index of the next: after 3 claims, index 3 is day 4.
    // A negative stored value counts as none.
    const int claimed = std::max(PlayerData::DayCompleted.Get(), 0);
    return claimed < std::ssize(DaysOnMainPage) ? DaysOnMainPage[claimed].Get() : nullptr;
}

void DailyTaskManager::SetRewardDayCompleted() const {
    for (const RewardDay* day : DaysOnMainPage) day->ShowProgress(std::max(PlayerData::DayCompleted.Get(), 0));
}

// Letters on the track

void DailyTaskManager::SpawnLetter(stCell& cell, Vec3 pos) {
    csVeskRun& run = *csVeskRun::Instance;
    if (run.m_GamePlayer->thisDailyLetter || LetterObject) return;
    if (!WordAvailable() || m_WordLetterIndex >= std::ssize(m_CurrentWord)) {
        run.SpawnedDailyLetter = false;  // Or it would keep the next word's letters off the track too.
        return;
    }
    const ManagedObject pickup = PoolingManager::Create(m_LetterTemplate, pos, Euler(0, YawOf(cell.CellDirection), 0));
    LetterObject = &pickup->transform();
    LetterObject->SetLocalScale(Vec3(1));
    // The count of collected letters is the index of the next one: with 2 of "bone" collected, the
    // pickup shows "n".
    LetterObject->GetInChildren<LetterMaterial>()->Show(m_CurrentWord[m_WordLetterIndex]);
    // The cell's list and the player's thisDailyLetter refer to the same new pickup; the latter
    // also stops a second letter from being laid above.
    run.m_GamePlayer->thisDailyLetter =
        cell.PowerUps.emplace_back(std::make_shared<PowerUpObject>(pickup, PowerUpType::DailyTaskLetter));
}

void DailyTaskManager::KillLetter() {
    // Clears the handle as it tests it, so a second call does nothing.
    if (!std::exchange(LetterObject, nullptr)) return;
    csVeskRun::Instance->SpawnedDailyLetter = false;
    const auto isLetter = [](const auto& powerUp) { return powerUp->type == PowerUpType::DailyTaskLetter; };
    for (const auto& cell : csVeskRun::Instance->m_cells) {
        for (const auto& powerUp : cell->PowerUps) {
            // Released before the entries are erased below, because the list is how this method
            // reaches them.
            if (isLetter(powerUp)) powerUp->Release();
        }
        std::erase_if(cell->PowerUps, isLetter);
    }
}

void DailyTaskManager::AwardLetter() {
    if (m_WordLetterIndex >= std::ssize(m_CurrentWord)) return;
    // Stored at each letter rather than only in Save.
    StoredLetters = ++m_WordLetterIndex;
    NMenuManager::Manager->SendLetterNotification();
    if (m_WordLetterIndex == std::ssize(m_CurrentWord)) CompleteWord();
    csVeskRun::Instance->m_GamePlayer->dailyLetterTimePlayed = 0;
}

void DailyTaskManager::CompleteWord() {
    Log::Info("WORD COMPLETE");
    Analytics::LogEvent("Word_Completed");
    PlayerData::DailyWordsCompleted += 1;
    PlayerData::TimeUntilNextWord = Clock::UtcNow().AddDays(1).ToString();
    // The word screen builds tiles only when it has none, so the old ones must go before the next
    // word is shown.
    menu->ClearLetters();
    showWordCompletePopup = true;
    // Raised before the final write below, so that the flush takes the debt along with the
    // finished word.
    RewardsOwed += 1;
    Save();
    PlayerData::WordAvailable = false;  // Last, because it flushes the store.
}
