/*
 * Plays one clip at a time on a model's nodes, fading from the pose before it. Play and CrossFade
 * only choose the clip and note the present pose; LateStep then advances the time and has Pose
 * write to the nodes. States run parallel to the set's clips, and poses to its channels, so one
 * index serves both sides. Sample uses the same Pose, so a later fade starts from what it showed.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace {

/// Where in its clip a state is.
float WrappedTime(const ClipState& state, float time) {
    // A clip without length has no cycle to repeat.
    if (state.length <= 0) return 0;
    switch (state.wrapMode) {
        case WrapMode::Loop: return Repeat(time, state.length);
        // With length 2, time 3 is one second into the way back: 2 - |3 - 2| = 1.
        case WrapMode::PingPong: return state.length - std::abs(Repeat(time, state.length * 2) - state.length);
        default: return std::clamp(time, 0.0f, state.length);
    }
}

bool HasEnded(const ClipState& state) {
    const bool playsOnce = state.wrapMode == WrapMode::Once || state.wrapMode == WrapMode::Default;
    // A clip running backwards ends at its start.
    return playsOnce && (state.speed < 0 ? state.time <= 0 : state.time >= state.length);
}

void Apply(SceneObject& node, ClipChannel::Property property, Vec4 value) {
    switch (property) {
        case ClipChannel::Property::Position: return node.SetLocalPosition(value);
        // Channels store w last, whereas the quaternion here takes it first.
        case ClipChannel::Property::Rotation: return node.SetLocalRotation({value.w, value.x, value.y, value.z});
        case ClipChannel::Property::Scale: return node.SetLocalScale(value);
    }
}

}  // namespace

ClipPlayer::ClipPlayer(std::shared_ptr<const ClipSet> clips, std::vector<Handle<SceneObject>> nodes)
    : m_Clips(std::move(clips)), m_Nodes(std::move(nodes)) {
    for (const Clip& clip : m_Clips->clips) {
        m_States.push_back({.name = clip.name, .length = clip.length, .wrapMode = clip.wrapMode});
    }
    for (const ClipChannel& channel : m_Clips->channels) m_Pose.push_back(channel.rest);
}

bool ClipPlayer::Play(std::string_view clip) {
    return Start(clip, 0);
}

void ClipPlayer::CrossFade(std::string_view clip, float seconds) {
    Start(clip, seconds);
}

bool ClipPlayer::Start(std::string_view clip, float fadeSeconds) {
    // Comes before anything changes, so asking for the playing clip each frame disturbs neither
    // its time nor its fade.
    if (IsPlaying(clip)) return true;
    const auto index = IndexOf(clip);
    if (!index) {
        Log::Warning("ClipPlayer: \"{}\" has no clip \"{}\"", Object().name, clip);
        return false;
    }
    // Rewinds only the outgoing clip. The new one goes on from its own state's time, so a time set
    // through State beforehand counts.
    Stop();
    m_Playing = index;
    // This is the pose as last shown, even halfway through another fade, so the new fade starts
    // without a jump.
    m_FadeFrom = m_Pose;
    m_FadeLength = fadeSeconds;
    m_FadeTime = 0;
    return true;
}

// The nodes keep their last pose; only the time and the playing mark are reset.
void ClipPlayer::Stop() {
    if (m_Playing) m_States[*m_Playing].time = 0;
    m_Playing.reset();
}

void ClipPlayer::Stop(std::string_view clip) {
    if (IsPlaying(clip)) Stop();
    Rewind(clip);
}

void ClipPlayer::Rewind() {
    for (ClipState& state : m_States) state.time = 0;
}

void ClipPlayer::Rewind(std::string_view clip) {
    if (ClipState* state = State(clip)) state->time = 0;
}

bool ClipPlayer::IsPlaying() const {
    return m_Playing.has_value();
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    return m_Playing && m_States[*m_Playing].name == clip;
}

ClipState* ClipPlayer::State(std::string_view clip) {
    const auto index = IndexOf(clip);
    return index ? &m_States[*index] : nullptr;
}

std::optional<size_t> ClipPlayer::IndexOf(std::string_view clip) const {
    const auto found = std::ranges::find(m_States, clip, &ClipState::name);
    if (found == m_States.end()) return std::nullopt;
    return found - m_States.begin();
}

bool ClipPlayer::Sample(std::string_view clip, float time) {
    const auto index = IndexOf(clip);
    // Full weight skips the blend, so this works even before a first Start has filled m_FadeFrom.
    if (index) Pose(*index, time, 1);
    return index.has_value();
}

void ClipPlayer::OnEnabled() {
    const auto automatic = std::ranges::find_if(m_Clips->clips, &Clip::autoplay);
    // Hiding the object stops its clip, so the autoplay clip starts anew at the next showing,
    // unless another is already playing.
    if (!m_Playing && automatic != m_Clips->clips.end()) Play(automatic->name);
}

void ClipPlayer::LateStep() {
    if (!m_Playing) return;
    ClipState& state = m_States[*m_Playing];
    state.time += Time::Delta() * state.speed;
    m_FadeTime += Time::Delta();

    // The fade is quick at first, so that the figure answers a swipe at once.
    const float left = m_FadeTime < m_FadeLength ? 1 - m_FadeTime / m_FadeLength : 0;
    // Halfway through a fade, 0.5 cubed is 0.125, so the new clip already weighs 0.875. A fade of
    // length 0 leaves nothing over and is never divided by.
    Pose(*m_Playing, state.time, 1 - left * left * left);
    // Checked after posing, so the final pose reaches the nodes before the state is rewound.
    if (HasEnded(state)) Stop();
}

void ClipPlayer::Pose(size_t clip, float time, float weight) {
    const auto& channels = m_Clips->channels;
    const float clipTime = WrappedTime(m_States[clip], time);
    // Channels without a track in this clip return to rest instead of keeping what another clip
    // left there.
    for (size_t i = 0; i < channels.size(); ++i) m_Pose[i] = channels[i].rest;
    for (const Clip::Track& track : m_Clips->clips[clip].tracks) {
        m_Pose[track.channel] = track.ValueAt(clipTime, channels[track.channel]);
    }
    for (size_t i = 0; i < channels.size(); ++i) {
        if (weight < 1) m_Pose[i] = channels[i].Mix(m_FadeFrom[i], m_Pose[i], weight);
        // A node that is gone is skipped, while its channel's value is still kept.
        if (SceneObject* node = m_Nodes[channels[i].node]) Apply(*node, channels[i].property, m_Pose[i]);
    }
}
