/*
 * Turns a prize into a short burst of flying icons that end at the matching counter on the top
 * bar. Assemble builds a fixed pool of flights; Send picks the counter and starts a routine that
 * takes pieces from the pool in a ring, one every 0.05 seconds. The routine does not wait for
 * landings, because each piece hides itself and plays the coin sound through its own exit signal.
 */
#include "rewards/flight/PrizeShower.h"

#include "menus/stack/NMenuManager.h"
#include "menus/topbar/Topbar.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"

namespace {

// SendPieces indexes Curves by the number of the piece, so the cap that Send puts on the count
// also keeps that index in range.
constexpr int MostPieces = 6;
/// Enough for the three cards of a chest at once.
constexpr int PoolSize = 3 * MostPieces;
constexpr float SecondsBetweenPieces = 0.05f;
constexpr std::array<float, MostPieces> Curves{-160, 140, -60, 240, -260, 50};
constexpr float StartSize = 0.8f, EndSize = 0.45f, LandingBurstSize = 90;

Image* CounterOf(Prize::Kind kind) {
    const Topbar& bar = *NMenuManager::Manager->topbar;
    switch (kind) {
        case Prize::Kind::Coins: return bar.coinsIcon;
        case Prize::Kind::Gems: return bar.gemsIcon;
        case Prize::Kind::XP: return bar.xpIcon;
        default: return nullptr;
    }
}

}  // namespace

PrizeShower& PrizeShower::Assemble(SceneObject& panel) {
    const Scenes::Assembly assembly;
    SceneObject& host = Layout::Build(Json::Object({{"name", "PrizeShower"}}), &panel).Root();
    auto& shower = host.Add<PrizeShower>();
    for (int i = 0; i < PoolSize; ++i) {
        auto& piece = shower.m_Pieces.emplace_back(RewardCollection::Assemble(host));
        piece.speed = FlightSeconds;
        piece.startSize = Vec2(StartSize);
        piece.endSize = Vec2(EndSize);
        piece.startParticleSystem = nullptr;
        piece.particleSystemEndSize = Vec2(LandingBurstSize);
        RewardCollection* flight = piece.rewardAnimationObject;
        flight->onExit.Connect(flight, [flight] {
            flight->Object().SetActive(false);
            GameAudioController::PlayCoin(false);
        });
    }
    return shower;
}

void PrizeShower::Send(Prize prize, SceneObject& from) {
    if (const Image* counter = CounterOf(prize.kind)) {
        // An amount of 3 sends 3 pieces and 500 sends 6; zero or less sends none, as the loop does
        // not run.
        StartRoutine(SendPieces(std::min(prize.amount, MostPieces), counter->sprite, &from, &counter->Object()));
    }
}

Routine PrizeShower::SendPieces(int count, Sprite sprite, Handle<SceneObject> from, Handle<SceneObject> counter) {
    for (int i = 0; i < count; ++i) {
        // m_Next runs on across calls, so showers that overlap take different pieces until the
        // ring of 18 comes round again.
        RewardCollection::AnimationStyle& piece = m_Pieces[m_Next++ % m_Pieces.size()];
        piece.sprite = sprite;
        piece.startTarget = from;
        piece.endTarget = counter;
        piece.curveStrength = Curves[i];
        // A reused piece may still be in the air, and two routines would then move the same image.
        piece.rewardAnimationObject->StopAllRoutines();
        piece.PerformAnimation();
        co_await Seconds(SecondsBetweenPieces);
    }
}

void PrizeShower::OnDisabled() {
    StopAllRoutines();
    for (const RewardCollection::AnimationStyle& piece : m_Pieces) {
        if (!piece.rewardAnimationObject) continue;
        // A stopped flight does not raise onExit, so the hiding done there has to be done here.
        piece.rewardAnimationObject->StopAllRoutines();
        piece.rewardAnimationObject->Object().SetActive(false);
        piece.DisableParticles();
    }
}
