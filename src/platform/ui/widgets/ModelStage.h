#pragma once

#include <string>

#include "platform/ui/widgets/Widget.h"

/// Draws the 3D models below its object at its place in the canvas's order, and keeps them out of the scene. They live
/// in canvas space and are seen along +z from far away: a figure with scale 380 is some 420 units tall, and faces
/// the player once turned by 180 degrees. They are not cut off at the rectangle, and do not fade.
class ModelStage : public Widget {
public:
    /// Degrees by which the models are seen from above.
    float tilt = 8;
    /// Degrees a second by which they are shown turning; their transforms stay as they are.
    float spin = 0;

    /// Replaces the model that was last shown this way by a copy of this one, turned by these angles, centred, and as
    /// large as fits the rectangle. Any other model may simply be made a child of the object.
    SceneObject& Show(const std::string& modelPath, Vec3 eulerAngles = {0, 180, 0});
    /// None before the first Show.
    SceneObject* Shown() const { return m_Shown; }

    void Draw(Brush& brush) override;

private:
    void CreationStep() override;

    Handle<SceneObject> m_Shown;
};
