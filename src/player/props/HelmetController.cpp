/*
 * Keeps the shield's timer and decides what shows on the character's head. Setup must come first,
 * since the hiding methods use both helmets unchecked. ShowHelmet spends a board and fills the
 * timer in GameData, UpdateHelmet runs it down, and HideHelmet ends the shield whether or not time
 * is left.
 */
#include "player/props/HelmetController.h"

#include "menus/hud/MenuPlay.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "player/state/Progress.h"
#include "player/state/RunLookups.h"
#include "profile/CharacterData.h"
#include "profile/PlayerData.h"
#include "world/pickups/PowerUpType.h"

void HelmetController::Setup(SceneObject& helmet, SceneObject& magnetHelmet) {
    GameData::CanUseHelmet = true;
    Helmet = &helmet;
    MagnetHelmet = &magnetHelmet;
    for (SceneObject* prop : {&helmet, &magnetHelmet}) {
        prop->SetParentKeepingLocalPose(HelmetBone);
        // The parenting keeps the prop's local pose, so its own offset has to be cleared for it to
        // sit on the bone.
        prop->SetLocalPosition(Vec3(0));
        prop->SetActive(false);
    }
}

bool HelmetController::ShowHelmet() {
    if (isActive || !GameData::CanUseHelmet) return false;
    if (PlayerData::Hoverboard <= 0) {
        Hud().ActivatePowerup(PowerUpType::Helmet, GameData::HelmetTimeRemaining);
        Hud().DeactivatePowerup(PowerUpType::Helmet);
        return false;
    }

    --PlayerData::Hoverboard;
    Hud().NumberOfBoardsText->text = std::to_string(PlayerData::Hoverboard);
    GameData::HelmetTimeRemaining = CharacterData::Selected().Seconds_Hoverboard;
    Hud().ActivatePowerup(PowerUpType::Helmet, GameData::HelmetTimeRemaining);
    Progress::Add(MissionCode::Hoverboards);
    Progress::Add(MissionType::UseHelmet);
    isActive = true;
    GameAudioController::PlayHelmetEquip();
    return true;
}

bool HelmetController::UpdateHelmet(float dT) {
    // The timer stands still while the runner is flying.
    if (GamePlayer::GamePlayerPlayerState() == PlayerState::Flying || GameData::HelmetTimeRemaining <= 0) return false;
    GameData::HelmetTimeRemaining -= dT;
    // With 0.01 s left, a step of 0.02 s gives -0.01. HideHelmet then sets 0, so the next call
    // stops at the check above and the end is reported once.
    if (GameData::HelmetTimeRemaining > 0) return false;
    HideHelmet();
    return true;
}

void HelmetController::HideHelmet() {
    Hud().DeactivatePowerup(PowerUpType::Helmet);
    GameData::HelmetTimeRemaining = 0;
    isActive = false;
    // The hair stays hidden while the magnet helmet still covers it.
    if (HatHair && !isMagnetActive) HatHair->SetActive(true);
    Helmet->SetActive(false);
}

void HelmetController::SetMagnetHelmet(bool shown) {
    isMagnetActive = shown;
    MagnetHelmet->SetActive(shown);
    if (HatHair) HatHair->SetActive(!shown);
}

void HelmetControllerFootballer::Setup(SceneObject& helmet, SceneObject& magnetHelmet) {
    HelmetController::Setup(helmet, magnetHelmet);
    HideOptionalItem();
}

void HelmetControllerFootballer::HideOptionalItem() const {
    if (OptionalItemToDisable) OptionalItemToDisable->SetActive(false);
}
