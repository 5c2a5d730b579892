/*
 * Runs the chest screen, from a chest's appearance through its three cards to the next chest or
 * the way out. PresentChest starts a round and rolls the contents, a tap in IDLE opens the chest,
 * ShowRewardCards deals the cards, and a tap in OPEN moves on. Each deal lists its cards in
 * m_UnpaidCards, and a card is paid only while it is listed, whether its animation ends or is cut
 * short. A doubling deals the same cards again, so the same prizes are paid a second time.
 */
#include "rewards/chests/ChestOpening.h"

#include "menus/shop/NewShopMenu.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Time.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "profile/PlayerData.h"
#include "rewards/chests/ChestContents.h"
#include "rewards/flight/PrizeShower.h"
#include "rewards/flight/RewardCard.h"
#include "rewards/scratchcards/ScratchcardMenu.h"
#include "services/adverts/VideoRewardHelper.h"

namespace {

struct ChestKind {
    // Refers to the profile's own counter, so reads are current and the decrement in
    // ShowRewardCards is stored.
    Saved<int>& owned;
    const char *title, *backgroundColour, *backgroundGradientColour, *doubleEvent;
};

/// By chest type.
const std::array<ChestKind, 3> Kinds{{
    {PlayerData::ChestCoinNumber, "COIN CHEST", "teal", "#0b4a7a", "Coin_Chest_Double"},
    {PlayerData::ChestAdNumber, "FREE CHEST", "marigold", "#c22a4a", "Ad_Chest_Double"},
    {PlayerData::ChestGemNumber, "GEM CHEST", "pink", "#3b1a8a", "Gem_Chest_Double"},
}};

// One delay per card. The size also decides how many cards Bind adopts, and AssignRewards needs
// one for each of the three rolled contents.
constexpr std::array CardDelays{0.2f, 0.35f, 0.5f};
constexpr float SecondsUntilPrompt = 1;
constexpr Colour DoubledColour = Colour::FromBytes(255, 255, 0);

// A card's progress grows at this rate; it turns over, sends its pieces and pays at these marks.
constexpr float CardRate = 0.5f;
// At 0.5 per second a card turns from 0.28 to 0.6 seconds after its delay, and pays at 1.4.
constexpr float FlipStart = 0.14f, FlipEnd = 0.3f, CardEnd = 0.7f;
// The pieces leave one flight time before the card pays. A flight of 1.4 seconds or more would put
// this mark at 0 or below, where the crossing test in RewardCardAnimation never succeeds.
constexpr float ShowerStart = CardEnd - CardRate * PrizeShower::FlightSeconds;
/// Where the cards come out, below their row.
const Vec2 ChestMouth{0, -280};

}  // namespace

void ChestOpening::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->chestOpeningPopup = Load<ChestOpening>("ChestOpening");
}

void ChestOpening::Bind(const Layout& layout) {
    layout.Bind(overlayPanel, "overlayPanel");
    layout.Bind(background, "background");
    layout.Bind(backgroundGradient, "backgroundGradient");
    layout.Bind(m_Stage, "Stage");
    layout.Bind(m_Cradle, "Cradle");
    layout.Bind(coinOpenParticle, "coinOpenParticle");
    layout.Bind(rewardDoubleSprite, "rewardDoubleSprite");
    layout.Bind(instructionalText, "instructionalText");
    layout.Bind(chestsRemainingHolder, "chestsRemainingHolder");
    layout.Bind(chestsRemainingText, "chestsRemainingText");
    layout.Bind(openText, "openText");
    layout.Bind(m_Title, "Title");
    layout.Bind(m_TitleText, "Title");
    for (size_t i = 0; i < CardDelays.size(); ++i) {
        // Cards are appended by index, so rewardCard0 gets the first delay and the first rolled
        // content.
        rewardCardArray.emplace_back(&RewardCard::Adopt(layout.Within(fmt::format("rewardCard{}", i))));
    }
    layout.OnClick("screenTap", this, &ChestOpening::ScreenTap);
    doubleButton = &layout.OnClick("doubleButton", this, &ChestOpening::DoublePressed).Object();
    m_Shower = &PrizeShower::Assemble(*Panel);
    MakeModels();
}

