/*
 * Takes a screen's request for a rewarded video, covers the game with a loading screen and gives
 * the reward or a message at the end. RequestVideo hands two callbacks to KTRewarded, and both
 * take the loading screen away. It also keeps the clock for the pause between full-screen adverts.
 */
#include "services/adverts/VideoRewardHelper.h"

#include "menus/dialogs/MessageBox.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "rewards/revive/MenuResurrection.h"
#include "services/adverts/PluginInterface.h"

void VideoRewardHelper::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("VideoLoading");
    auto& helper = layout.Root().Add<VideoRewardHelper>();
    layout.Bind(helper.videoLoadingScreen, "videoLoadingScreen");
}

void VideoRewardHelper::WatchVideo(RewardType rewardType) {
    lastRequestedVideo = rewardType;
    RequestVideo(rewardType);
}

void VideoRewardHelper::RequestVideo(RewardType rewardType) {
    // A second request would take the place of the first one's reward.
    if (videoLoadingScreen && videoLoadingScreen->IsActiveSelf()) return;
    if (!Reachability::IsOnline()) return MessageBox::Show("Video Advert", "No Internet Connection");
    lastVideoRewardType = rewardType;
    // The screen goes up before the video is asked for, because Show may report failure at once
    // and VideoFailed has to take it down again.
    ShowLoadingScreen(true);
    // The callbacks hold a handle instead of a bare this, as they run after this method has
    // returned.
    const Handle self(this);
    PluginInterface::AdsInstance()->Rewarded.Show(
        rewardType, [self] { self->VideoWatched(); }, [self] { self->VideoFailed(); });
}

void VideoRewardHelper::ShowLoadingScreen(bool show) {
    isLoadingVideo = show;
    if (videoLoadingScreen) videoLoadingScreen->SetActive(show);
}

void VideoRewardHelper::VideoWatched() {
    ShowLoadingScreen(false);
    Log::Info("KTADs: Rewarded Video Watched");
    // Despite its name this counts up, by each frame's time in FrameStep. A watched video starts
    // it again from 0 and reads the threshold anew from the remote configuration.
    TimeBeforeInterstitialShows = 0;
    IntersitialShowThreshold = static_cast<float>(RemoteConfig::GetInt("AdCooldown"));
    GiveReward(lastVideoRewardType);
}

void VideoRewardHelper::VideoFailed() {
    ShowLoadingScreen(false);
    MessageBox::Show("Video Advert", "No Video Available");
}

void VideoRewardHelper::CloseVideoWatchedBox() {
    if (videoWatchedObject) videoWatchedObject->SetActive(false);
}

void VideoRewardHelper::FrameStep() {
    TimeBeforeInterstitialShows += Time::Delta();
    if (!Input::WentDown(Key::Escape) || !NMenuManager::Manager) return;
    MenuResurrection& revive = *NMenuManager::Manager->m_MenuResurrection;
    // Escape matters here only while the revive screen is waiting for its advert; it then closes
    // that menu and ends the wait.
    if (!revive.LoadingAd->IsActiveSelf()) return;
    NMenuManager::Manager->PopMenu();
    revive.CloseInter();
}

void VideoRewardHelper::OnFocusChanged(bool hasFocus) {
    // Only the flag is cleared; the loading screen stays until the video reports its result, and
    // so still blocks a second request.
    if (!hasFocus) isLoadingVideo = false;
}
