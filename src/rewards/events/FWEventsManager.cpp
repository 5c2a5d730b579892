/*
 * Chooses an event from the calendar by the clock and measures the time left until it ends.
 * CreationStep picks the event and its successor, StartStep counts the player's event day and
 * launches a check that repeats every 60 seconds, and FrameStep drives the countdown of the last
 * ten minutes. GetCurrentEventRunning sets the `endDateDT` that the time left is measured to, so
 * it has to run before GetEventTimeRemaining; it in turn reads `today` and `currentEvent`.
 */
#include "rewards/events/FWEventsManager.h"

#include "foundation/helpers/KTHelpers.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/Analytics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "profile/PlayerData.h"

namespace {

constexpr float CheckSeconds = 60;
constexpr double CountdownMinutes = 10;
constexpr int LastCountedDay = 3;

}  // namespace

void FWEventsManager::Assemble() {
    const Scenes::Assembly assembly;
    SceneObject::Create("FWEventsManager").Add<FWEventsManager>(Resources::ReadJson("data/events.json"));
}

FWEventsManager::FWEventsManager(const Json& calendar)
    : genericEvent(std::make_shared<FWEvent>(calendar["genericEvent"])) {
    for (const Json& event : calendar["events"].Items()) events.push_back(std::make_shared<FWEvent>(event));
}

// A newer manager replaces the older one. GetNextEvent and GetCurrentEventRunning both read
// `currentEvent`, and the latter also `today`, so those two are set first.
void FWEventsManager::CreationStep() {
    Object().KeepAcrossScenes();
    if (Instance) Instance->Object().Destroy();
    Instance = this;
    today = GetToday();
    currentEvent = GetCurrentEvent();
    nextEvent = GetNextEvent();
    eventRunning = GetCurrentEventRunning();
}

void FWEventsManager::StartStep() {
    if (eventRunning) {
        Log::Info("Events: {} is on day {}", currentEvent->eventName, PlayerData::CurrentDayEvent);
        GetEventTimeRemaining(endDateDT, Clock::Now());
        // GetCurrentEvent leaves day -1 for an event that it has just started, which becomes day 0
        // here. Later runs of this step move the day on by one, up to 3.
        if (PlayerData::EventStartDate == "" || PlayerData::CurrentDayEvent == -1) {
            PlayerData::EventStartDate = Clock::Now().ToString();
            PlayerData::CurrentDayEvent = 0;
        } else if (PlayerData::CurrentDayEvent < LastCountedDay) {
            ++PlayerData::CurrentDayEvent;
            Log::Info("Events: {} moves on to day {}, counted from {}", currentEvent->eventName,
                      PlayerData::CurrentDayEvent, PlayerData::EventStartDate);
        }
    }
    StartRoutine(CheckForTime());
}

FWEvent::Date FWEventsManager::GetToday() {
    return FWEvent::Date::Of(Clock::Now());
}

FWEventsManager::Event FWEventsManager::GetCurrentEvent() {
    const DateTime now = Clock::Now();
    for (const Event& event : events) {
        event->finished = event->endDateTime < now;
        // Both ends are exclusive: an event that starts or ends at this very moment is passed over
        // and reset.
        if (event->startDateTime >= now || event->endDateTime <= now) {
            event->ResetEvent();
            continue;
        }
        collectableMat.mainTexture = event->eventIcon;
        if (!event->started()) {
            PlayerData::EventStartDate = "";
            PlayerData::CurrentDayEvent = -1;
            TotalTokens = event->Tokens();
            event->SetStarted(true);
            Analytics::LogEvent("Events", "Started", event->eventName);
        }
        return event;
    }
    collectableMat.mainTexture = genericEvent->eventIcon;
    return genericEvent;
}

// Takes the first match in list order, so it is the soonest only if the calendar is sorted by
// start. Null while the generic event stands in, or when nothing follows.
FWEventsManager::Event FWEventsManager::GetNextEvent() const {
    const auto next = std::ranges::find_if(
        events, [this](const Event& event) { return event->startDateTime > currentEvent->endDateTime; });
    return currentEvent == genericEvent || next == events.end() ? nullptr : *next;
}

bool FWEventsManager::GetCurrentEventRunning() {
    const DateTime startDateDT = currentEvent->startDate.ToDateTime();
    endDateDT = currentEvent->endDate.ToDateTime();
    // `today` holds no seconds, so they are taken from the clock.
    todayDT = today.ToDateTime(Clock::Now().Second());
    Log::Info("Events: from {} to {}, now {}", startDateDT.ToString(), endDateDT.ToString(), todayDT.ToString());
    return !currentEvent->isGeneric && startDateDT <= todayDT && todayDT <= endDateDT;
}

Routine FWEventsManager::CheckForTime() {
    while (true) {
        co_await RealSeconds(CheckSeconds);
        if (!eventRunning) {
            today = GetToday();
            eventRunning = GetCurrentEventRunning();
        }
        GetEventTimeRemaining(endDateDT, Clock::Now());
    }
}

void FWEventsManager::GetEventTimeRemaining(DateTime eventTimeLeft, DateTime now) {
    span = eventTimeLeft - now;
    // The countdown runs from this span, so what it has counted of the last one must not be taken off again.
    tenMinuteTimer = 0;
    // An end that has passed gives a negative span, which also sets this flag; TenMinuteCountdown
    // clears it on its next run. While it is set, the days, hours and minutes below keep their
    // last values.
    tenMinutesLeft = span.TotalMinutes() <= CountdownMinutes;
    if (tenMinutesLeft) return;
    daysLeft = span.Days();
    hoursLeft = span.Hours();
    minutesLeft = KTHelpers::RoundToNearestTen(span.Minutes());
}

void FWEventsManager::FrameStep() {
    if (tenMinutesLeft) TenMinuteCountdown();
}

void FWEventsManager::TenMinuteCountdown() {
    // With a span of 9 minutes 30 seconds and 30 seconds counted, 9 minutes remain, shown as
    // "00:09:00".
    const TimeSpan remaining = span - TimeSpan::FromSeconds(tenMinuteTimer);
    if (remaining >= TimeSpan() && remaining.TotalMinutes() < CountdownMinutes) {
        timeLeft = fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
        tenMinuteTimer += Time::Delta();
    } else {
        tenMinutesLeft = false;
        eventRunning = GetCurrentEventRunning();
    }
}

void FWEventsManager::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) return;
    today = GetToday();
    // Needed for the `endDateDT` and `todayDT` that it sets, between which the next line measures.
    // It reads `today`, which is therefore refreshed first.
    GetCurrentEventRunning();
    GetEventTimeRemaining(endDateDT, todayDT);
    Log::Info("Events: back in focus with {} days, {} hours and {} minutes left", daysLeft, hoursLeft, minutesLeft);
}
