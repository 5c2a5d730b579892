/*
 * Runs the first-play screen from a timed loading wait through the choice of hero to the start of
 * a run. Show decides by two static flags whether to send the player on, replay the entrance or
 * wait first. A hero tap unlocks and selects the character and board, and PlayTap starts the game
 * at the end of that frame. Routines carry the timed steps, and m_Animating keeps the settings and
 * quit actions from starting while another is under way. CreateCharacterModels makes the models,
 * and PlayTap removes them.
 */
#include "menus/legacy/MenuMain.h"

#include "menus/dialogs/MessageBox.h"
#include "menus/select/ShowModel.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "player/camera/CutsceneCameraTransform.h"
#include "player/registry/BMXCharaceBikeManager.h"
#include "player/state/GameData.h"
#include "profile/CharacterData.h"
#include "profile/HoverboardData.h"
#include "profile/PlayerData.h"
#include "world/run/csVeskRun.h"

namespace {

struct Hero {
    // Ids for both the registry and the profile data, so a tap selects the same pair that stands
    // on show.
    int character, board;
    Vec3 position;
    float yaw;
};

const Hero Girl{1, 2, {0, 0.02f, -5.65f}, 90};
const Hero Boy{0, 0, {0, 0.02f, -6.13f}, 50};
constexpr int GirlGlider = 2;
constexpr float GirlDelay = 0.75f;

const Vec3 TitlePosition{0, -0.5f, 0.2f};
const Vec3 SettingsPosition{-0.12f, -0.12f, 0.2f};
const Vec3 TapToPlayPosition{0, -0.64f, 0.6912702f};
const Vec3 OffScreen{1000, 0, 0};
constexpr float LoadingTime = 6;

SceneObject& MakeHero(const Hero& hero) {
    BMXCharaceBikeManager& registry = *BMXCharaceBikeManager::Instance;
    SceneObject& model = registry.LoadCharacter(hero.character).Instantiate(hero.position, Euler(0, hero.yaw, 0));
    // The board becomes a child of the hero, so it moves along with the model, and starts hidden.
    registry.LoadHoverboard(hero.board).Instantiate(&model).SetActive(false);
    return model;
}

}  // namespace

void MenuMain::Bind(const Layout& layout) {
    showTopBar = false;
    layout.Bind(TapToPlayObject, "TapToPlayObject");
    layout.Bind(TitleObject, "TitleObject");
    layout.Bind(SettingsObject, "SettingsObject");
    layout.Bind(Preloader, "Preloader");
    layout.Bind(LoadingText, "LoadingText");
    layout.Bind(wobbleTween, "Title");
    layout.OnClick("TapToPlayLeft", this, [this] { TapToPlayOnClick(false); });
    layout.OnClick("TapToPlayRight", this, [this] { TapToPlayOnClick(true); });
    layout.OnClick("Title", this, &MenuMain::OnLogoClick);
    layout.OnClick("Settings", this, &MenuMain::SettingsButtonOnClick);
}

void MenuMain::Show() {
    IMenu::Show();
    if (PlayerData::PlayedBefore) {
        // Without showing what lies beneath: there may be nothing, and that would quit the game.
        NMenuManager::Manager->PopMenu(false);
        NMenuManager::Manager->ClearToMainMenu();
    } else if (std::exchange(ShownMenuBefore, true)) {
        // Reached from the second showing on: exchange has set the flag, so the loading wait runs
        // once until a confirmed quit clears it.
        ShowLoading(false);
        StartCameraTransition();
        AnimatedShow();
    } else {
        ShowLoading(true);
        // Out of view rather than inactive, until FakeLoading puts them in place.
        for (SceneObject* part : {TitleObject, SettingsObject, TapToPlayObject}) part->SetLocalPosition(OffScreen);
        StartRoutine(FakeLoading());
    }
}

void MenuMain::ShowLoading(bool show) {
    loading = show;
    Preloader->SetActive(show);
    LoadingText->SetActive(show);
}

Routine MenuMain::FakeLoading() {
    // Hiding the panel ends the wait early, but the steps below still run.
    for (float elapsed = 0; IsPanelShowing() && elapsed < LoadingTime; elapsed += Time::Delta()) co_await NextFrame();
    StartCameraTransition();
    ShowLoading(false);
    TitleObject->SetLocalPosition(TitlePosition);
    SettingsObject->SetLocalPosition(SettingsPosition);
    TapToPlayObject->SetLocalPosition(TapToPlayPosition);
    AnimatedShow();
}

