#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "rewards/events/FWEvent.h"

/// Picks the current live event when it is made, and keeps track of whether that runs and for how much longer.
class FWEventsManager : public Component {
public:
    using Event = std::shared_ptr<FWEvent>;

    static inline Handle<FWEventsManager> Instance;

    /// With the events of "data/events.json".
    static void Assemble();
    explicit FWEventsManager(const Json& calendar);

    std::vector<Event> events;
    /// Stands in while no dated event runs.
    Event genericEvent;
    Event currentEvent, nextEvent;
    bool eventRunning = false;
    int TotalTokens = 0;

    /// The look of the event-token pickup: its main texture is the current event's icon.
    struct PickupMaterial {
        std::string mainTexture;
    };
    PickupMaterial collectableMat;

    int daysLeft = 0, hoursLeft = 0, minutesLeft = 0;
    /// In the last ten minutes `timeLeft` counts down as "00:09:59".
    bool tenMinutesLeft = false;
    std::string timeLeft;

    /// Starts the first event that covers the present, and resets those listed before it.
    Event GetCurrentEvent();
    Event GetNextEvent() const;
    bool GetCurrentEventRunning();
    static FWEvent::Date GetToday();
    void GetEventTimeRemaining(DateTime eventTimeLeft, DateTime now);
    void ResetTokens(int amount) { TotalTokens = amount; }

private:
    void CreationStep() override;
    void StartStep() override;
    void FrameStep() override;
    void OnFocusChanged(bool hasFocus) override;

    Routine CheckForTime();
    void TenMinuteCountdown();

    FWEvent::Date today;
    DateTime endDateDT, todayDT;
    TimeSpan span;
    float tenMinuteTimer = 0;
};
