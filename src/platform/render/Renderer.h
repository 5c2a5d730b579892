#pragma once

#include <span>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/ModelView.h"
#include "platform/render/Picture.h"

class SceneObject;
class Template;
struct Line;

/// Draws the 3D scene. Nothing here touches the graphics device until something is drawn.
///
/// Drawing changes the viewport, the blend function, the program and the bound vertex array, buffer and texture. It
/// leaves blending, depth test and face culling off, and the framebuffer and the scissor as they were.
class Renderer {
public:
    struct Statistics {
        int draws;
        int triangles;
    };

    /// An object on this layer is left out of the scene's view, with everything below it; DrawModel still draws it.
    static constexpr int OffstageLayer = 31;

    static inline Atmosphere atmosphere;
    /// Off, the world is straight and clear up to the camera's far clip, as an editor needs it.
    static inline bool fogAndBend = true;
    /// What has been drawn since the frame's drawing began, the canvas included.
    static inline Statistics statistics{};

    /// A value that every material sees. "_xVal" and "_yVal" bend the horizon sideways and down; both start at 0.
    static void SetGlobal(const std::string& name, float value);
    static float Global(const std::string& name);

    /// Draws sky, meshes and particles through the main camera into this part of the window.
    static void DrawScene(Rect viewport);
    /// Adds lines in world space to the scene that was just drawn; see Engine::DrawingOverlays.
    static void DrawLines(std::span<const Line> lines, Rect viewport);
    /// Draws the live meshes and particles from `root` down over what is there already, without fog or bend.
    static void DrawModel(const SceneObject& root, const ModelView& view, Rect viewport);
    /// The view in which the live meshes from `root` down fill a picture of the options' shape.
    static ModelView Frame(const SceneObject& root, const PortraitOptions& options);
    /// A smooth-edged picture of a copy of the template on a transparent ground. It is slow: keep the result.
    static Picture Portrait(const Template& model, const PortraitOptions& options);
};
