#include "support/HeldLane.h"

#include <chrono>
#include <thread>

#include "platform/scene/Component.h"

HeldLane::HeldLane(Component& host, Worker::Lane lane) {
    host.StartRoutine(Worker::Away(
        [released = m_Released] {
            while (!*released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        nullptr, lane));
}
