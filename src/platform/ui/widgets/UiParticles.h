#pragma once

#include <optional>
#include <string>

#include "platform/ui/widgets/Widget.h"

struct ParticleStyle;

/// Flying sprites, as one of the "particles" of styles.json describes them. They start from the rectangle (a burst
/// from its middle), play from the beginning whenever the object is shown, and never draw from Random.
class UiParticles : public Graphic {
public:
    /// Throws for a name that styles.json lacks.
    explicit UiParticles(const std::string& styleName);

    bool playsWhenShown = true;

    /// Activates the object and starts again.
    void Play();
    /// As Play, and deactivates the object after this many real seconds.
    void PlayFor(float seconds);
    void Stop();
    bool IsPlaying() const;

    void Draw(Brush& brush) override;

private:
    void OnEnabled() override;
    Routine HideAfter(float seconds);

    const ParticleStyle& m_Style;
    std::optional<float> m_StartTime;
    unsigned m_Seed = 0;
    RoutineHandle m_Hiding;
};
