/*
 * Turns the profile's XP and target into a label, a share and a bar animation.
 */
#include "missions/xp/XPProgress.h"

#include "missions/Sweep.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"

std::string XPProgress::Label() {
    return fmt::format("{}/{}", PlayerData::currentXP, PlayerData::TargetXP);
}

float XPProgress::Share() {
    return InverseLerp(0, static_cast<float>(PlayerData::TargetXP), static_cast<float>(PlayerData::currentXP));
}

Routine XPProgress::Fill(Handle<Image> bar, float share, float speed) {
    // The share is captured by value, so XP gained during the sweep does not move its goal.
    return Sweep(speed, [=](float t) { bar->fillAmount = share * t; });
}
