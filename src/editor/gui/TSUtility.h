#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

class SceneObject;
class TSBaseInstance;

/// Small helpers for the editor's panels, keys and meshes.
class TSUtility {
public:
    /// With a shadow.
    static void Label(std::string_view text, GuiStyle style, float width = Gui::Fill);
    /// With an outline.
    static void Label(std::string_view text, Colour colour = GuiStyle().colour);
    /// A line of a list or of the hierarchy.
    static void Item(std::string_view text, bool isSelected);
    static Rect Add(Rect rect, Vec2 offset) { return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height}; }
    /// Runs the action once for each mouse button that went down over the last control.
    static void CheckLastGUIObjectMouseDown(const std::function<void()>& action);

    static bool ShiftHeld();
    static bool CommandControlHeld();
    /// 1 while one key is held, -1 for the other, 0 for both or neither.
    static float KeyAxis(Key negative, Key positive);
    /// How far W, A, S, D, R and F move the selection in this much time.
    static Vec3 KeyboardMove(float dt);
    static bool DuplicatePressed();
    /// The x of the next lane, in the frame in which a bracket key went down.
    static std::optional<float> LaneChange(float x);

    // Each of these takes in the object's descendants.
    static void ApplyMeshCollidersToSceneObject(SceneObject& object);
    static void ApplyMouseSelectorsToSceneObject(SceneObject& object, TSBaseInstance& view);
    static int CalculateObjectTriangleCount(const SceneObject& object);
    /// In the world; the box always holds the origin.
    static Bounds CalculateColliderBounds(const SceneObject& object);
};
