#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class UiRect;

/// Base of every screen and popup. The component sits on an always-active object; only its `Panel` is switched.
class IMenu : public Component {
public:
    static constexpr float TWEEN_POSITION_TIME = 0.4f;
    static constexpr float TWEEN_SCALE_TIME = 0.35f;

    bool showBanner = false;
    bool showTopBar = true;
    bool ShouldPlayMusic = true;
    Handle<SceneObject> Panel;
    /// Optional spacers that a screen sizes to the advert banner.
    Handle<UiRect> BannerTop, BannerBottom;
    /// An optional element that is lifted above the banner while one shows.
    Handle<UiRect> BannerAdj;

    /// Sets the banner and the top bar as this screen wants them and activates the panel. Overrides call it.
    virtual void Show();
    virtual void Hide();
    /// By default, closes the screen.
    virtual void OnBackButtonPressed();
    virtual void StartCameraTransition() {}

    bool IsPanelShowing() const;

protected:
    void StartStep() override;

private:
    Vec2 origBannerPos{0};
};
