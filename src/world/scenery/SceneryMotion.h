#pragma once

#include "platform/scene/Component.h"

/// Bobs its object on the spot, over its parent, after two seconds of rest.
class MeshFloat : public Component {
private:
    void StartStep() override;
    void FrameStep() override;

    float yOffset = 0;
    float m_Elapsed = 0;
};

/// Spins its object about its own z axis.
class Rotate : public Component {
public:
    /// In degrees a second.
    float rotationSpeed = 360;

private:
    void FrameStep() override;
};

/// Keeps a flat object facing the camera.
class BillboardPlane : public Component {
public:
    /// For a plane that was modelled lying down.
    bool rotated = true;

private:
    void FrameStep() override;
};
