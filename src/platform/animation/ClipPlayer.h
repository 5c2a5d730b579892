#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

/// What a clip or a path does at its end. ClampForever holds the last pose and goes on counting as playing.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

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
    std::vector<ClipState>& States();
};
