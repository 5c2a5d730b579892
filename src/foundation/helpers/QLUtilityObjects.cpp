/*
 * Starts eased tweens on scene objects and builds simple meshes in code. The billboard is the
 * plain square from CreatePlane with a component and a material added, while the textured plane is
 * a flat grid whose vertices carry the picture's colours. The creators return objects that are
 * already in the scene, and only the textured one turns an exception into a null result.
 */
#include "foundation/helpers/QLUtility.h"
#include "foundation/resources/TextureResource.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/motion/Tween.h"

namespace {

constexpr float PlaneDepth = 0.01f;
constexpr float GroundPlaneSize = 10;
constexpr std::uint32_t GroundPlaneCells = 64;

/// Meshes have colours at their vertices only, so the picture is spread over a fine grid.
std::shared_ptr<const Mesh> PaintedGround(const Bitmap& picture) {
    // 64 cells need 65 vertices along each side, 4225 in all, numbered row by row from the
    // picture's row 0.
    constexpr std::uint32_t Side = GroundPlaneCells + 1;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < Side * Side; ++i) {
        const Vec2 place = Vec2(i % Side, i / Side) / static_cast<float>(GroundPlaneCells);
        // Scaling by the size less one maps the far edge, where `place` is 1, to the last pixel
        // and not past it.
        const Pixel pixel =
            picture.At(RoundToInt(place.x * (picture.Width() - 1)), RoundToInt(place.y * (picture.Height() - 1)));
        vertices.emplace_back(Vec3(place.x - 0.5f, 0, 0.5f - place.y) * GroundPlaneSize, Axis::Up,
                              Colour::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a));
        // Vertices on the last column and row start no cell, since their neighbours would lie in
        // the next row or beyond the end.
        if (place.x == 1 || place.y == 1) continue;
        // Two triangles per cell: vertex 0 gives 0, 1, 66 and 0, 66, 65.
        for (const std::uint32_t step : {0u, 1u, Side + 1, 0u, Side + 1, Side}) indices.push_back(i + step);
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

void QLUtility::TweenPositionEaseInOut(SceneObject* object, float duration, Vec3 position) {
    if (object) Tween::Position(*object, duration, position).Eased(Easing::InOut);
}

void QLUtility::TweenScaleEaseInOut(SceneObject* object, float duration, Vec3 scale) {
    if (object) Tween::Scale(*object, duration, scale).Eased(Easing::InOut);
}

SceneObject& QLUtility::CreatePlane(float size) {
    std::vector<Vertex> corners;
    // The corners are at -1 and 1, so a `size` of 2 gives a square 4 wide.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        corners.emplace_back(Vec3(corner * size, PlaneDepth), Axis::Forward);
    }
    SceneObject& plane = SceneObject::Create("New_Plane_Fom_Script");
    plane.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    return plane;
}

SceneObject& QLUtility::CreateBillboardWithMaterial(const Material& material, float size) {
    SceneObject& plane = CreatePlane(size);
    Template::MakeComponent(plane, Json::Object({{"type", "BillboardPlane"}, {"rotated", false}}), plane);
    plane.Get<MeshRenderer>()->material = material;
    return plane;
}

SceneObject* QLUtility::CreatePlaneWithTexture(const std::string& textureName) {
    try {
        const auto texture = LoadTextureResource(textureName);
        // A null texture gives a white ground from a single pixel. The mesh is complete before the
        // object is created, so a failure in loading or painting leaves no object in the scene.
        const auto mesh = PaintedGround(texture ? texture->Pixels() : Bitmap(1, 1, Pixel::From(Colour::White)));
        return &SceneObject::Create("Plane").Add<MeshRenderer>(mesh).Object();
    } catch (const std::exception& error) {
        Log::Error("QLUtility: CreatePlaneWithTexture({}) - * Exception occurred:\n{}*", textureName, error.what());
        return nullptr;
    }
}

SceneObject& QLUtility::Instantiate(const Template& recipe) {
    return recipe.Instantiate();
}
