/*
 * Plays placeholder adverts and reports their course through signals. Load decides at once whether
 * an advert fills but stores the answer a frame later; Show then puts up a banner, or a
 * full-screen card whose Step it hands to the engine as a suspension. When the card ends it calls
 * back into Finish, which queues the reward and the closing. Events go through Later, so that no
 * handler runs inside the call that caused it.
 */
#include "platform/device/AdvertProvider.h"

#include "platform/device/Engine.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

AdvertProvider::Configuration AdvertProvider::configuration;
AdvertProvider::PartnerConsent AdvertProvider::partnerConsent;

namespace {

constexpr float CardSeconds = 3;

Routine Deliver(Tracked::Life receiver, std::function<void()> event) {
    co_await NextFrame();
    // Looked at after the wait, so an event whose receiver has gone in the meantime is dropped.
    if (*receiver) event();
}

void DeliverLater(const Tracked* receiver, std::function<void()> event) {
    // One object kept across scenes runs the waiting routines, so that a change of scene does not
    // take them with it.
    static Handle<Component> courier;
    if (!courier) {
        courier = &SceneObject::Create("AdvertProvider").Add<Component>();
        courier->Object().KeepAcrossScenes();
    }
    courier->StartRoutine(Deliver(receiver->GetLife(), std::move(event)));
}

/// The full-screen placeholder. The game's frames stand still under it, so the engine steps it instead.
class AdvertCard : public Component {
public:
    AdvertCard(const Layout& layout, bool rewards, std::function<void(bool)> finished)
        : m_Finished(std::move(finished)) {
        layout.Bind(m_Bar, "Progress/Fill");
        layout.Bind(m_Countdown, "Countdown");
        layout.Object("RewardNote").SetActive(rewards);
        layout.OnClick("CloseAdvert", this, [this] { m_ClosedEarly = true; });
    }

    bool Step(float realDelta) {
        m_Shown += realDelta;
        m_Bar->fillAmount = Clamp01(m_Shown / CardSeconds);
        // After 1.2 s the bar stands at 0.4 and the countdown at 2. The lower bound keeps it from
        // showing 0 in the last step.
        m_Countdown->text = std::to_string(std::max(CeilToInt(CardSeconds - m_Shown), 1));
        if (m_Shown < CardSeconds && !m_ClosedEarly && !Input::WentDown(Key::Escape)) return true;
        Object().SetActive(false);
        Object().Destroy();
        // Time alone decides: a close in the very step that reaches three seconds still counts as
        // watched to the end.
        m_Finished(m_Shown >= CardSeconds);
        return false;
    }

private:
    std::function<void(bool)> m_Finished;
    Handle<Image> m_Bar;
    Handle<Text> m_Countdown;
    float m_Shown = 0;
    bool m_ClosedEarly = false;
};

}  // namespace

void AdvertProvider::Initialise(const Tracked* caller, std::function<void()> done) {
    DeliverLater(caller, std::move(done));
}

Advert::~Advert() {
    // Only a banner is held here. A full-screen card outlives its advert, and its callback then
    // finds the handle empty.
    if (m_Card) m_Card->Destroy();
}

void Advert::Later(std::function<void()> event) {
    DeliverLater(this, std::move(event));
}

void Advert::Load(const AdRequest& request) {
    m_Request = request;
    const bool fills =
        Reachability::IsOnline() && (m_Format == Format::Rewarded || Settings::GetBool("showPlaceholderAdverts"));
    // The answer is the one from the time of the request; until the event arrives IsLoaded keeps
    // its former value.
    Later([this, fills] {
        m_Loaded = fills;
        (fills ? loaded : failedToLoad).Raise();
    });
}

void Advert::Show() {
    if (!m_Loaded || (m_Format != Format::Banner && Engine::IsSuspended())) {
        Later([this] { failedToShow.Raise(); });
    } else if (m_Format == Format::Banner) {
        ShowBanner();
    } else {
        ShowFullScreen();
    }
}

void Advert::ShowBanner() {
    if (!m_Card) {
        m_Card = &Layout::Load("AdvertBanner").Root();
        m_Card->KeepAcrossScenes();
    }
    m_Card->SetActive(true);
    UiRect& strip = UiRect::Of(m_Card->Require("Strip"));
    // Anchors and pivot share this point, (0.5, 1) for Top, so the strip hangs from the middle of
    // that edge. A changed position takes effect at the next Show.
    const Vec2 edge(0.5f, m_Position == AdPosition::Top ? 1 : 0);
    strip.SetAnchors(edge, edge);
    strip.SetPivot(edge);
    strip.SetAnchoredPosition({});
}

void Advert::ShowFullScreen() {
    m_Loaded = false;
    const Layout layout = Layout::Load("AdvertCard");
    layout.Root().KeepAcrossScenes();
    const auto finish = [advert = Handle(this)](bool watchedToTheEnd) {
        if (advert) advert->Finish(watchedToTheEnd);
    };
    auto& card = layout.Root().Add<AdvertCard>(layout, m_Format == Format::Rewarded, finish);
    // Should the card vanish by other means, the empty handle answers false and the game's frames
    // go on.
    Engine::Suspend([card = Handle(&card)](float realDelta) { return card && card->Step(realDelta); });
    Later([this] { opened.Raise(); });
}

void Advert::Finish(bool watchedToTheEnd) {
    if (watchedToTheEnd && m_Format == Format::Rewarded) Later([this] { earned.Raise(1, "Reward"); });
    Later([this] { closed.Raise(); });
}

void Advert::Hide() {
    if (m_Card) m_Card->SetActive(false);
}

Vec2 Advert::Size() const {
    return m_Card ? UiRect::Of(m_Card->Require("Strip")).Size() * Canvas::Scale() : Vec2();
}
