#pragma once

#include <functional>
#include <vector>

#include "menus/stack/IMenu.h"
#include "platform/ui/motion/Easing.h"

class Image;
class PrizeShower;
class ScratchSurface;
class Slider;
class Text;
class Toggle;
class UiParticles;

/// The popup in which the player scratches every card they own, one after the other. It is not on the menu stack: its
/// opener sets `fromMenu` and calls Show. A prize that has been revealed is paid once, even if the game quits first.
class ScratchcardMenu : public IMenu {
public:
    enum class REWARD { COINS250, COINS500, COINS750, COINS1000, GEM1, XP5, XP10, XP15, XP20, HOVERBOARD1 };
    /// Where to go when the cards are used up.
    enum class MENU { ShopMenu, INGAME, Challenge, MainMenu };

    static void Assemble();

    MENU fromMenu = MENU::ShopMenu;
    REWARD reward = REWARD::COINS250;
    Handle<ScratchSurface> image;

    void Show() override;
    void UpdateTotalCardNumber();
    void ScratchCardReveal();
    /// Has each of the two push the other along, so that `min` never exceeds `max`.
    void SubscribeMinMax(Slider& min, Slider& max);
    /// Positions are places on the canvas.
    Routine Move(Handle<SceneObject> item, Vec3 initialPosition, Vec3 targetPosition, int itemIndex, Easing curve,
                 std::function<void()> onComplete = {});

private:
    void Bind(const Layout& layout) override;
    void BindBrushControls(const Layout& layout);
    void OnQuit() override { PayRevealedPrize(); }

    REWARD RandomReward();
    Routine ShowCard();
    void DealCard();
    void OnScratch(Vec2 place);
    void OnScratchComplete();
    void RevealPrize();
    void PayRevealedPrize();
    void GoToReturnMenu() const;

    Handle<SceneObject> m_Card, completeCardPosition, multiCardHolder, m_Hand;
    std::vector<Handle<SceneObject>> itemsToEnable;
    Handle<Image> rewardSprite;
    Handle<Text> rewardText, scratchCardNum;
    Handle<UiParticles> m_Flakes;
    Handle<PrizeShower> m_Shower;

    RoutineHandle m_Moving;
    float m_NextFlakesTime = 0;
    bool showingcard = false, m_IsComplete = false, m_IsUnpaid = false;
};
