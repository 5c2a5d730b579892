#pragma once

#include <string>

#include "platform/core/Colour.h"
#include "platform/core/Math.h"

/// The camera and the light for an object that is drawn on its own, in world space.
struct ModelView {
    Vec3 eye{0, 1, 4};
    Vec3 target{0, 0.5f, 0};
    /// Vertical, in degrees.
    float fieldOfView = 30;
    /// The way the light travels as the camera sees it: +x to the right, +z into the picture.
    Vec3 sunDirection{0.45f, -0.65f, 0.6f};
    Colour sunColour = Colour::FromBytes(125, 116, 98);
    Colour ambientColour = Colour::FromBytes(178, 183, 200);
};

/// Asks for a picture of a model that fills the frame.
struct PortraitOptions {
    int width = 256;
    int height = 256;
    /// In degrees: at yaw 0 the camera faces the model's front (+z); positive pitch looks down on it.
    float yaw = 20;
    float pitch = 10;
    /// How much of the model's height is framed, from the top: 0.55 gives head and shoulders.
    float topPart = 1;
    /// The empty border, as a share of the picture.
    float margin = 0.04f;
    /// The clip that poses the model; with none it is at rest.
    std::string clip;
    float clipTime = 0;
};
