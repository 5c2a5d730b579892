/*
 * Deals the player's scratch cards one at a time from a single routine, ShowCard, which deals,
 * waits for the foil to be rubbed off, reveals, pays and slides the card away until none are left.
 * The ScratchSurface drives it through signals: OnScratchComplete raises a flag that ShowCard
 * polls each frame. Taking a card off the count and marking its prize unpaid happen in one step,
 * and the mark is cleared as the prize is paid, either by ShowCard or on quitting. Bind must have
 * run first, since it creates the surface and gives the brush its settings.
 */
#include "rewards/scratchcards/ScratchcardMenu.h"

#include "menus/shop/NewShopMenu.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "player/runner/GamePlayer.h"
#include "profile/PlayerData.h"
#include "rewards/flight/PrizeShower.h"
#include "rewards/revive/MenuResurrection.h"
#include "rewards/scratchcards/ScratchPrize.h"
#include "rewards/scratchcards/ScratchSurface.h"

namespace {

/// Moves a second, and the wait for each place in a row of cards.
constexpr float AppearSpeed = 1.6f, AppearDelay = 0.5f;
/// How far to the side cards come from and go to.
constexpr float DownShift = 800;
// The first is counted from the reveal to the payment and includes the flight of the prize, so it
// must not be shorter than PrizeShower::FlightSeconds.
constexpr float SecondsUntilPaid = 2.5f, SecondsUntilNextCard = 0.8f;
// Dragged strokes can report foil coming off many times a second; this spaces out the particles
// and their sound.
constexpr float SecondsBetweenFlakes = 0.22f;

}  // namespace

void ScratchcardMenu::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->scratchcardPopup = Load<ScratchcardMenu>("ScratchcardMenu");
}

void ScratchcardMenu::Bind(const Layout& layout) {
    layout.Bind(m_Card, "Card");
    layout.Bind(completeCardPosition, "completeCardPosition");
    layout.Bind(itemsToEnable, "itemToEnable");
    layout.Bind(rewardSprite, "rewardSprite");
    layout.Bind(rewardText, "rewardText");
    layout.Bind(multiCardHolder, "multiCardHolder");
    layout.Bind(scratchCardNum, "scratchCardNum");
    layout.Bind(m_Hand, "Hand");
    layout.Bind(m_Flakes, "Flakes");
    m_Shower = &PrizeShower::Assemble(*Panel);

    image = &layout.Object("Foil").Add<ScratchSurface>();
    image->onScratchStart.Connect(this, [this] { m_Hand->SetActive(false); });
    image->onScratch.Connect(this, &ScratchcardMenu::OnScratch);
    image->onScratchComplete.Connect(this, &ScratchcardMenu::OnScratchComplete);
    BindBrushControls(layout);
}

void ScratchcardMenu::BindBrushControls(const Layout& layout) {
    using Brush = ScratchSurface::ScratchBrush;
    // Pointers to members let one loop wire three pairs of sliders. Each name is also part of the
    // slider names: "Size" gives "minSizeSlider" and "maxSizeSlider".
    constexpr std::pair<const char*, Vec2 Brush::*> Ranges[] = {
        {"Size", &Brush::size}, {"Spacing", &Brush::spacing}, {"Rotation", &Brush::rotation}};
    for (const auto& [name, range] : Ranges) {
        const Handle min = &layout.Get<Slider>(fmt::format("min{}Slider", name));
        const Handle max = &layout.Get<Slider>(fmt::format("max{}Slider", name));
        // Ignores the value it is passed and reads both sliders, so the same function serves
        // either one and the brush gets a complete pair.
        const auto apply = [this, min, max, field = range](float) {
            image->brush.*field = {min->Value(), max->Value()};
        };
        SubscribeMinMax(*min, *max);
        min->onValueChanged.Connect(this, apply);
        max->onValueChanged.Connect(this, apply);
        // Copies the sliders' starting values to the brush, which would otherwise keep its
        // defaults until a slider is moved.
        apply(0);
    }

    auto& alignWithDirection = layout.Get<Toggle>("alignWithDirection");
    alignWithDirection.onValueChanged.Connect(this, [this](bool on) { image->brush.alignWithDirection = on; });
    image->brush.alignWithDirection = alignWithDirection.IsOn();

    std::vector<Handle<Image>> brushButtons;
    layout.Bind(brushButtons, "brushButton");
    for (const Image* button : brushButtons) {
        // Captured by value below, so a click doesn't depend on the loop variable.
        const std::string icon = button->sprite.Name();
        layout.OnClick(button->Object().name, this, [this, icon] { image->brush.SetTexture(icon); });
    }
    // The first button's icon is the brush to begin with, so the layout needs at least one
    // "brushButton".
    image->brush.SetTexture(brushButtons.front()->sprite.Name());
}

