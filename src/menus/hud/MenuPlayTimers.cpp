/*
 * Runs the timer slots that show how long each power-up still lasts. ActivatePowerup restarts the
 * slot of a type or takes a free one, and UpdatePowerups advances them all. A slot ends itself
 * when its time is up, or earlier through DeactivatePowerup or Reset, and is then free for any
 * type.
 */
#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Ui.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "player/state/GameState.h"
#include "player/state/PlayerState.h"
#include "world/pickups/PowerUpType.h"

namespace {

/// None for a power-up that has no timer of its own.
const char* IconOf(PowerUpType type) {
    switch (type) {
        case PowerUpType::CoinMultiplier: return "coinMultiplier";
        case PowerUpType::Magnet: return "magnet";
        case PowerUpType::ScoreMultiplier: return "scoreMultiplier";
        case PowerUpType::DoubleJump: return "doubleJump";
        case PowerUpType::Helmet: return "hoverboard";
        default: return nullptr;
    }
}

}  // namespace

void MenuPlay::PowerupFill::Reset() {
    // Before there is a menu manager there are no slots to end.
    if (!NMenuManager::Manager) return;
    for (PowerupFill& slot : NMenuManager::Manager->m_MenuPlay->PowerupFills) slot.EndPowerup();
}

void MenuPlay::PowerupFill::Setup(const Layout& slot) {
    slot.Bind(Holder, "");
    slot.Bind(PowerupFillImage, "Fill");
    slot.Bind(m_Icon, "Icon");
    Holder->SetActive(false);
}

void MenuPlay::PowerupFill::StartAnimation(float length, PowerUpType type) {
    const char* icon = IconOf(type);
    m_Icon->SetActive(icon != nullptr);
    if (icon) m_Icon->sprite = icon;
    ShowPowerup(length, type);
}

void MenuPlay::PowerupFill::ShowPowerup(float length, PowerUpType type) {
    currentPowerupType = type;
    Active = true;
    if (IconOf(type)) baseTime = length;
    // A restart replaces the time and does not add to it: 6 seconds into a timer of 10, another 10
    // leaves 10 to run, not 14.
    curTime = 0;
    PowerupFillImage->fillAmount = 1;
    Holder->SetActive(true);
}

void MenuPlay::PowerupFill::EndPowerup() {
    Active = false;
    Holder->SetActive(false);
}

void MenuPlay::PowerupFill::Update() {
    // Time spent paused or in the countdown does not use up a power-up.
    if (!Active || GameData::GameState != GameState::Playing) return;
    const PlayerState state = GamePlayer::GamePlayerPlayerState();
    if (state == PlayerState::Dead || state == PlayerState::Idle) return;
    // Only the helmet's timer waits while the runner is flying; the others run on.
    if (state == PlayerState::Flying && currentPowerupType == PowerUpType::Helmet) return;

    curTime += Time::Delta();
    // The fill shows the time that is left: 4 seconds into a timer of 10 it stands at 0.6.
    PowerupFillImage->fillAmount = 1 - InverseLerp(0, baseTime, curTime);
    if (curTime >= baseTime) EndPowerup();
}

void MenuPlay::ActivatePowerup(PowerUpType type, float length) {
    const auto running = std::ranges::find_if(
        PowerupFills, [type](const PowerupFill& slot) { return slot.IsActive() && slot.GetPowerupType() == type; });
    // Looking for a running slot first keeps a type from taking up two slots.
    if (running != PowerupFills.end()) {
        running->ShowPowerup(length, type);
        return;
    }
    const auto free = std::ranges::find_if_not(PowerupFills, &PowerupFill::IsActive);
    // When all five slots are busy, the request is dropped.
    if (free != PowerupFills.end()) free->StartAnimation(length, type);
}

void MenuPlay::DeactivatePowerup(PowerUpType type) {
    for (PowerupFill& slot : PowerupFills) {
        if (slot.IsActive() && slot.GetPowerupType() == type) slot.EndPowerup();
    }
}

void MenuPlay::UpdatePowerups() {
    for (PowerupFill& slot : PowerupFills) slot.Update();
}
