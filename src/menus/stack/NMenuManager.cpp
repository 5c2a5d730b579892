/*
 * Keeps the screens in a vector whose last element is the one in use, and routes the back key. The
 * three pushes share the test in CanPush, and pops work from the same vector, so what is visible
 * follows from what was pushed and how. Assemble creates the manager, CreationStep connects the
 * settings signal, and Start, triggered through StartLast, loads the saved data before the first
 * screen goes up. Settings, dialogs and prizes lie outside the stack, which is why FrameStep asks
 * about them before it turns to the top screen.
 */
#include "menus/stack/NMenuManager.h"

#include "foundation/gui/DrawingSettings.h"
#include "foundation/helpers/KTHelpers.h"
#include "menus/dialogs/MessageBox.h"
#include "menus/settings/MenuOptions.h"
#include "menus/shop/HoverboardPopup.h"
#include "menus/stack/IMenu.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "player/audio/GameAudioController.h"
#include "rewards/chests/ChestOpening.h"
#include "rewards/scratchcards/ScratchcardMenu.h"
#include "services/moregames/KelpieMoreGamesManager.h"
#include "services/rating/RateMeMenu.h"
#include "world/environments/BMXEnvironmentManager.h"

namespace {

constexpr float SmokeDistance = 2.5f;

/// Calls back when its turn comes among the scene's start steps.
class StartCue : public Component {
public:
    explicit StartCue(std::function<void()> onStart) : m_OnStart(std::move(onStart)) {}

private:
    void StartStep() override { m_OnStart(); }

    std::function<void()> m_OnStart;
};

SceneObject& MakeCameraSmoke() {
    const Camera* camera = Camera::Main();
    // Parented to the main camera when there is one, so the local offset below keeps the smoke 2.5
    // units ahead of the view.
    SceneObject& smoke = SceneObject::Create("CameraSmoke", camera ? &camera->Object() : nullptr);
    // Stays inactive until PlayCameraSmoke switches it on.
    smoke.SetActive(false);
    smoke.SetLocalPosition(Axis::Forward * SmokeDistance);
    smoke.Add<ParticleSystem>("CameraSmoke");
    return smoke;
}

}  // namespace

void NMenuManager::Assemble() {
    const Scenes::Assembly assembly;
    Manager = &SceneObject::Create("NMenuManager").Add<NMenuManager>();
}

void NMenuManager::StartLast() {
    Manager->Object().Add<StartCue>([] { Manager->Start(); });
}

void NMenuManager::CreationStep() {
    Manager = this;
    KTHelpers::SettingsRequested.Connect(this, [this] {
        GameAudioController::PlayMenuForward();
        DisplaySettingsMenu();
    });
    DrawingSettings::DetectDimensions();
    BMXEnvironmentManager::Instance().Initialise();
}

void NMenuManager::Start() {
    CameraSmoke = &MakeCameraSmoke();
    LoadGameData();
    DisplayMainMenu();
    if (Application::IsDebugBuild) MessageBox::Show("Debug Mode!", "You're currently in development mode!");
}

void NMenuManager::FrameStep() {
    if (!Input::WentDown(Key::Escape) && !Input::WentDown(Key::P)) return;
    // A prize has to be played to its end.
    if (IsTopCoveredByPrize()) {
        // The result is ignored: with no overlay open the key does nothing, and the prize stays.
        CloseOverlay();
    } else if (auto* prompt = Scenes::Find<RateMeMenu>(); prompt && prompt->IsShowing()) {
        if (!CloseOverlay()) prompt->Decline();
    } else if (m_MoreGames->IsPanelShowing() && Top() != m_MoreGames) {
        if (!CloseOverlay()) m_MoreGames->BackButtonOnClick();
    } else if (IMenu* top = Top()) {
        top->OnBackButtonPressed();
    }
}

IMenu* NMenuManager::Top() const {
    return MenuStack.empty() ? nullptr : MenuStack.back().Get();
}

bool NMenuManager::IsTopCoveredByPrize() const {
    return chestOpeningPopup->IsPanelShowing() || scratchcardPopup->IsPanelShowing();
}

void NMenuManager::ShowMenu(IMenu* menu) {
    if (menu->ShouldPlayMusic) {
        GameAudioController::ResumeMusic();
    } else {
        GameAudioController::PauseMusic();
    }
    menu->Show();
}

// Compares with the top alone, so a screen lying deeper in the stack can be pushed a second time.
bool NMenuManager::CanPush(const IMenu* menu) const {
    if (!menu) Log::Error("NMenuManager: The scene has no such screen");
    return menu && menu != Top();
}

void NMenuManager::PushMenu(IMenu* menu) {
    if (!CanPush(menu)) return;
    if (IMenu* top = Top()) top->Hide();
    // Entered before it is shown, so that anything its Show pushes lands above it.
    MenuStack.push_back(menu);
    ShowMenu(menu);
}

void NMenuManager::PushMenuNoHide(IMenu* menu) {
    if (!CanPush(menu)) return;
    MenuStack.push_back(menu);
    ShowMenu(menu);
}

void NMenuManager::PushDontShowMenu(IMenu* menu) {
    if (CanPush(menu)) MenuStack.push_back(menu);
}

void NMenuManager::PopMenu(bool showNextMenu) {
    IMenu* top = Top();
    if (!top) return;
    // Removed before Hide runs, so a pop made from inside Hide acts on the screen below and not on
    // this one again.
    MenuStack.pop_back();
    top->Hide();
    if (!showNextMenu) return;
    if (IMenu* next = Top()) {
        ShowMenu(next);
    } else {
        Application::Quit();
    }
}

void NMenuManager::PopMenu() {
    PopMenu(true);
}

void NMenuManager::ClearToMainMenu() {
    // With the stack empty, Top() is null, so the push that follows cannot be refused because the
    // main menu was already on top.
    MenuStack.clear();
    DisplayMainMenu();
}

void NMenuManager::ReplaceTop(IMenu* menu, bool keepHidden) {
    // Passing false keeps the screen beneath hidden, and keeps the game from quitting when the
    // replaced screen was the last one.
    PopMenu(false);
    if (keepHidden) {
        PushDontShowMenu(menu);
    } else {
        PushMenu(menu);
    }
}

// Closes one layer per call, so with the popup and the settings both open it takes two presses to
// close them.
bool NMenuManager::CloseOverlay() {
    if (HoverboardPopup->IsPanelShowing()) {
        HoverboardPopup->Hide();
    } else if (m_MenuSettings->IsPanelShowing()) {
        HideSettingsMenu();
    } else if (MessageBox::IsShowingDialog()) {
        MessageBox::DisableBox();
    } else {
        return false;
    }
    return true;
}
