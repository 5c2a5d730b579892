#pragma once

#include <memory>
#include <optional>
#include <random>

#include "platform/render/Bitmap.h"
#include "platform/ui/controls/PointerArea.h"

class Texture;

/// A foil that a finger rubs away. It paints its object's image, which starts as the icon that the foil is made of.
class ScratchSurface : public PointerArea {
public:
    /// The share of the foil that must be gone.
    static constexpr float CompleteShare = 0.6f;

    /// What is stamped along a stroke. Each pair is the least and the most that a stamp draws.
    struct ScratchBrush {
        /// In canvas units.
        Vec2 size{80}, spacing{8};
        /// In degrees.
        Vec2 rotation{0};
        bool alignWithDirection = false;
        /// Rubs where it is opaque.
        Bitmap texture;

        void SetTexture(const std::string& icon);
    };

    ScratchBrush brush;
    /// Each is raised once between two calls of Clear.
    Signal<> onScratchStart, onScratchComplete;
    /// Raised with the place on the canvas whenever foil comes off.
    Signal<Vec2> onScratch;

    /// Covers it again.
    void Clear();
    float ScratchedShare() const;

private:
    void Pressed(const PointerEvent& event) override;
    void Dragged(const PointerEvent& event) override;

    float Between(Vec2 range);
    void Stamp(Vec2 local, float heading);
    void Report(int coveredBefore);

    Bitmap m_Foil;
    std::shared_ptr<Texture> m_Texture;
    int m_FoilPixels = 0, m_CoveredPixels = 0;
    Vec2 m_LastStamp{0};
    bool m_Started = false, m_Complete = false;
    /// Its own, so that the way a card is scratched has no say in later prizes.
    std::minstd_rand m_Chance;
};
