#pragma once

#include "platform/core/Colour.h"
#include "platform/core/Signal.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/motion/Easing.h"

/// Takes one property of an object from its present value to another, easing in and out in real time unless told
/// otherwise. A new tween replaces the object's earlier one of the same property. It rests while the object is
/// inactive.
///
///     Tween::Scale(panel, 0.3f, Vec3(1)).Eased(Easing::Back);
class Tween : public Component {
public:
    enum class Property { Position, AnchoredPosition, Scale, Rotation, Tint, Alpha };

    explicit Tween(Property property) : m_Property(property) {}

    Signal<> onFinished;

    /// Position, scale and Euler angles are local.
    static Tween& Position(SceneObject& object, float seconds, Vec3 to);
    static Tween& AnchoredPosition(SceneObject& object, float seconds, Vec2 to);
    static Tween& Scale(SceneObject& object, float seconds, Vec3 to);
    static Tween& Rotation(SceneObject& object, float seconds, Vec3 to);
    /// The colour of the object's image or text.
    static Tween& Tint(SceneObject& object, float seconds, Colour to);
    /// The alpha of the object and all below it.
    static Tween& Alpha(SceneObject& object, float seconds, float to);
    /// Leaves the object as it is now.
    static void StopAll(SceneObject& object);

    Tween& Eased(Easing easing);
    Tween& After(float delaySeconds);
    Tween& InScaledTime();
    /// There and back, without end.
    Tween& PingPong();
    bool IsRunning() const { return IsEnabled(); }
    void Stop() { SetEnabled(false); }

private:
    struct Run {
        Vec4 from, to;
        float seconds = 0, elapsed = 0;
        Easing easing = Easing::InOut;
        bool scaledTime = false, pingPong = false;
    };

    static Tween& Start(SceneObject& object, Property property, float seconds, Vec4 from, Vec4 to);
    void FrameStep() override;
    void Apply(Vec4 value) const;

    Property m_Property;
    Run m_Run;
};
