#pragma once

#include "platform/scene/Scenes.h"
#include "platform/ui/layout/Layout.h"

/// Base of every screen and popup. The component sits on an always-active object; only its `Panel` is switched.
class IMenu : public Component {
public:
    static constexpr float TWEEN_POSITION_TIME = 0.4f;
    static constexpr float TWEEN_SCALE_TIME = 0.35f;

    /// Builds "ui/<layoutName>.json", puts a screen of this type on its root and binds it. The layout has a `Panel`,
    /// and may have a `BannerTop`, a `BannerBottom` and a `BannerAdj`. All of it is one assembly, so that the screen's
    /// creation step finds its fields bound wherever it is built.
    template <std::derived_from<IMenu> Menu>
    static Menu* Load(const std::string& layoutName) {
        const Scenes::Assembly assembly;
        const Layout layout = Layout::Load(layoutName);
        auto& menu = layout.Root().Add<Menu>();
        menu.IMenu::Adopt(layout);
        return &menu;
    }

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
    /// Where a screen sets its flags, finds its widgets and connects its buttons.
    virtual void Bind(const Layout& /*layout*/) {}
    void StartStep() override;

    /// For the frame step of a screen with both spacers: keeps the lower one as high as the banner.
    void FitBannerSpacers();

private:
    void Adopt(const Layout& layout);

    bool assignedPos = false;
    Vec2 origBannerPos{0};
};