// With min at 30 and max at 50, moving min to 70 sets max to max(50, 70) = 70, and moving max to
// 20 instead sets min to min(30, 20) = 20. An answering push changes nothing, as min(70, 70) is
// still 70, so the two settle.
void ScratchcardMenu::SubscribeMinMax(Slider& min, Slider& max) {
    min.onValueChanged.Connect(&max, [&max](float value) { max.SetValue(std::max(max.Value(), value)); });
    max.onValueChanged.Connect(&min, [&min](float value) { min.SetValue(std::min(min.Value(), value)); });
}

void ScratchcardMenu::Show() {
    IMenu::Show();
    if (MenuResurrection* revive = NMenuManager::Manager->m_MenuResurrection; revive->IsPanelShowing()) revive->Hide();
    UpdateTotalCardNumber();
    // A second Show while cards are being dealt must not start a second ShowCard, as both would
    // move the same card and use up the count.
    if (!showingcard) StartRoutine(ShowCard());
}

// RevealPrize calls this too, so the holder already disappears while the prize of the last card is
// on view.
void ScratchcardMenu::UpdateTotalCardNumber() {
    multiCardHolder->SetActive(PlayerData::ScratchCards > 0);
    scratchCardNum->text = std::to_string(PlayerData::ScratchCards);
}

// The prize is drawn when the card is dealt, not when it is scratched, and its icon is set at once
// so that it is in place before any foil comes off.
ScratchcardMenu::REWARD ScratchcardMenu::RandomReward() {
    const ScratchPrize& prize = ScratchPrize::ForRoll(Random::Range(0, 100));
    rewardSprite->sprite = prize.icon;
    return prize.id;
}

Routine ScratchcardMenu::ShowCard() {
    showingcard = true;
    Analytics::LogEvent("ScratchCard_Claimed");
    // The count is read anew for each card, so cards gained in the meantime are dealt as well.
    // With none to begin with, the popup goes straight to the return menu.
    while (PlayerData::ScratchCards > 0) {
        DealCard();
        while (!m_IsComplete) co_await NextFrame();
        RevealPrize();
        // The two waits add up to SecondsUntilPaid, and the prize is paid as its flight ends.
        co_await Seconds(SecondsUntilPaid - PrizeShower::FlightSeconds);
        m_Shower->Send(ScratchPrize::Of(reward).payout, rewardSprite->Object());
        co_await Seconds(PrizeShower::FlightSeconds);
        PayRevealedPrize();
        Tween::Position(*m_Card, SecondsUntilNextCard, m_Card->LocalPosition() + Axis::Right * DownShift)
            .Eased(Easing::In);
        // As long as the slide, so that the card is out of sight before DealCard brings it back
        // from the left.
        co_await Seconds(SecondsUntilNextCard);
    }
    GoToReturnMenu();
    showingcard = false;
    Hide();
}

