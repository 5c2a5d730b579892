/*
 * Numbers the track's layers and combines them into ray masks with one bit for each layer; all but
 * the grind curve mask are inverted, and so list the layers to leave out.
 */
#pragma once

/// The physics layers of the track, and the masks with which the runner's rays choose among them.

constexpr int UI_LAYER = 9;
constexpr int BREAKABLE_LAYER = 13;
constexpr int WALKABLE_LAYER = 14;
constexpr int SLIDABLE_LAYER = 15;
constexpr int SPRING_LAYER = 16;
constexpr int RAMP_LAYER = 17;
constexpr int GRIND_SIDE_LAYER = 18;
constexpr int GRIND_LAYER = 19;
constexpr int GRIND_TRIGGER_LAYER = 21;
constexpr int SLIDE_START_LAYER = 25;

// Ors one bit for each layer: layers 13 and 15 give 8192 + 32768 = 40960.
template <int... Layers>
constexpr int OnlyLayers = ((1 << Layers) | ...);

constexpr int m_BreakableLayerMask = ~OnlyLayers<BREAKABLE_LAYER>;
constexpr int m_ForwardCollisionMask =
    ~OnlyLayers<UI_LAYER, BREAKABLE_LAYER, WALKABLE_LAYER, RAMP_LAYER, GRIND_SIDE_LAYER, SLIDE_START_LAYER>;
// Unlike the forward mask, this also leaves out the slidable and spring layers, but keeps the
// slide start layer.
constexpr int m_SlidingCollisionMask =
    ~OnlyLayers<UI_LAYER, BREAKABLE_LAYER, WALKABLE_LAYER, SLIDABLE_LAYER, SPRING_LAYER, RAMP_LAYER, GRIND_SIDE_LAYER>;
constexpr int m_SlidingGroundCollisionMask = ~OnlyLayers<BREAKABLE_LAYER, SLIDABLE_LAYER>;
constexpr int m_SideCheckCollisionMask = ~OnlyLayers<GRIND_SIDE_LAYER>;
constexpr int m_ShadowCollisionMask = ~OnlyLayers<GRIND_SIDE_LAYER>;
constexpr int m_GrindCurveCheckCollisionMask = OnlyLayers<GRIND_LAYER>;
