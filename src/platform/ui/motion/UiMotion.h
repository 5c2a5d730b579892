#pragma once

#include <map>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/widgets/Widget.h"

/// Plays a small motion from data (a pulse, a bob, a pop) on its object, in real time. It changes only how the object
/// is drawn, never its transform, so it cannot get in the way of code that moves the object or of a finger.
class UiMotion : public Widget {
public:
    /// Played from its beginning whenever the object is shown; may be empty.
    std::string whenShown;
    /// Seconds that pass before a motion begins.
    float delay = 0;

    /// Gives a name of this object's own to a motion: the name of one in styles.json, or a description like those.
    void Define(const std::string& state, const Json& motion);
    /// Starts one of its own states or a motion of styles.json from the beginning; throws when there is neither. One
    /// that does not loop holds its last pose.
    void Play(const std::string& state);
    void Stop() { m_Playing = nullptr; }
    bool IsPlaying() const;

    void ChangeLook(Look& look, bool drawing) const override;

private:
    void OnEnabled() override;
    /// In lengths of the motion.
    float Progress() const;

    std::map<std::string, Json> m_States;
    const Json* m_Playing = nullptr;
    float m_StartTime = 0;
};
