#pragma once

#include "menus/stack/IMenu.h"

class Text;
class Toggle;

/// The settings overlay. It is shown beside the stack, never on it.
class MenuOptions : public IMenu {
public:
    static void Assemble();

    void Show() override;
    void CloseButtonClicked();

    void Music_OnToggle();
    void Sound_OnToggle();
    void FPS_OnToggle();
    void Notifications_OnToggle(bool isOn);
    /// Ignored while the music is muted.
    void OnMusicSliderChanged(float value);

    void PrivacyOnClick();
    void TosOnClick();
    void ConsentClick();
    /// Opens a mail to support that names the game's version and the device.
    void ContactOnClick();
    void FacebookLoginOnClick();

    /// Escapes text for a mail link, where a blank must be "%20".
    static std::string MyEscapeURL(std::string_view text);

private:
    /// A switch and the "ON" or "OFF" beside it.
    struct Switch {
        Handle<Toggle> toggle;
        Handle<Text> description;

        void Bind(const Layout& layout, std::string_view name);
        void Set(bool on) const;
    };

    void Bind(const Layout& layout) override;
    void StartStep() override;
    void FrameStep() override { FitBannerSpacers(); }

    void UpdateSwitches();

    Switch music, sound, fps, m_Notifications;
    Handle<SceneObject> FPS, ConsentUI;
    Handle<Text> VersionNumberText;
};
