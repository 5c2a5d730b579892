/*
 * Takes the power-up that the runner touches, starts its countdown in GameData, and undoes its
 * effect once the time is up. A pickup test leads to Collect, which sets a timer and switches on
 * the matching prop or multiplier; UpdatePowerups then takes the step's time off whatever is
 * running. The magnet and the two multipliers share one glow and one common ending, while the
 * double jump and the board boost each run out separately. Start has to come before
 * UpdatePowerups, which uses the glow without testing it.
 */
#include "player/runner/PlayerPowerups.h"

#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "missions/achievements/Achievements.h"
#include "platform/render/ParticleSystem.h"
#include "player/audio/GameAudioController.h"
#include "player/props/HelmetController.h"
#include "player/props/JetpackController.h"
#include "player/runner/Reach.h"
#include "player/state/GameData.h"
#include "player/state/Progress.h"
#include "player/state/RunLookups.h"
#include "profile/CharacterData.h"
#include "profile/PlayerData.h"
#include "world/coins/Coin.h"
#include "world/coins/CoinCheck.h"
#include "world/coins/GameCoinManager.h"
#include "world/pickups/PowerUpObject.h"
#include "world/track/stCell.h"

namespace {

// Points straight at a static timer in GameData, so counting down through the table changes the
// value that the rest of the game reads.
struct GlowingPowerup {
    float* timer;
    Colour glowColour;
};

// The order decides the colour: with the glow hidden, the first running entry sets it. If the
// magnet and the coin multiplier are both running then, the glow turns to the magnet's 255, 96, 96
// and keeps it even after the magnet ends, until the glow has been hidden again.
constexpr std::array GlowingPowerups = {
    GlowingPowerup{&GameData::MagnetTimeRemaining, Colour::FromBytes(255, 96, 96)},
    GlowingPowerup{&GameData::CoinMultiplierTimeRemaining, Colour::FromBytes(255, 214, 64)},
    GlowingPowerup{&GameData::ScoreMultiplierTimeRemaining, Colour::FromBytes(110, 230, 140)},
};

/// The magnet, the score multiplier and the double jump.
constexpr int CountedKinds = 3;

// Sets the time and doesn't add to it: a second pickup with 3 of 10 seconds left gives 10 seconds,
// not 13.
void StartTimer(PowerUpType type, float& timer, float seconds) {
    timer = seconds;
    Hud().ActivatePowerup(type, seconds);
    GameAudioController::PlayPowerupPickup();
}

// The coin multiplier doesn't come through here, so it neither feeds the pickup mission nor takes
// part in the achievement.
void CountPickup(Stored<bool>& everPickedUp) {
    Progress::Add(MissionType::PickUpPowerup);
    everPickedUp = true;
    if (PlayerData::NumDiffPowerupsUsed != CountedKinds) return;
    Achievements::AddProgressToAchievements(AchievementType::UseAllPowerups, 1);
    // One past the count, so that the achievement is fed once.
    PlayerData::NumDiffPowerupsUsed = CountedKinds + 1;
}

/// Parked coins change too, as they keep their look when they are handed out again.
void SetCoinMultiplier(int multiplier) {
    // The exchange stores the new value and hands back the old one, so the calls repeated in every
    // idle step end here and don't walk through all the coins.
    if (std::exchange(GameData::CoinMultiplier, multiplier) == multiplier) return;
    for (CoinCheck* look : GameCoinManager::m_Instance->Object().GetAllInChildren<CoinCheck>()) look->ChangeCoins();
}

void UpdateBoardBoost(float dT) {
    // Tested before the subtraction, so the flag falls one call after the time is used up. With
    // 0.01 left and a step of 0.02 the timer goes to -0.01, obstacles are still removed, and the
    // next call ends the boost.
    if (GameData::BoostingTimeRemaining <= 0) {
        GameData::IsBoosting = false;
        return;
    }
    GameData::BoostingTimeRemaining -= dT;
    const auto cell = GameData::PlayerCurrentCell;
    cell->RemoveObstaclesIfNear();
    // The runner may be about to cross into the next cell, so that one is cleared as well, if
    // there is one.
    if (const auto next = cell->GetNextCell()) next->RemoveObstaclesIfNear();
}

}  // namespace

// The helmet and the jetpack may be null, and their users test for it; the glow must exist.
void PlayerPowerups::Start(HelmetController* helmet, JetpackController* jetpack, SceneObject& glow) {
    helmetController = helmet;
    jetpackController = jetpack;
    m_Glow = &glow;
    CanDoubleJump = false;
}

