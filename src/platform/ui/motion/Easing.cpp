/*
 * Turns clamped time into a share of the way by one formula per easing, each giving 0 at time 0
 * and 1 at time 1.
 */
#include "platform/ui/motion/Easing.h"

#include "platform/core/Math.h"

namespace {

constexpr float Overshoot = 1.7f;
constexpr float Bounces = 3.5f;

}  // namespace

float Ease(Easing easing, float t) {
    t = Clamp01(t);
    const float left = 1 - t;
    switch (easing) {
        case Easing::Linear: break;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left;
        case Easing::InOut: return t * t * (3 - 2 * t);
        // Exceeds 1 once `left` is below 1.7 / 2.7, so from t of about 0.37.
        case Easing::Back: return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
        case Easing::Bounce: return 1 - left * left * std::abs(std::cos(Bounces * Pi * t * t));
    }
    return t;
}