void ScratchcardMenu::DealCard() {
    rewardText->SetActive(false);
    rewardText->text = "Scratch to reveal your prize!";
    reward = RandomReward();
    for (SceneObject* item : itemsToEnable) item->SetActive(false);
    // Must be cleared before ShowCard waits on it again, or the new card would be revealed
    // unscratched.
    m_IsComplete = false;
    m_Hand->SetActive(true);
    image->interactable = true;
    // Besides covering the card, this lets the surface raise its start and complete signals again;
    // without it the next card could not be finished.
    image->Clear();

    // A slide to the right that still has a frame to go would fight Move over the card's position.
    Tween::StopAll(*m_Card);
    const Vec3 rest = completeCardPosition->Position();
    m_Moving = StartRoutine(Move(m_Card, rest + Axis::Left * DownShift, rest, 0, Easing::Back));
}

void ScratchcardMenu::OnScratch(Vec2 place) {
    // After flakes at 10.00 s, a stroke at 10.10 s is ignored and the next burst can come from
    // 10.22 s on.
    if (Time::Now() < m_NextFlakesTime) return;
    m_NextFlakesTime = Time::Now() + SecondsBetweenFlakes;
    m_Flakes->Object().SetPosition({place, 0});
    m_Flakes->Play();
    GameAudioController::PlayDodge();
}

void ScratchcardMenu::OnScratchComplete() {
    m_IsComplete = true;
    image->interactable = false;
    // The foil can be gone while the card is still sliding in. Two Move routines would both set
    // its position each frame, so the first is stopped and the new one carries on from where the
    // card is.
    m_Moving.Stop();
    m_Moving = StartRoutine(Move(m_Card, m_Card->Position(), completeCardPosition->Position(), 0, Easing::InOut));
}

// The card is taken and the prize marked unpaid with no wait in between. Quitting before this
// keeps the card, and quitting after it pays the prize through OnQuit.
void ScratchcardMenu::RevealPrize() {
    PlayerData::ScratchCards -= 1;
    m_IsUnpaid = true;
    UpdateTotalCardNumber();
    GameAudioController::PlayPickupLetter();
    ScratchCardReveal();
    rewardText->text = ScratchPrize::Of(reward).text;
    rewardText->SetActive(false);  // So that it pops in anew.
    rewardText->SetActive(true);
}

void ScratchcardMenu::ScratchCardReveal() {
    for (SceneObject* item : itemsToEnable) item->SetActive(true);
}

void ScratchcardMenu::PayRevealedPrize() {
    // The mark is cleared before paying, so whichever of ShowCard and OnQuit comes second finds
    // nothing to pay.
    if (std::exchange(m_IsUnpaid, false)) ScratchPrize::Of(reward).payout.Pay();
}

void ScratchcardMenu::GoToReturnMenu() const {
    switch (fromMenu) {
        case MENU::ShopMenu: return NMenuManager::Manager->m_MenuShop->Show();
        case MENU::MainMenu: return NMenuManager::Manager->ClearToMainMenu();
        case MENU::INGAME: return Scenes::Find<GamePlayer>()->SendToDeathMenu();
        // No menu is opened here; ShowCard just hides the popup.
        case MENU::Challenge: return;
    }
}

// The journey takes 1 / 1.6 = 0.625 s, after a wait of 0.5 s per index, so index 2 would set off
// after 1 s. The reward text is switched on at the end, which is why DealCard can hide it until
// the card has arrived.
Routine ScratchcardMenu::Move(Handle<SceneObject> item, Vec3 initialPosition, Vec3 targetPosition, int itemIndex,
                              Easing curve, std::function<void()> onComplete) {
    item->SetPosition(initialPosition);
    co_await Seconds(AppearDelay * static_cast<float>(itemIndex));
    GameAudioController::PlayJump();
    for (float progress = 0; progress < 1; progress += Time::Delta() * AppearSpeed) {
        item->SetPosition(initialPosition + (targetPosition - initialPosition) * Ease(curve, progress));
        co_await NextFrame();
    }
    rewardText->SetActive(true);
    // The loop ends once progress reaches 1, with the card last drawn somewhat short of its goal,
    // so it is put there exactly.
    item->SetPosition(targetPosition);
    GameAudioController::PlayHelmetEquip();
    if (onComplete) onComplete();
}