void PlayerPowerups::UpdatePowerUpCollisions(Vec3 position) {
    stCell* cell = GameData::PlayerCurrentCell.get();
    // Goes on only with exactly one power-up on the cell; with none or several, nothing is
    // collected here.
    if (!cell || cell->PowerUps.size() != 1) return;
    const auto powerUp = cell->PowerUps.front();
    if (powerUp->type == PowerUpType::DailyTaskLetter || !Reach::Touches(position, *powerUp)) return;

    // Emptied before the effect starts, so the next step finds no power-up here and can't collect
    // the same one twice.
    cell->PowerUps.clear();
    powerUp->Release();
    Collect(powerUp->type);
}

void PlayerPowerups::Collect(PowerUpType type) {
    const CharacterData& character = CharacterData::Selected();
    switch (type) {
        case PowerUpType::CoinMultiplier:
            StartTimer(type, GameData::CoinMultiplierTimeRemaining, character.Seconds_DoubleCoins);
            SetCoinMultiplier(2);
            break;
        case PowerUpType::Magnet:
            StartTimer(type, GameData::MagnetTimeRemaining, character.Seconds_Magnet);
            if (helmetController) helmetController->ShowMagnetHelmet();
            GameAudioController::PlayMagnetOn();
            Progress::Add(MissionCode::Magnets);
            CountPickup(PlayerData::PickedUpMagnet);
            break;
        case PowerUpType::ScoreMultiplier:
            // This length comes from the upgrade level loaded into GameData, whereas the other
            // three come from the selected character.
            StartTimer(type, GameData::ScoreMultiplierTimeRemaining,
                       LengthForLevel(PlayerData::ScoreDoublerLengths, GameData::ScoreDoublerLevel));
            GameData::PickupMultipier = 2;
            // Has to follow the change of the multiplier, so that the menu is refreshed with the
            // new value.
            NMenuManager::Manager->UpdateMultiplier();
            CountPickup(PlayerData::PickedUpScoreMultiplier);
            break;
        case PowerUpType::DoubleJump:
            StartTimer(type, GameData::DoubleJumpTimeRemaining, character.Seconds_DoubleJump);
            if (jetpackController) jetpackController->ShowJetpack();
            CanDoubleJump = true;
            CountPickup(PlayerData::PickedUpJetpack);
            break;
        default: break;
    }
}

void PlayerPowerups::UpdatePowerups(float dT) {
    // The step in which the last timer runs out still takes this branch; the multipliers and the
    // glow are reset on the next call.
    if (std::ranges::any_of(GlowingPowerups, [](const GlowingPowerup& powerup) { return *powerup.timer > 0; })) {
        UpdateGlowingPowerups(dT);
    } else {
        // Both multipliers last until the last of the three timers has run out.
        SetCoinMultiplier(1);
        GameData::InnerScoreMultiplier = 0;
        GameData::PickupMultipier = 1;
        NMenuManager::Manager->UpdateMultiplier();
        m_Glow->SetActive(false);
    }
    UpdateDoubleJump(dT);
    UpdateBoardBoost(dT);
}

void PlayerPowerups::UpdateGlowingPowerups(float dT) {
    // Read before the countdown, so that the step in which the magnet passes 0 can be told from
    // later ones; the helmet is hidden and the sound played just once.
    const bool hadMagnet = GameData::MagnetTimeRemaining > 0;
    for (const auto& [timer, glowColour] : GlowingPowerups) {
        if (*timer <= 0) continue;
        *timer -= dT;
        if (m_Glow->IsActiveSelf()) continue;
        m_Glow->Child(0).Get<ParticleSystem>()->startColour = glowColour;
        m_Glow->SetActive(true);
    }
    if (hadMagnet && GameData::MagnetTimeRemaining <= 0) {
        if (helmetController) helmetController->HideMagnetHelmet();
        GameAudioController::PlayMagnetOff();
    }
}

void PlayerPowerups::UpdateDoubleJump(float dT) {
    if (GameData::DoubleJumpTimeRemaining <= 0) {
        CanDoubleJump = false;
        return;
    }
    GameData::DoubleJumpTimeRemaining -= dT;
    // The jetpack goes in the step that uses up the time, while CanDoubleJump stays set until the
    // next call.
    if (GameData::DoubleJumpTimeRemaining <= 0 && jetpackController) jetpackController->HideJetpack();
}
