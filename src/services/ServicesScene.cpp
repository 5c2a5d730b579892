#include "services/ServicesScene.h"

#include "menus/stack/NMenuManager.h"
#include "platform/scene/SceneObject.h"
#include "services/adverts/VideoRewardHelper.h"
#include "services/age/SliderAgePage.h"
#include "services/consent/QLConsentForm.h"
#include "services/leaderboards/LeaderboardMenu.h"
#include "services/leaderboards/MenuHighScore.h"
#include "services/moregames/KelpieMoreGamesManager.h"
#include "services/rating/RateMeMenu.h"

void AssembleServices() {
    // TODO(services): each feature assembles itself; these only stand in for them.
    SceneObject& host = SceneObject::Create("Services");
    NMenuManager& menus = *NMenuManager::Manager;
    const auto blank = [&]<class Menu>(Handle<Menu>& menu) {
        menu = &host.Add<Menu>();
        menu->Panel = &SceneObject::Create("Panel", &host);
        menu->Panel->SetActive(false);
    };
    blank(menus.m_MenuHighScore);
    VideoRewardHelper::Assemble();
    SliderAgePage::Assemble();
    QLConsentForm::Assemble();
    blank(menus.m_MoreGames);
    blank(menus.leaderboardMenu);
    host.Add<RateMeMenu>();
}
