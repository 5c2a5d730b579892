#include "rewards/RewardsScene.h"

#include "menus/stack/NMenuManager.h"
#include "platform/scene/SceneObject.h"
#include "rewards/chests/ChestOpening.h"
#include "rewards/events/FWEventsManager.h"
#include "rewards/login/MenuDailyLogin.h"
#include "rewards/offers/MenuDaredevilPopup.h"
#include "rewards/offers/ShoppingListMenu.h"
#include "rewards/revive/MenuResurrection.h"
#include "rewards/scratchcards/ScratchcardMenu.h"
#include "rewards/timers/RewardTimer.h"
#include "rewards/videos/FreeCharacterMenu.h"
#include "rewards/videos/KTCharacterRewards.h"
#include "rewards/wheel/MenuWheelSpin.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "rewards/wordhunt/MenuDailyTask.h"
#include "rewards/wordhunt/WordHuntRewardPopup.h"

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
    blank(menus.m_MenuDailyTask);
    blank(menus.m_DailyLogin);
    blank(menus.m_DaredevilPopup);
    blank(menus.m_MenuWheelSpin);
    blank(menus.scratchcardPopup);
    blank(menus.shoppingListMenu);
    blank(menus.chestOpeningPopup);
    blank(menus.freeCharMenu);
    DailyTaskManager::Manager = &host.Add<DailyTaskManager>();
    menus.wordhuntPopup = &host.Add<WordHuntRewardPopup>();
    FWEventsManager::Instance = &host.Add<FWEventsManager>();
    menus.rewardTimer = &host.Add<RewardTimer>();
    KTCharacterRewards::Instance = &host.Add<KTCharacterRewards>();
}
