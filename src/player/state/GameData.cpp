/*
 * Keeps the totals of a run and passes each gain on to the missions that it counts for. Coins are
 * multiplied before the missions see them, whereas points reach the missions without the
 * multipliers. ResetData prepares a new run, first copying the saved levels and best score from
 * the profile, so that later reads can use GameData alone.
 */
#include "player/state/GameData.h"

#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "player/runner/GamePlayer.h"
#include "player/state/Progress.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"

float GameData::PlayerRunSpeed = GameConstants::MinSpeed;
float GameData::UnaffectedPlayerRunSpeed = GameConstants::MinSpeed;
float GameData::PlayerSpawnSpeed = GameConstants::MinSpeed;

namespace {

constexpr int ScoreBoostBonus = 10;
constexpr float FirstResurrectionCooldown = 4;

const DateTime startdate(2016, 11, 1), enddate(2017, 1, 5);

DateTime CheckDate() {
    static const DateTime checkdate = Clock::Now();
    return checkdate;
}

bool IsTutorialArrowShowing() {
    // With no menu manager or no play menu there is no arrow, and score counts as usual. An arrow
    // inside a hidden parent doesn't count as showing either.
    const MenuPlay* hud = NMenuManager::Manager ? NMenuManager::Manager->GetMenuPlay() : nullptr;
    if (!hud) return false;
    const std::array<SceneObject*, 4> arrows = {hud->TutorialLeftArrow, hud->TutorialRightArrow, hud->TutorialUpArrow,
                                                hud->TutorialDownArrow};
    return std::ranges::any_of(arrows, [](const SceneObject* arrow) { return arrow && arrow->IsActiveInHierarchy(); });
}

}  // namespace

void GameData::AddCoinsToRun(int coins) {
    // The two factors multiply: 5 coins with the upgrade and a multiplier of 2 become 5 * 2 * 2 =
    // 20, and the missions get 20 as well.
    const int amount = coins * (HasDoubleCoinsUpgrade ? 2 : 1) * CoinMultiplier;
    CoinsCollectedOnRun += amount;
    Progress::Add(MissionCode::CoinsInRun, amount);
    Progress::Add(MissionCode::CoinsInTotal, amount);
    Progress::Add(MissionType::CollectCoins, amount);
    // These conditions don't exclude each other, so the same coins can feed the magnet, multiplier
    // and glider missions together.
    if (MagnetTimeRemaining > 0) Progress::Add(MissionType::PickupWithMagnet, amount);
    if (CoinMultiplierTimeRemaining > 0) Progress::Add(MissionType::PickupWithCoinMultiplier, amount);
    if (GamePlayer::GamePlayerPlayerState() == PlayerState::Flying)
        Progress::Add(MissionType::PickupWithGlider, amount);
}

void GameData::AddDistanceToRun(int dist) {
    DistanceThisRun += dist;
    Progress::Add(MissionType::RunDistance, dist);
    Progress::Add(MissionCode::MetresInRun, dist);
    // The two missions below gain distance only until the first power-up or coin of the run; what
    // they gained before that isn't taken back here.
    if (PowerupsCollected <= 0) Progress::Add(MissionType::DistanceWithoutPowerup, dist);
    if (CoinsCollectedOnRun <= 0) Progress::Add(MissionType::DistanceWithoutCoins, dist);
    if (PlayerData::BikeSelected == 0) Progress::Add(MissionType::DistanceWithBMX, dist);
    if (PlayerData::BikeSelected == 1) Progress::Add(MissionType::DistanceWithChopper, dist);
}

void GameData::AddScoreToRun(float score) {
    // Leaves before anything is changed, so the missions gain nothing either.
    if (IsTutorialArrowShowing()) return;
    ScoreChanged = true;
    ScoreThisRun += (static_cast<float>(PlayerData::ScoreMultiplier) + static_cast<float>(ScoreMultiplier())) * score;
    // Two missions take the score rounded to a whole number, so a gain that rounds to 0 adds
    // nothing to them; the GainPoints missions get the fraction too.
    Progress::Add(MissionCode::PointsInRun, RoundToInt(score));
    Progress::Add(MissionCode::PointsInTotal, RoundToInt(score));
    Progress::Add(MissionType::GainPoints, score);
    if (ScoreMultiplierTimeRemaining > 0) Progress::Add(MissionType::GainPointsWithMultiplier, score);
}

void GameData::AddToTotalChavs(int amount) {
    PlayerData::TotalChavsHit += amount;
}

int GameData::ScoreMultiplier() {
    // The pickup factor also covers the boost: an inner multiplier of 0, a saved one of 3, an
    // active boost and a pickup factor of 2 give 2 * (0 + 3 + 10) = 26. The sum is made in 64
    // bits, so it can't overflow before it is brought back to an int.
    return Saturate(PickupMultipier *
                    (std::int64_t{ScoreMultipluerNoDouble()} + (IsScoreBoosting ? ScoreBoostBonus : 0)));
}

int GameData::ScoreMultipluerNoDouble() {
    return Saturate(std::int64_t{InnerScoreMultiplier} + PlayerData::ScoreMultiplier);
}

void GameData::LoadSavedData() {
    SavedNumberOfRuns = PlayerData::SavedNumberOfRuns;
    MagnetLevel = PlayerData::Magnet;
    DoubleJumpLevel = PlayerData::DoubleJump;
    ScoreDoublerLevel = PlayerData::ScoreDoubler;
    GliderLevel = PlayerData::Glider;
    // The fraction of the saved best score is dropped.
    BestScore = TruncateToInt(PlayerData::BestScore);
}

void GameData::ResetData() {
    // Upgrades bought between runs reach GameData here, as the levels are copies and don't follow
    // the profile.
    LoadSavedData();
    InCutscene = HitHighscore = HasSeenDeathScreenThisRun = UnlockedSanta = false;
    SpawnFlightTiles = SpawnFlightTiles2 = SpawnBoostTiles = false;
    ScoreThisRun = MysteryBoxChance = tileOffsetY = 0;
    DistanceThisRun = CoinsCollectedOnRun = CoinsMissed = 0;
    ChavsHit = ChavsSpawned = ChavsAboutToSpawn = 0;
    BoardsUsedOnRun = ResurrectionsThisRun = PowerupsCollected = 0;
    // Must come after the coin count is cleared, so that the text starts at 0 and not at the last
    // run's total.
    CoinHUDString = std::to_string(CoinsCollectedOnRun);
    HasDoubleCoinsUpgrade = PlayerData::CoinDoubler == 1;
    PlayerRunSpeed = PlayerSpawnSpeed = GameConstants::MinSpeed;
    ResurrectionCooldownLeft = FirstResurrectionCooldown;
}

bool GameData::ChristmasTime() {
    // Both ends belong to the period.
    return startdate <= CheckDate() && CheckDate() <= enddate;
}

int GameData::DaysRemainOfChristmas() {
    // Outside the period this is 0, but so it is at the very end of it; ask ChristmasTime to tell
    // the two apart.
    return ChristmasTime() ? (enddate - CheckDate()).Days() : 0;
}
