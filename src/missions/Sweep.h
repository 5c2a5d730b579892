#pragma once

#include <functional>

#include "platform/core/Time.h"
#include "platform/scene/Routine.h"

/// Calls `show` at every fixed step with a value that grows from 0 by `speed` a second, and last with exactly 1.
inline Routine Sweep(float speed, std::function<void(float)> show) {
    for (float t = 0; t < 1; t += speed * Time::FixedStep) {
        show(t);
        co_await NextFixedStep();
    }
    show(1);
}
