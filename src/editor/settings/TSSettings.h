#pragma once

#include "platform/core/Signal.h"
#include "platform/gui/GuiStyle.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"

/// The editor's sizes, speeds and limits, and the few values that a designer changes while it runs.
class TSSettings {
public:
    // Panels and windows, in pixels
    static constexpr float HierarchyWidth = 280;
    static constexpr float InspectorWidth = 270;
    static constexpr float InspectorHeight = 700;
    static constexpr float HeirarchyTabSize = 20;
    static constexpr float ToolboxWidth = 75;
    static constexpr float WindowHeaderHeight = 32;
    static constexpr float ExplorerWidth = 270;
    static constexpr float ExplorerHeight = 400;
    static constexpr float DialogWidth = 400;
    static constexpr float DialogHeight = 150;
    static constexpr float CoinDialogWidth = 200;
    /// A narrower window has room only for the play test's panel.
    static constexpr float NarrowestDesktop = 640;

    // Camera
    static constexpr float CameraHeightDamping = 20;
    static constexpr float CameraDistanceDamping = 20;
    static constexpr float CameraRotationDamping = 20;
    static constexpr float CameraDefaultHeight = 30;
    static constexpr float CameraDefaultDistance = 30;
    static constexpr float CameraRotationSpeed = 140;
    static constexpr float CameraZoomSpeed = 1;

    // Editing by keyboard, in units or degrees a second
    static constexpr float ObjectMoveSpeedZ = 8;
    static constexpr float ObjectMoveSpeedY = 2;
    static constexpr float ObjectMoveSpeedX = 4;
    static constexpr float ObjectMoveSpeedRot = 50;
    static constexpr float LaneWidth = 1.5f;

    // Limits
    static constexpr int PolyCountWarning = 25000;
    static constexpr int PolyCountError = 30000;
    static constexpr int NumTilesToCheckForLimits = 3;
    static constexpr size_t MaxDebugLogs = 5000;

    static constexpr float GridStepDefault = 1.5f;
    static constexpr float SmallestGridStep = 0.1f;
    static inline float Gridstep = GridStepDefault;
    /// Held while an item is added to a tile, it selects the new item.
    static inline Key CreateAndSelectModifier = Key::LeftShift;
    static inline Colour GridColor{0.5f, 0.5f, 0.5f, 0.5f};
    static inline Colour LineObstaclePositionColor{1, 1, 0.5f, 1};
    static inline Colour BoundsColor{0, 1, 0.5f, 1};

    // Every coin set is laid out from these.
    static inline float CoinHeightCurve = 0.8f;
    static inline float CoinLength = 8;
    static inline int CoinNumberPerSpawn = 4;
    static inline Signal<> OnCoinSettingsChanged;

    static constexpr Colour DetailColor = Colour::FromBytes(156, 163, 186);
    static constexpr Colour ErrorColor = Colour::FromBytes(255, 104, 96);
    static constexpr GuiStyle LabelSelectedStyle{.colour = Colour::FromBytes(255, 184, 64), .bold = true};
    static constexpr GuiStyle ButtonRedStyle{.colour = ErrorColor};
    static constexpr Material LineMaterial{.blend = Material::Blend::Alpha, .lit = false};
};
