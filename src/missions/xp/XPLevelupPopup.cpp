/*
 * Pays one level and then celebrates it. Show asks XPManager which level is due, records it as
 * paid and has the reward cards hand out what it brings, all before the animation starts, so
 * cutting the animation short costs the player nothing. XPManager opens the popup again while
 * levels are still owed.
 */
#include "missions/xp/XPLevelupPopup.h"

#include "menus/stack/NMenuManager.h"
#include "missions/Sweep.h"
#include "missions/xp/XPProgress.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "profile/PlayerData.h"

namespace {

constexpr float TitleTravel = 850;

}  // namespace

void XPLevelupPopup::Assemble() {
    const Scenes::Assembly assembly;
    instance = NMenuManager::Manager->XPLevelUp = Load<XPLevelupPopup>("XPLevelupPopup");
}

void XPLevelupPopup::Bind(const Layout& layout) {
    XPRewardObjects = XPRewardObject::BindCards(layout);
    layout.Bind(XPSlider, "XPSlider");
    layout.Bind(ray, "ray");
    layout.Bind(levelText, "levelText");
    layout.Bind(levelProgressText, "levelProgressText");
    layout.Bind(progressBarMulti, "progressBarMulti");
    layout.Bind(mainHolder, "mainHolder");
    layout.OnClick("exitButton", this, &XPLevelupPopup::Hide);
    // Kept from the layout, since the animation moves the holder and a later reading could catch
    // it on its way.
    titleTargetPos = mainHolder->AnchoredPosition();
}

void XPLevelupPopup::Show() {
    const int level = XPManager::instance->LevelToPay();
    // With rank and multiplier both at 5, the level is 5 and nothing is owed: the cards show
    // without paying twice.
    const bool owed = level > PlayerData::ScoreMultiplier;
    // Noted first: a world unlock flushes the store, which must not hold the reward without the note.
    PlayerData::ScoreMultiplier = level;
    XPRewardObject::ShowLevel(XPRewardObjects, level, owed);

    levelProgressText->text = XPProgress::Label();
    levelText->text = fmt::format("LEVEL {}", level);
    progressBarMulti->text = fmt::format("x{}", std::int64_t{level} + 1);
    Analytics::LogEvent("XP", "Level_Obtained", level);
    StopAllRoutines();
    StartRoutine(ShowAnimation());
    IMenu::Show();
}

Routine XPLevelupPopup::ShowAnimation() {
    const auto bringTitleIn = [this](float t) {
        mainHolder->SetAnchoredPosition(titleTargetPos - Vec2(TitleTravel * (1 - t), 0));
        ray->colour = Colour::White.WithAlpha(t);
    };
    const auto showNextGoal = [this](bool show) {
        levelProgressText->SetActive(show);
        progressBarMulti->SetActive(show);
    };
    // Set before the first wait, or the end of the previous run would stay in view for 0.6
    // seconds.
    bringTitleIn(0);
    showNextGoal(false);
    XPSlider->fillAmount = 0;
    co_await Seconds(0.6f);
    // A full bar stands for the level just completed; the last step refills it from empty to the
    // share of the next one.
    co_await XPProgress::Fill(XPSlider, 1, 0.7f);

    GameAudioController::PlayHighScoreSting();
    co_await Sweep(1.5f, bringTitleIn);

    showNextGoal(true);
    co_await XPProgress::Fill(XPSlider, XPProgress::Share(), 1);
}
