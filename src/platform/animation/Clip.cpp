/*
 * Finds the keys around a moment and blends between them, holding the first and last values
 * outside.
 */
#include "platform/animation/Clip.h"

Vec4 ClipChannel::Mix(Vec4 from, Vec4 to, float t) const {
    if (property != Property::Rotation) return glm::mix(from, to, t);
    // A quaternion and its negative are the same rotation; flipping takes the shorter way round,
    // and normalizing restores unit length.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, t));
}

Vec4 Clip::Track::ValueAt(float time, const ClipChannel& moved) const {
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();
    return moved.Mix(values[next - 1], values[next], InverseLerp(times[next - 1], times[next], time));
}
