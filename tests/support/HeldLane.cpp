/*
 * Occupies one worker lane with a task that polls every millisecond until released, sharing
 * ownership of the flags with the holder.
 */
#include "support/HeldLane.h"

#include <chrono>
#include <thread>

#include "platform/scene/Component.h"

HeldLane::HeldLane(Component& host, Worker::Lane lane) {
    host.StartRoutine(Worker::Away(
        [state = m_State] {
            state->isHolding = true;
            while (!state->isReleased) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            state->isOver = true;
        },
        nullptr, lane));
}
