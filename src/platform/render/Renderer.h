#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Atmosphere.h"

/// Draws the 3D scene. Nothing here touches the graphics device until something is drawn.
class Renderer {
public:
    struct Statistics {
        int draws = 0;
        int triangles = 0;
    };

    static inline Atmosphere atmosphere;
    /// What has been drawn since the frame's drawing began, the canvas included.
    static inline Statistics statistics;

    /// A value that every material sees. "_xVal" and "_yVal" bend the horizon sideways and down; both start at 0.
    static void SetGlobal(const std::string& name, float value);
    static float Global(const std::string& name);

    /// Draws sky, meshes and particles through the main camera into this part of the window.
    static void DrawScene(Rect viewport);
};