// chestType has to be set before this, since the contents are rolled from it.
void ChestOpening::Show() {
    // Keeps the lookups in Kinds and m_Models below within range; for any other type the screen
    // stays as it was.
    if (Kind() >= Kinds.size()) return;
    chestHolder = m_Models[Kind()].holder;
    for (const Model& model : m_Models) model.holder->SetActive(model.holder == chestHolder);
    background->colour = Styles::GetColour(Kinds[Kind()].backgroundColour);
    backgroundGradient->colour = Styles::GetColour(Kinds[Kind()].backgroundGradientColour);
    m_TitleText->text = Kinds[Kind()].title;
    PresentChest();
    // Level-up popups wait for the shop, and must not break in on the cards.
    NMenuManager::Manager->m_MenuShop->Hide();
    IMenu::Show();
    overlayPanel->SetActive(true);
}

void ChestOpening::Hide() {
    // Has to come before StopAllRoutines, which would end the card animations short of their
    // payment. It also lets the ScratchCards check below see what these cards paid.
    PayOutstandingCards();
    StopAllRoutines();
    if (PlayerData::ScratchCards > 0) {
        ScratchcardMenu& popup = *NMenuManager::Manager->scratchcardPopup;
        popup.fromMenu = ScratchcardMenu::MENU::ShopMenu;
        popup.Show();
    }
    IMenu::Hide();
    overlayPanel->SetActive(false);
}

void ChestOpening::OnQuit() {
    PayOutstandingCards();
    // A chest earned by a video exists only on this screen until it is opened.
    const bool isUnopened = IsPanelShowing() && state != STATE::OPEN;
    // A count above 0 needs no repair, because the screen takes a chest off only when the cards
    // are dealt.
    if (isUnopened && chestType == CHESTTYPE::AD && PlayerData::ChestAdNumber <= 0) PlayerData::ChestAdNumber = 1;
}

void ChestOpening::PresentChest() {
    // Pays the previous cards before AssignRewards overwrites their types and values.
    PayOutstandingCards();
    // A tap can move on within the second that ShowRewardCards waits; left running, it would show
    // the open prompt over the new chest.
    StopAllRoutines();
    state = STATE::SHOWING;
    ResetUI();
    ResetChestPositions();
    StartRoutine(ChestAppearAnimation());
    StartRoutine(ChestIdleAnimation());
    // The contents are settled as the chest appears, not when it is tapped; the cards stay hidden
    // until they are dealt.
    AssignRewards();
}

void ChestOpening::AssignRewards() {
    const auto contents = RollChestContents(chestType);
    for (size_t i = 0; i < contents.size(); ++i) {
        RewardCard& card = *rewardCardArray[i];
        card.type = contents[i].type;
        card.rewardValue = contents[i].value;
        card.rewardIcon->sprite = contents[i].icon;
        card.rewardValueText->text = std::to_string(card.rewardValue);
    }
}

void ChestOpening::ScreenTap() {
    // Taps during SHOWING and OPENING match neither branch, so a chest cannot be opened twice.
    if (state == STATE::IDLE) {
        state = STATE::OPENING;
        instructionalText->SetActive(false);
        chestsRemainingHolder->SetActive(false);
        StartRoutine(ChestOpenAnimation());
    } else if (state == STATE::OPEN) {
        Continue();
    }
}

void ChestOpening::Continue() {
    // The opened chest is already off the count: with 2 owned, the first opening leaves 1 and
    // leads here to another round, the second leaves 0 and closes the screen.
    if (Kinds[Kind()].owned > 0) return PresentChest();
    Hide();
    // The first free chest ends the tutorial and returns to the main menu instead of the shop.
    if (chestType == CHESTTYPE::AD && !PlayerData::CompletedChestTutorial) {
        PlayerData::CompletedChestTutorial = true;
        NMenuManager::Manager->ClearToMainMenu();
    } else {
        NMenuManager::Manager->m_MenuShop->Show();
    }
}

void ChestOpening::ResetUI() {
    doubled = false;
    for (SceneObject* widget : {doubleButton, chestsRemainingHolder, openText}) widget->SetActive(false);
    instructionalText->SetActive(false);
    for (const RewardCard* card : rewardCardArray) card->Object().SetActive(false);
    for (SceneObject* badge : rewardDoubleSprite) badge->SetActive(false);
    m_Title->SetActive(true);
}

