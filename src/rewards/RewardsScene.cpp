/*
 * Assembles the managers and screens of the rewards one after another, all within the lifetime of
 * one local Scenes::Assembly object.
 */
#include "rewards/RewardsScene.h"

#include "platform/scene/Scenes.h"
#include "rewards/chests/ChestOpening.h"
#include "rewards/events/FWEventsManager.h"
#include "rewards/login/DailyLoginManager.h"
#include "rewards/login/MenuDailyLogin.h"
#include "rewards/offers/MenuDaredevilPopup.h"
#include "rewards/revive/MenuResurrection.h"
#include "rewards/scratchcards/ScratchcardMenu.h"
#include "rewards/shopping/ShoppingListMenu.h"
#include "rewards/timers/KTTimedRewards.h"
#include "rewards/timers/RewardTimer.h"
#include "rewards/videos/FreeCharacterMenu.h"
#include "rewards/videos/KTAdRewards.h"
#include "rewards/videos/KTCharacterRewards.h"
#include "rewards/wheel/MenuWheelSpin.h"
#include "rewards/wordhunt/DailyTaskManager.h"

void AssembleRewards() {
    const Scenes::Assembly assembly;
    MenuResurrection::Assemble();
    // This stores the popup in NMenuManager::Manager, which is one reason why the menu stack has
    // to exist first.
    ChestOpening::Assemble();
    MenuWheelSpin::Assemble();
    // ChestOpening looks up the scratch card popup when it hides, not while it is assembled, so it
    // can come before this call.
    ScratchcardMenu::Assemble();
    DailyLoginManager::Assemble();
    MenuDailyLogin::Assemble();
    DailyTaskManager::Assemble();
    ShoppingListMenu::Assemble();
    RewardTimer::Assemble();
    KTTimedRewards::Assemble();
    KTAdRewards::Assemble();
    KTCharacterRewards::Assemble();
    FreeCharacterMenu::Assemble();
    MenuDaredevilPopup::Assemble();
    FWEventsManager::Assemble();
}
