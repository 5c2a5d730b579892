#pragma once

/// Events that carry one number.

#include "platform/core/Signal.h"

using DoubleValueEvent = Signal<double>;
using FloatValueEvent = Signal<float>;
