#pragma once

#include <memory>

#include "platform/device/Screen.h"

class Texture;

/// Which of the screen's multipliers scales a rectangle.
enum class QLScaleType { Width, Height, Both, NoScale };

/// How much larger the screen is than the 640 by 960 reference; 1 until DetectDimensions has run.
class DrawingSettings {
public:
    static constexpr float TargetWidth = 640;
    static constexpr float TargetHeight = 960;

    static inline QLScaleType ScaleType = QLScaleType::Height;
    static inline float _FadeTextureAlpha = 0.65f;

    static void DetectDimensions() { m_Multipliers = Screen::Size() / Vec2(TargetWidth, TargetHeight); }
    static float WidthMultiplier() { return m_Multipliers.x; }
    static float HeightMultiplier() { return m_Multipliers.y; }
    static float ScaleMultiplier() { return std::min(m_Multipliers.x, m_Multipliers.y); }
    static constexpr bool IsSD() { return false; }
    /// One pixel of see-through black, made on first use.
    static std::shared_ptr<const Texture> FadeTexture();

private:
    static inline Vec2 m_Multipliers{1};
};
