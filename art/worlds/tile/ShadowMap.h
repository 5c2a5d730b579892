#pragma once

#include "kit/Mesh.h"

/// Where a tile's props keep the sun off the ground.
class ShadowMap {
public:
    explicit ShadowMap(const Mesh& props);

    /// The share, 0 to 1, of the ground round a point that lies in shadow.
    float At(Vec3 point) const;

private:
    void Cast(const Triangle& triangle);

    std::vector<bool> m_Shadowed;
};
