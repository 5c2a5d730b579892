/*
 * Turns elapsed real time into a pose and adds it to the look with which a widget is drawn. Play
 * picks the motion and sets its start time; ChangeLook derives the pose from those two alone, so
 * there is no step per frame. Offsets and turn are added, while scale and alpha multiply, so that
 * other changes to the look are kept.
 */
#include "platform/ui/motion/UiMotion.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Time.h"
#include "platform/ui/layout/Styles.h"
#include "platform/ui/motion/Easing.h"

namespace {

/// Eases from each of the evenly spaced keys to the next.
float Sample(const Json& keys, float t, Easing easing, float atRest) {
    // A single key holds for the whole motion, and without keys the property stays at `atRest`.
    if (keys.Size() < 2) return keys[0].AsFloat(atRest);
    const float position = t * static_cast<float>(keys.Size() - 1);
    // At t = 1 three keys give position 2, which has no next key; the cap picks key 1 with a share
    // of 1, the end of the last stretch.
    const size_t key = std::min(static_cast<size_t>(position), keys.Size() - 2);
    return glm::mix(keys[key].AsFloat(), keys[key + 1].AsFloat(), Ease(easing, position - static_cast<float>(key)));
}

}  // namespace

void UiMotion::Define(const std::string& state, const Json& motion) {
    m_States[state] = motion.IsText() ? Styles::Get("motions", motion.AsText()) : motion;
}

void UiMotion::Play(const std::string& state) {
    const auto own = m_States.find(state);
    // Points into the map or the styles without copying. Defining other states leaves it valid,
    // since a std::map does not move its entries.
    m_Playing = own != m_States.end() ? &own->second : &Styles::Get("motions", state);
    m_StartTime = Time::RealNow() + delay;
}

void UiMotion::OnEnabled() {
    if (!whenShown.empty()) Play(whenShown);
}

float UiMotion::Progress() const {
    constexpr float Shortest = 0.001f;
    // Stays 0 during the delay, so the first pose already shows while waiting. The lower bound on
    // the length prevents a division by 0.
    return std::max(Time::RealNow() - m_StartTime, 0.0f) / std::max((*m_Playing)["seconds"].AsFloat(1), Shortest);
}

bool UiMotion::IsPlaying() const {
    return m_Playing && ((*m_Playing)["loop"].AsBool() || Progress() < 1);
}

void UiMotion::ChangeLook(Look& look, bool drawing) const {
    // When not drawing, a motion in progress is ignored, but the last pose of a finished one
    // counts.
    if (!m_Playing || (!drawing && IsPlaying())) return;
    const Json& motion = *m_Playing;
    const float t = motion["loop"].AsBool() ? Repeat(Progress(), 1) : Clamp01(Progress());
    const Easing easing = ParseEnum<Easing>(motion["ease"].AsText()).value_or(Easing::InOut);
    look.offset += Vec2(Sample(motion["x"], t, easing, 0), Sample(motion["y"], t, easing, 0));
    look.scale *= Sample(motion["scale"], t, easing, 1);
    look.turn += Sample(motion["turn"], t, easing, 0);
    look.tint.a *= Clamp01(Sample(motion["alpha"], t, easing, 1));
}
