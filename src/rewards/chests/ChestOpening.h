#pragma once

#include <array>
#include <vector>

#include "menus/stack/IMenu.h"

class Image;
class PrizeShower;
class RewardCard;
class Text;
class UiParticles;

/// The popup in which a chest rises, is tapped open and deals three reward cards. It is not on the menu stack: its
/// opener sets `chestType` and calls Show. Cards that have been dealt are paid once, however the popup is left.
class ChestOpening : public IMenu {
public:
    enum class CHESTTYPE { COIN, AD, GEM };
    enum class STATE { SHOWING, IDLE, OPENING, OPEN };
    enum class REWARDTYPE { COINS, GEM, XP, SCRATCHCARD };

    static void Assemble();

    CHESTTYPE chestType = CHESTTYPE::COIN;
    STATE state = STATE::SHOWING;
    bool doubled = false;
    std::vector<Handle<RewardCard>> rewardCardArray;

    void Show() override;
    /// Hands over to the scratch cards, if the player has any.
    void Hide() override;

    /// Opens the waiting chest, or goes on from the open one.
    void ScreenTap();
    void DoublePressed();
    /// For a completed video: pays the cards a second time.
    void DoubleReward();

private:
    /// A chest's model, and where its two halves sit while it is shut.
    struct Model {
        Handle<SceneObject> holder, top, bottom;
        Vec3 topStartPos, bottomStartPos;
    };

    void Bind(const Layout& layout) override;
    void OnQuit() override;

    size_t Kind() const { return static_cast<size_t>(chestType); }
    void PresentChest();
    void AssignRewards();
    void Continue();
    void ResetUI();
    void DisplayIdleUI();
    void DisplayOpenUI();

    void DealCards(bool twice);
    void PayCard(RewardCard* card);
    void PayOutstandingCards();
    Routine ShowRewardCards();
    Routine RewardCardAnimation(Handle<RewardCard> card, float startDelay, bool twice);

    void MakeModels();
    void ResetChestPositions();
    Routine ChestAppearAnimation();
    Routine ChestIdleAnimation();
    Routine ChestOpenAnimation();
    Routine BurstOpen();

    /// By chest type.
    std::array<Model, 3> m_Models;
    Handle<SceneObject> chestHolder;
    /// The stage makes room for the cards; the cradle on it holds the models, and rattles.
    Handle<SceneObject> m_Stage, m_Cradle;
    Vec3 m_StagePosition;

    Handle<UiParticles> coinOpenParticle;
    Handle<Image> background, backgroundGradient;
    std::vector<Handle<SceneObject>> rewardDoubleSprite;
    Handle<SceneObject> overlayPanel, doubleButton, chestsRemainingHolder, openText, m_Title;
    Handle<Text> instructionalText, chestsRemainingText, m_TitleText;
    Handle<PrizeShower> m_Shower;

    std::vector<Handle<RewardCard>> m_UnpaidCards;
    std::vector<RoutineHandle> m_CardRoutines;
};
