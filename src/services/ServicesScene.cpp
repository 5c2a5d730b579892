/*
 * Adds the service screens and managers to the scene by calling each one's Assemble, then puts the
 * notifications manager on an object of its own. VideoRewardHelper has to be there before a
 * rewarded video is requested, because KTRewarded::Show writes the reward type into its instance.
 */
#include "services/ServicesScene.h"

#include "platform/scene/Scenes.h"
#include "profile/PlayerData.h"
#include "services/adverts/VideoRewardHelper.h"
#include "services/age/SliderAgePage.h"
#include "services/consent/QLConsentForm.h"
#include "services/leaderboards/LeaderboardMenu.h"
#include "services/leaderboards/MenuHighScore.h"
#include "services/moregames/KelpieMoreGamesManager.h"
#include "services/notifications/NotificationsManager.h"
#include "services/rating/QLRatingsManager.h"
#include "services/rating/RateMeMenu.h"

void AssembleServices() {
    const Scenes::Assembly assembly;
    VideoRewardHelper::Assemble();
    SliderAgePage::Assemble();
    QLConsentForm::Assemble();
    KelpieMoreGamesManager::Assemble();
    LeaderboardMenu::Assemble();
    MenuHighScore::Assemble();
    RateMeMenu::Assemble();
    PlayerData::RatingsVersion = QLRatingsManager::VersionText;
    SceneObject::Create("NotificationsManager").Add<NotificationsManager>();
}
