#pragma once

#include "platform/scene/Component.h"
#include "rewards/events/FWEvent.h"

// TODO(rewards): only what others call so far.
class FWEventsManager : public Component {
public:
    static inline Handle<FWEventsManager> Instance;
    bool eventRunning = false;
    std::shared_ptr<FWEvent> currentEvent = std::make_shared<FWEvent>();
    std::vector<std::shared_ptr<FWEvent>> events;
};
