/*
 * Runs the settings overlay: switches for music, sound effects, the frame rate display and
 * notifications, and links to web pages, the consent form and support mail. The switches are not
 * the record of a setting. A toggle handler changes the setting where it lives, in AudioManager,
 * GameData or the FPS object, and then UpdateSwitches reads all four back into the widgets, as
 * Show does too. Assemble loads the screen and hands it to NMenuManager, which also closes it.
 */
#include "menus/settings/MenuOptions.h"

#include "menus/dialogs/MessageBox.h"
#include "menus/settings/FrameRateCounter.h"
#include "menus/stack/NMenuManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Application.h"
#include "platform/net/Url.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"
#include "player/audio/AudioManager.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "profile/QLAppConstants.h"
#include "services/consent/QLConsentForm.h"
#include "services/notifications/NotificationsManager.h"
#include "world/run/csVeskRun.h"

namespace {

// The click sound plays whatever follows. Without an address for the path the player gets a
// message, so the button still answers.
void OpenPublisherPage(std::string_view path) {
    GameAudioController::PlayMenuForward();
    if (const auto url = Settings::Url("publisherHost", path)) {
        Application::OpenUrl(*url);
    } else {
        MessageBox::Show("Not Available", "This copy of the game has no web site to show.");
    }
}

}  // namespace

// One name finds both widgets: "Music" binds MusicToggle and MusicDescription, so the layout has
// to keep these suffixes.
void MenuOptions::Switch::Bind(const Layout& layout, std::string_view name) {
    layout.Bind(toggle, fmt::format("{}Toggle", name));
    layout.Bind(description, fmt::format("{}Description", name));
}

void MenuOptions::Switch::Set(bool on) const {
    // The toggle handlers end in UpdateSwitches, which comes here. A set that raised
    // onValueChanged would enter the handlers again and flip the setting back.
    toggle->SetOnSilently(on);
    description->text = on ? "ON" : "OFF";
}

void MenuOptions::Assemble() {
    // Load opens an assembly of its own, but that one closes when Load returns; this one stays
    // open until the manager's pointer is set.
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MenuSettings = Load<MenuOptions>("MenuOptions");
}

void MenuOptions::Bind(const Layout& layout) {
    music.Bind(layout, "Music");
    sound.Bind(layout, "Sound");
    fps.Bind(layout, "FPS");
    m_Notifications.Bind(layout, "Notifications");
    // FPS is the object that displays the rate and fps is the switch that turns it on and off; the
    // two names differ only in case.
    layout.Bind(FPS, "FPS");
    layout.Bind(ConsentUI, "ConsentUI");
    layout.Bind(VersionNumberText, "VersionNumberText");
    FPS->Add<FrameRateCounter>();

    // The music, sound and FPS handlers drop the toggle's new value and flip the stored setting
    // instead. Only the notifications handler uses the value it is given.
    music.toggle->onValueChanged.Connect(this, [this](bool) { Music_OnToggle(); });
    sound.toggle->onValueChanged.Connect(this, [this](bool) { Sound_OnToggle(); });
    fps.toggle->onValueChanged.Connect(this, [this](bool) { FPS_OnToggle(); });
    m_Notifications.toggle->onValueChanged.Connect(this, &MenuOptions::Notifications_OnToggle);
    layout.OnClick("CloseButton", this, &MenuOptions::CloseButtonClicked);
    layout.OnClick("PrivacyPolicyUI", this, &MenuOptions::PrivacyOnClick);
    layout.OnClick("TosUI", this, &MenuOptions::TosOnClick);
    layout.OnClick("ConsentUI", this, &MenuOptions::ConsentClick);
    layout.OnClick("ContactUI", this, &MenuOptions::ContactOnClick);
}

void MenuOptions::StartStep() {
    OnMusicSliderChanged(PlayerData::Music);
    VersionNumberText->text = fmt::format("v: {}", Application::Version());
}

void MenuOptions::Show() {
    IMenu::Show();
    UpdateSwitches();
    // The consent entry needs all three: a player of the age of consent, a location that has been
    // downloaded, and a location that is in the EEA or unknown.
    ConsentUI->SetActive(csVeskRun::Instance->PlayersAge >= QLConsentForm::AgeOfConsent &&
                         QLConsentForm::downloadedEEALocation && QLConsentForm::isInEEAOrUnknown);
}

void MenuOptions::UpdateSwitches() {
    music.Set(!AudioManager::MusicMuted);
    sound.Set(!AudioManager::SFXMuted);
    // No separate flag stands behind this switch: the display object's own active state is the
    // setting.
    fps.Set(FPS->IsActiveSelf());
    m_Notifications.Set(GameData::NotificationsEnabled);
}

void MenuOptions::CloseButtonClicked() {
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->HideSettingsMenu();
}

void MenuOptions::Music_OnToggle() {
    GameAudioController::PlayMenuForward();
    // While music plays MusicMuted is false, so this passes true and mutes it; the next press
    // passes false.
    AudioManager::Manager->MuteMusic(!AudioManager::MusicMuted);
    UpdateSwitches();
}

void MenuOptions::Sound_OnToggle() {
    GameAudioController::PlayMenuForward();
    AudioManager::Manager->MuteSFX(!AudioManager::SFXMuted);
    // This has to follow MuteSFX, because it passes on the flag as that call leaves it. Placed
    // first, it would give the obstacles the old state.
    csVeskRun::Instance->MuteObstacles(AudioManager::SFXMuted);
    UpdateSwitches();
}

void MenuOptions::FPS_OnToggle() {
    FPS->SetActive(!FPS->IsActiveSelf());
    UpdateSwitches();
}

void MenuOptions::Notifications_OnToggle(bool isOn) {
    GameAudioController::PlayMenuForward();
    // One assignment writes both places, so the notifications manager and the player's setting
    // cannot part ways here.
    NotificationsManager::Wanted = GameData::NotificationsEnabled = isOn;
    UpdateSwitches();
}

void MenuOptions::OnMusicSliderChanged(float value) {
    if (AudioManager::MusicMuted) return;
    for (AudioSource* source : AudioManager::MusicSources()) source->volume = Clamp01(value);
}

void MenuOptions::PrivacyOnClick() {
    OpenPublisherPage("/privacy/");
}

void MenuOptions::TosOnClick() {
    OpenPublisherPage("/tos/");
}

void MenuOptions::ConsentClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayConsentForm();
}

void MenuOptions::ContactOnClick() {
    GameAudioController::PlayMenuForward();
    const std::string address = Settings::GetString("supportAddress");
    if (address.empty()) {
        MessageBox::Show("Not Available", "This copy of the game has no support address.");
        return;
    }
    // Subject and body contain blanks and colons, and a device name may hold an ampersand, which
    // would end the field early in a mailto link. Each is therefore escaped by itself, before the
    // link's own "?" and "&" are put in.
    const std::string subject =
        fmt::format("{} (version: {})", QLAppConstants::appReferralName, Application::Version());
    const std::string body =
        fmt::format("Device: {} OS: {}", Application::DeviceModel(), Application::OperatingSystem());
    Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL(subject), MyEscapeURL(body)));
}

void MenuOptions::FacebookLoginOnClick() {
    GameAudioController::PlayMenuForward();
}

std::string MenuOptions::MyEscapeURL(std::string_view text) {
    return Url::Escape(text);
}