void ChestOpening::DisplayIdleUI() {
    instructionalText->text = "TAP ANYWHERE TO OPEN";
    instructionalText->SetActive(true);
    // The chest on show is still part of this number if it came from the stored count.
    const int owned = Kinds[Kind()].owned;
    chestsRemainingHolder->SetActive(owned > 0);
    chestsRemainingText->text = std::to_string(owned);
}

void ChestOpening::DisplayOpenUI() {
    instructionalText->text = "TAP ANYWHERE TO CONTINUE";
    instructionalText->SetActive(true);
    openText->SetActive(true);
    doubleButton->SetActive(!doubled && chestType != CHESTTYPE::GEM);
}

void ChestOpening::DoublePressed() {
    Analytics::LogEvent("Chests", "Double_Attempted", 1);
    VideoRewardHelper::Instance()->WatchVideo(RewardType::DOUBLECHESTREWARD);
    Analytics::LogEvent(Kinds[Kind()].doubleEvent);
}

void ChestOpening::DoubleReward() {
    // The state is tested first, so a call outside OPEN does not use up the doubling. The exchange
    // tests and sets the flag in one step, which limits it to once per chest.
    if (state != STATE::OPEN || std::exchange(doubled, true)) return;
    for (SceneObject* badge : rewardDoubleSprite) badge->SetActive(true);
    doubleButton->SetActive(false);
    DealCards(true);
}

Routine ChestOpening::ShowRewardCards() {
    // A chest from a video can be on show with a count of 0, which must not drop to -1. No wait
    // separates this from setting OPEN, so OnQuit cannot find a chest that is taken off yet
    // unopened.
    if (Saved<int>& owned = Kinds[Kind()].owned; owned > 0) owned -= 1;
    m_Title->SetActive(false);
    DealCards(false);
    state = STATE::OPEN;
    co_await Seconds(SecondsUntilPrompt);
    DisplayOpenUI();
}

void ChestOpening::DealCards(bool twice) {
    // Settles a first deal that is still moving, so that no two animations drive the same card and
    // its prize is not lost when the list is refilled.
    PayOutstandingCards();
    m_UnpaidCards = rewardCardArray;
    for (size_t i = 0; i < CardDelays.size(); ++i) {
        m_CardRoutines.push_back(StartRoutine(RewardCardAnimation(rewardCardArray[i], CardDelays[i], twice)));
    }
}

Routine ChestOpening::RewardCardAnimation(Handle<RewardCard> card, float startDelay, bool twice) {
    // Doubling changes only the text and its colour. A card of 750 shows 1500, the total of both
    // deals, while rewardValue stays 750.
    card->rewardValueText->text = std::to_string(card->rewardValue * (twice ? 2 : 1));
    card->rewardValueText->colour = twice ? DoubledColour : Colour::White;
    card->Pose(ChestMouth, 0, 0);
    card->Object().SetActive(true);
    co_await Seconds(startDelay);

    GameAudioController::PlayCardWhoosh();
    float size = 0;
    for (float t = 0; t < CardEnd;) {
        co_await NextFixedStep();
        // Each step closes the fraction t of the distance left: from 0.5 at t = 0.2 the size goes
        // to 0.6. The card therefore starts slowly and settles near its full size.
        size = Lerp(size, 1, t);
        // Size serves as both scale and progress along the path. The turn runs separately: t =
        // 0.22 is halfway between its marks and gives 0.5.
        card->Pose(Lerp(ChestMouth, card->startPosition, size), size, InverseLerp(FlipStart, FlipEnd, t));
        // Comparing the values before and after the step fires each mark once, even when a step
        // jumps past it.
        const float before = std::exchange(t, t + CardRate * Time::Delta());
        if (before < FlipStart && t >= FlipStart) GameAudioController::PlayCardFlip();
        if (before < ShowerStart && t >= ShowerStart) m_Shower->Send(card->GetPrize(), card->Object());
    }
    PayCard(card);
}

void ChestOpening::PayCard(RewardCard* card) {
    // Removing the card first makes payment happen once per deal; a later call finds nothing to
    // erase and pays nothing.
    if (std::erase(m_UnpaidCards, card) > 0) card->GetPrize().Pay();
}

void ChestOpening::PayOutstandingCards() {
    for (const RoutineHandle& routine : std::exchange(m_CardRoutines, {})) routine.Stop();
    // Walks the full card array rather than m_UnpaidCards, because PayCard erases from that list
    // during the loop.
    for (RewardCard* card : rewardCardArray) PayCard(card);
}
