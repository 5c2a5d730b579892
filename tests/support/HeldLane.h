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

    void Release() { *m_Released = true; }

private:
    std::shared_ptr<std::atomic<bool>> m_Released = std::make_shared<std::atomic<bool>>(false);
};
