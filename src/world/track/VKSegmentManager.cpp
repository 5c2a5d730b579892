#include "world/track/VKSegmentManager.h"

#include "menus/stack/NMenuManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "world/documents/QLTile.h"
#include "world/track/enCellSubTheme.h"

namespace {

using Manager = VKSegmentManager;

constexpr float StartMinGlideTime = 1;
constexpr float StartMaxGlideTime = 120;

/// Where a sub-theme's segments come from. The tutorials have no transitions.
struct Source {
    Manager::Category* ordinary;
    Manager::Category* transitions;
};

/// By enCellSubTheme.
constexpr std::array<Source, 8> Sources{{
    {&Manager::InnerCitySegments, &Manager::FromInnerCityTransitionSegments},
    {&Manager::OuterCitySegments, &Manager::FromOuterCityTransitionSegments},
    {&Manager::SubwaySegments, &Manager::FromSubwayTransitionSegments},
    {&Manager::TunnelSegments, &Manager::FromTunnelTransitionSegments},
    {&Manager::ParkSegments, &Manager::FromParkTransitionSegments},
    {&Manager::TutorialSegments, nullptr},
    {&Manager::Tutorial2Segments, nullptr},
    {&Manager::Tutorial3Segments, nullptr},
}};

void Sort(Manager::Category& category) {
    for (size_t band = 0; band < Manager::spawnSpeeds.size(); ++band) {
        const float speed = Manager::spawnSpeeds[band];
        category.sorted[band].clear();
        for (const auto& segment : category.all) {
            const bool tooFast = segment->MaxSpawnDistance != 0 && segment->MaxSpawnDistance < speed;
            if (segment->MinSpawnDistance <= speed && !tooFast) category.sorted[band].push_back(segment);
        }
    }
}

/// From the present speed band, or from the whole category when that band is empty; none when both are.
std::shared_ptr<Manager::VKSegment> Pick(const Manager::Category& category) {
    const auto& band = category.sorted[Manager::SpeedBand(GameData::PlayerSpawnSpeed)];
    const auto& candidates = band.empty() ? category.all : band;
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

std::shared_ptr<Manager::VKSegment> PickTransition(const Source& source) {
    if (!source.transitions) return nullptr;
    const bool fromInnerCity = source.ordinary == &Manager::InnerCitySegments;
    if (fromInnerCity) Log::Info("ISLAND: 0");
    auto segment = Pick(*source.transitions);
    if (fromInnerCity) Log::Info("ISLAND: 1");
    return segment;
}

std::shared_ptr<Manager::VKSegment> PickOrdinary(const Source& source) {
    if (auto segment = Pick(*source.ordinary)) return segment;
    if (source.ordinary == &Manager::InnerCitySegments) Log::Info("DIED ON ISLAND");
    if (!source.transitions) GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
    return nullptr;
}

void Queue(Manager::VKSegment& segment) {
    for (const auto& tile : segment.Definitions) {
        tile->MinSpawn = segment.MinSpawnDistance;
        tile->MaxSpawn = segment.MaxSpawnDistance;
        tile->Segment = segment.Name;
        GameData::TileSpawnList.push_back(tile);
    }
    // The menu stack outlives the run, so the lock runs out even when the run ends first.
    if (segment.TimeUntilNextAllowed > 0 && NMenuManager::Manager) {
        NMenuManager::Manager->StartRoutine(segment.LockSegmentForTime(segment.TimeUntilNextAllowed));
    }
}

}  // namespace

Routine VKSegmentManager::VKSegment::LockSegmentForTime(float seconds) {
    const auto keptAlive = shared_from_this();
    CanUseSegment = false;
    co_await Seconds(seconds);
    CanUseSegment = true;
}

void VKSegmentManager::AddSegments(int /*numSegments*/) {
    if (!HasSortedLists) SortSegments();
    const Source& source = Sources.at(static_cast<size_t>(GameData::CurrentSubTheme));
    const bool transitionIsDue = timeSinceTransition >= TimeBetweenTransitions;
    if (transitionIsDue) timeSinceTransition = 0;
    const auto segment = transitionIsDue ? PickTransition(source) : PickOrdinary(source);
    if (segment && segment->CanUseSegment) Queue(*segment);
}

void VKSegmentManager::SortSegments() {
    for (const Source& source : Sources) {
        Sort(*source.ordinary);
        if (source.transitions) Sort(*source.transitions);
    }
    Sort(StartSegments);
    HasSortedLists = true;
}

size_t VKSegmentManager::SpeedBand(float runSpeed) {
    const auto band = std::ranges::lower_bound(spawnSpeeds, runSpeed);
    return band == spawnSpeeds.end() ? 0 : band - spawnSpeeds.begin();
}

void VKSegmentManager::Update() {
    if (GameData::GameState != GameState::Playing || GameData::IsPaused) return;
    if (GameData::CanUpdateGlider && GamePlayer::GamePlayerPlayerState() != PlayerState::Flying) {
        timeSinceGlider += Time::Delta();
    }
    timeSinceTransition += Time::Delta();
}

void VKSegmentManager::ResetData() {
    TimeBetweenGlides = Random::Range(StartMinGlideTime, StartMaxGlideTime);
    timeSinceGlider = 0;
    timeSinceTransition = 0;
    GameData::CanUpdateGlider = true;
}
