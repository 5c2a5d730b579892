/*
 * Shows the character that can be earned by watching videos, dancing, with a count of the videos
 * watched so far. The model is made in Show and removed in Hide, so it exists only while the menu
 * is open.
 */
#include "rewards/videos/FreeCharacterMenu.h"

#include "menus/select/ShowModel.h"
#include "menus/stack/NMenuManager.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"
#include "services/adverts/VideoRewardHelper.h"

void FreeCharacterMenu::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->freeCharMenu = Load<FreeCharacterMenu>("FreeCharacterMenu");
}

void FreeCharacterMenu::Bind(const Layout& layout) {
    layout.Bind(videosWatchedTxt, "videosWatchedTxt");
    layout.Bind(m_Progress, "Progress");
    layout.Bind(m_Holder, "Holder");
    ShowModel::PrepareHolder(*m_Holder);
    m_Holder->SetLocalEulerAngles({0, 180, 0});
    layout.OnClick("watchVidBtn", this, [] { VideoRewardHelper::Instance()->WatchVideo(RewardType::CHARACTER); });
    layout.OnClick("closeBtn", NMenuManager::Manager.Get(), &NMenuManager::DisplayMainMenu);
}

void FreeCharacterMenu::Show() {
    UpdateText();
    IMenu::Show();
    // Showing the menu twice without hiding it would otherwise leave two models in the holder.
    ShowModel::Remove(m_Character);
    m_Character = &ShowModel::MakeCharacter(CharacterId, *m_Holder);
    ShowModel::Play(*m_Character, "SambaDance");
}

void FreeCharacterMenu::Hide() {
    ShowModel::Remove(m_Character);
    IMenu::Hide();
}

void FreeCharacterMenu::UpdateText() {
    // Keeps a stored count above the goal from showing as more than complete.
    const int watched = std::clamp(PlayerData::WatchedCharVideos.Get(), 0, VideosToWatch);
    videosWatchedTxt->text = fmt::format("{}/{}", watched, VideosToWatch);
    // The cast avoids whole-number division, which would leave the bar empty until the last video.
    m_Progress->fillAmount = static_cast<float>(watched) / VideosToWatch;
}
