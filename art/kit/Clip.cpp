/*
 * Makes motions from keys or sine waves and stores them as a clip's tracks. The overloads that
 * take keys build a Motion with Keyed and pass it to their namesakes, which all end in Set.
 */
#include "kit/Clip.h"

#include <algorithm>

namespace {

Clip& Set(Clip& clip, Clip::Track track) {
    // Dropping the old track first keeps a single track for each node and channel; the new one
    // goes to the end of the list.
    std::erase_if(clip.tracks,
                  [&](const Clip::Track& old) { return old.node == track.node && old.channel == track.channel; });
    clip.tracks.push_back(std::move(track));
    return clip;
}

}  // namespace

Motion Keyed(std::vector<Key> keys, Ease ease) {
    return [keys = std::move(keys), ease](float phase) {
        // A phase exactly on a key belongs to the stretch after it, so the division below never
        // sees two equal phases. At least one key is needed.
        const auto next = std::ranges::upper_bound(keys, phase, {}, &Key::phase);
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;
        const Key& previous = *(next - 1);
        const float t = (phase - previous.phase) / (next->phase - previous.phase);
        return glm::mix(previous.value, next->value, ease == Ease::Smooth ? glm::smoothstep(0.0f, 1.0f, t) : t);
    };
}

Motion Swing(Vec3 reach, float swings, float lag, Vec3 middle) {
    // With a lag of 0.25 the motion starts at middle - reach. A whole number of swings ends where
    // it began, as a loop needs.
    return [=](float phase) { return middle + reach * Sin(360 * (phase * swings - lag)); };
}

Clip& Clip::Move(std::string node, Motion motion) {
    return Set(*this, {std::move(node), Channel::Move, std::move(motion)});
}

Clip& Clip::Turn(std::string node, Motion motion) {
    return Set(*this, {std::move(node), Channel::Turn, std::move(motion)});
}

Clip& Clip::Scale(std::string node, Motion motion) {
    return Set(*this, {std::move(node), Channel::Scale, std::move(motion)});
}

Clip& Clip::Move(std::string node, std::vector<Key> keys, Ease ease) {
    return Move(std::move(node), Keyed(std::move(keys), ease));
}

Clip& Clip::Turn(std::string node, std::vector<Key> keys, Ease ease) {
    return Turn(std::move(node), Keyed(std::move(keys), ease));
}

Clip& Clip::Scale(std::string node, std::vector<Key> keys, Ease ease) {
    return Scale(std::move(node), Keyed(std::move(keys), ease));
}
