#pragma once

#include <atomic>
#include <memory>

#include "platform/scene/Worker.h"

class Component;

/// Keeps one of the worker's lanes busy from its making until it is released, or goes, so that a test can see what
/// happens while the tasks behind it wait. Release it before Worker::Settle, which would wait for it for ever.
class HeldLane {
public:
    /// `host` runs the routine that waits for the hold.
    HeldLane(Component& host, Worker::Lane lane);
    ~HeldLane() { Release(); }
    HeldLane(const HeldLane&) = delete;
    HeldLane& operator=(const HeldLane&) = delete;

    void Release() { m_State->isReleased = true; }
    /// Whether the lane has come to the hold and runs it, and whether it has run past it since its release.
    bool IsHolding() const { return m_State->isHolding && !m_State->isOver; }
    bool IsOver() const { return m_State->isOver; }

private:
    /// Shared with the task, which may outlast the hold where the worker is at fault.
    struct State {
        std::atomic<bool> isReleased = false, isHolding = false, isOver = false;
    };

    std::shared_ptr<State> m_State = std::make_shared<State>();
};