void MenuMain::AnimatedShow() {
    Tween::Position(*TitleObject, TWEEN_POSITION_TIME, TitlePosition);
    Tween::Position(*SettingsObject, TWEEN_POSITION_TIME, SettingsPosition);
    Tween::Position(*TapToPlayObject, TWEEN_POSITION_TIME, TapToPlayPosition);
}

Routine MenuMain::AnimatedHide(std::function<void()> finishAction) {
    // Holds off the settings and quit actions for the length of the tween. The flag is cleared
    // after finishAction, so that action runs with it still set.
    m_Animating = true;
    co_await Seconds(TWEEN_POSITION_TIME);
    if (finishAction) finishAction();
    m_Animating = false;
}

void MenuMain::StartCameraTransition() {
    csVeskRun::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY, true);
}

void MenuMain::TapToPlayOnClick(bool isGirl) {
    const Hero& hero = isGirl ? Girl : Boy;
    // The boy leaves the glider choice as it was.
    if (isGirl) PlayerData::GliderSelected = GirlGlider;
    CharacterData::GetDataForID(hero.character)->UnlockAndSelect(0);
    HoverboardData::GetDataForID(hero.board)->UnlockAndSelect();
    GameData::CurrentBikeCostume = 0;
    // PlayTap waits for the end of the frame, so PlayedBefore is already set when it starts the
    // game.
    StartRoutine(PlayTap());
    PlayerData::PlayedBefore = true;
}

Routine MenuMain::PlayTap() {
    co_await EndOfFrame();
    ShowModel::Remove(m_GirlObject);
    ShowModel::Remove(m_BoyObject);
    NMenuManager::Manager->PlayGame();
    // The game has started by now; a running animation skips just the wait and the sound.
    if (m_Animating) co_return;
    StartRoutine(AnimatedHide({}));
    GameAudioController::PlayMenuBongoTry();
}

void MenuMain::SettingsButtonOnClick() {
    if (m_Animating) return;
    StartRoutine(AnimatedHide([] { NMenuManager::Manager->DisplaySettingsMenu(); }));
    GameAudioController::PlayMenuForward();
}

void MenuMain::OnBackButtonPressed() {
    if (MessageBox::IsShowingDialog()) return;
    PlayerData::SaveAll();
    // The answer comes later, when the menu may be gone, so the lambda holds a Handle and tests it
    // before use.
    const auto onAnswer = [menu = Handle<MenuMain>(this)](MsgBoxResponse response) {
        if (response != MsgBoxResponse::Yes || !menu || menu->m_Animating) return;
        // The next showing for a new player then begins with the loading wait again.
        ShownMenuBefore = false;
        menu->StartRoutine(menu->AnimatedHide([] { NMenuManager::Manager->PopMenu(); }));
    };
    MessageBox::Show(
        "Are You Sure?",
        fmt::format("{} still needs your help!\nAre you sure you want to quit?", CharacterData::Selected().Name),
        MsgBoxType::YesNo, onAnswer);
}

void MenuMain::OnLogoClick() {
    wobbleTween->GetOrAdd<UiMotion>().Play("punch");
}

void MenuMain::CreateCharacterModels() {
    ShowModel::Remove(m_GirlObject);
    ShowModel::Remove(m_BoyObject);
    m_GirlObject = &MakeHero(Girl);
    // Hidden at once, so that she isn't seen before Activate shows her 0.75 seconds later.
    m_GirlObject->SetActive(false);
    StartRoutine(Activate());
    m_BoyObject = &MakeHero(Boy);
}

Routine MenuMain::Activate() {
    co_await Seconds(GirlDelay);
    // A tap within the delay may already have removed her.
    if (m_GirlObject) m_GirlObject->SetActive(true);
}

Routine MenuMain::MoveBottomButtons(Vec3 pos) {
    // A second call during a move returns without effect, and its pos is dropped.
    if (std::exchange(movingButtons, true)) co_return;
    Tween::Position(*SettingsObject, TWEEN_POSITION_TIME, pos);
    co_await Seconds(TWEEN_POSITION_TIME);
    movingButtons = false;
}
