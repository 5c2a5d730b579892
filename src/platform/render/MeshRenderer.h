#pragma once

#include <memory>

#include "platform/core/Colour.h"
#include "platform/core/Math.h"
#include "platform/scene/LiveComponent.h"

class Mesh;

/// How a mesh is drawn.
struct Material {
    enum class Blend { Opaque, Alpha, Additive };

    /// Multiplies the vertex colours.
    Colour colour;
    Blend blend = Blend::Opaque;
    bool lit = true;
};

/// Draws a mesh at its object while it is live. Copies of one mesh with one material share a draw.
class MeshRenderer : public LiveComponent<MeshRenderer> {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> shape = nullptr, Material finish = {})
        : mesh(std::move(shape)), material(finish) {}

    std::shared_ptr<const Mesh> mesh;
    Material material;
    /// How far scrolling scenery has slid its surface. Vertex colours do not show it; a textured finish would.
    Vec2 textureOffset;

    Bounds WorldBounds() const;
};
