#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Clip.h"
#include "platform/scene/Component.h"

/// One clip of one player.
struct ClipState {
    std::string name;
    float length = 0;
    float time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Once;
};

/// Plays a model's clips on its nodes. Clips advance in scaled time whether or not anything is drawn, and stop when
/// the object is hidden.
class ClipPlayer : public Component {
public:
    ClipPlayer() = default;
    /// `nodes` are the objects that the set's channels number.
    ClipPlayer(std::shared_ptr<const ClipSet> clips, std::vector<Handle<SceneObject>> nodes);

    /// Stops the other clips. A clip that is playing is not restarted; an unknown name logs a warning and gives false.
    bool Play(std::string_view clip);
    /// As Play, blending from the present pose.
    void CrossFade(std::string_view clip, float seconds = 0.3f);
    /// Stopping also rewinds.
    void Stop();
    void Stop(std::string_view clip);
    void Rewind();
    void Rewind(std::string_view clip);

    /// Turns false when a once-clip ends.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view clip) const;

    /// None for an unknown name.
    ClipState* State(std::string_view clip);
    std::vector<ClipState>& States() { return m_States; }

    /// Poses the nodes at once as the clip has them at this time, without playing it; false for an unknown name.
    bool Sample(std::string_view clip, float time);

protected:
    void LateStep() override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    std::optional<size_t> IndexOf(std::string_view clip) const;
    bool Start(std::string_view clip, float fadeSeconds);
    void Pose(size_t clip, float time, float weight);

    std::shared_ptr<const ClipSet> m_Clips = std::make_shared<ClipSet>();
    std::vector<Handle<SceneObject>> m_Nodes;
    std::vector<ClipState> m_States;
    std::optional<size_t> m_Playing;

    /// A value for each channel: as last shown, and as it was when the fade began.
    std::vector<Vec4> m_Pose;
    std::vector<Vec4> m_FadeFrom;
    float m_FadeLength = 0;
    float m_FadeTime = 0;
};
