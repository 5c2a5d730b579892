#include "rewards/RewardsScene.h"

#include "menus/stack/NMenuManager.h"
#include "platform/scene/SceneObject.h"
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
    // TODO(rewards): each feature assembles itself; these only stand in for them.
    SceneObject& host = SceneObject::Create("Rewards");
    NMenuManager& menus = *NMenuManager::Manager;
    const auto blank = [&]<class Menu>(Handle<Menu>& menu) {
        menu = &host.Add<Menu>();
        menu->Panel = &SceneObject::Create("Panel", &host);
        menu->Panel->SetActive(false);
    };
    MenuResurrection::Assemble();
    ChestOpening::Assemble();
    MenuWheelSpin::Assemble();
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
    blank(menus.m_DaredevilPopup);
    FWEventsManager::Instance = &host.Add<FWEventsManager>();
}
