/*
 * Draws small scenes into an offscreen target and compares single pixels with the colours expected
 * there. The pixel to read is found by projecting a world point through the same camera that the
 * picture is meant to show, so drawing and projection must agree for a test to pass. Atmosphere,
 * globals and statistics are static state of the renderer, which tests set before they draw.
 */
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

namespace {

using Pixel = glm::ivec4;
const Pixel Red(255, 0, 0, 255), Green(0, 255, 0, 255), SkyBlue(0, 0, 255, 255);

Pixel PixelAt(const Picture& picture, int x, int yFromTop) {
    // Pixels are four bytes each, row after row from the top: in a picture 200 wide, x 3 in row 2
    // starts at byte (2 * 200 + 3) * 4 = 1612.
    const auto* bytes = &picture.pixels.at((static_cast<size_t>(yFromTop) * picture.width + x) * 4);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

/// A camera at the origin under a plain blue sky.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Screen::SetWindowSize(200, 300);
        Engine::OpenGraphics();
        // With one colour from top to horizon, a pixel that nothing covers is the same blue at any
        // height.
        Renderer::atmosphere.skyTop = Renderer::atmosphere.skyHorizon = Colour::Blue;
    }

    SceneObject& AddBox(Vec3 position, Colour colour, Material::Blend blend = Material::Blend::Opaque) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPosition(position);
        object.Add<MeshRenderer>(box, Material{colour, blend, false});
        return object;
    }

    /// Draws, and gives the colour where a point lies on a straight world's screen.
    Pixel Seen(Vec3 point) const {
        const RenderTarget target(Screen::Width(), Screen::Height());
        // Cleared before each draw, so that the counts a test reads afterwards belong to the last
        // picture alone.
        Renderer::statistics = {};
        Renderer::DrawScene(target.Viewport());
        const Vec3 screen = camera.WorldToScreen(point);
        // Screen coordinates grow upwards but picture rows count downwards, hence the flip: height
        // 200 on a screen of 300 is row 100.
        return PixelAt(target.Read(), FloorToInt(screen.x), FloorToInt(Screen::Size().y - screen.y));
    }

    // Both members are initialised before the constructor's body, so the mesh and the camera are
    // made before that body opens the graphics. All boxes point to this one mesh.
    std::shared_ptr<const Mesh> box = Mesh::Box();
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(RendererTest, ThePictureAgreesWithTheCameraAndNearThingsCoverFarOnes) {
    const Vec3 place(2, 3, 10);
    AddBox(place, Colour::Red);
    // Scaling the position by 0.6 keeps it on the same line from the camera, so this nearer box
    // covers the middle of the red one. The negative x scale mirrors it, which reverses the
    // winding of its triangles; they must still be drawn.
    AddBox(place * 0.6f, Colour::Green).SetLocalScale({-0.3f, 0.3f, 0.3f});
    EXPECT_EQ(Seen(place), Green);
    // The green box ends at about 1.35 / 5.85 * 10 = 2.31 when carried out to depth 10, so at 2.45
    // the red one shows beside it.
    EXPECT_EQ(Seen(place + Vec3(0.45f, 0, 0)), Red);
    // A picture flipped left to right would show a box here.
    EXPECT_EQ(Seen({-2, 3, 10}), SkyBlue);

    const Vec3 screen = camera.WorldToScreen(place);
    // The middle of the 200 by 300 window is (100, 150), and the place lies to the right of it and
    // above.
    EXPECT_GT(screen.x, 100);
    EXPECT_GT(screen.y, 150);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), place), 0.001f);
    EXPECT_LT(glm::distance(camera.ScreenPointToRay(screen).direction, Normalised(place)), 0.001f);
}

TEST_F(RendererTest, TheSunLightsTheFacesTurnedToIt) {
    Renderer::atmosphere.sunColour = Colour::Red;
    Renderer::atmosphere.ambientColour = Colour::Green;
    SceneObject& ball = SceneObject::Create("Ball");
    ball.SetPosition({0, 0, 4});
    ball.Add<MeshRenderer>(Mesh::Sphere());
    // The direction is the way the light travels: forward strikes the side that faces the camera,
    // back leaves that side with the ambient green alone.
    Renderer::atmosphere.sunDirection = Axis::Forward;
    EXPECT_GT(Seen(ball.Position()).r, 240);
    Renderer::atmosphere.sunDirection = Axis::Back;
    EXPECT_EQ(Seen(ball.Position()), Green);
}

TEST_F(RendererTest, BlendedMeshesAreDrawnFarToNear) {
    // The nearer box is created first, so drawing in order of creation would fail. Red at 0.6 over
    // solid green gives 0.6 * 255 = 153 and 0.4 * 255 = 102, with no blue left.
    AddBox({0, 0, 4}, Colour::Red.WithAlpha(0.6f), Material::Blend::Alpha);
    AddBox({0, 0, 8}, Colour::Green, Material::Blend::Alpha);
    EXPECT_EQ(Seen({0, 0, 4}), Pixel(153, 102, 0, 255));
}

TEST_F(RendererTest, CopiesShareADrawAndWhatCannotBeSeenCostsNothing) {
    // A draw of the empty scene gives the cost of the sky, which is the base for the counts below.
    Seen(Axis::Forward);
    const Renderer::Statistics sky = Renderer::statistics;
    for (int i = 0; i < 20; ++i) AddBox({0, 0, 5 + i}, i % 2 ? Colour::Red : Colour::Green);
    // One is behind the camera, one far off to the side and one too far away.
    for (const Vec3& unseen : {Vec3(0, 0, -5), Vec3(30, 0, 10), Vec3(0, 0, 70)}) AddBox(unseen, Colour::Red);
    AddBox({0, 0, 3}, Colour::Red).SetActive(false);
    SceneObject& wings = SceneObject::Create("Wings");
    // Only the parent is given the layer, so the box below it must be left out because of where it
    // hangs.
    wings.layer = Renderer::OffstageLayer;
    AddBox({0, 0, 3}, Colour::Red).SetParent(&wings);

    EXPECT_EQ(Seen(Axis::Forward), Green);
    // The twenty boxes differ in colour and still share one draw, at 12 triangles for each box.
    EXPECT_EQ(Renderer::statistics.draws, sky.draws + 1);
    EXPECT_EQ(Renderer::statistics.triangles, sky.triangles + 20 * 12);
}

TEST_F(RendererTest, ALongMeshBendsAndFogsOnlyInTheDistance) {
    SceneObject& road = AddBox({0, -2, 50}, Colour::Red);
    road.Get<MeshRenderer>()->mesh = Mesh::Box({1, 0.1f, 100});
    const Vec3 near(0, -2, 9), far(0, -2, 44);
    EXPECT_EQ(Seen(near), Red);
    // Fog mixes the red road with the blue sky, about half and half at this distance.
    EXPECT_NEAR(Seen(far).b, 128, 40);

    Renderer::SetGlobal("_xVal", 1);
    EXPECT_EQ(Seen(near + Vec3(-0.4f, 0, 0)), Red);
    // The point is projected as if the world were straight, so the sky shows where the road used
    // to be, and the road itself turns up about 1.8 to the right.
    EXPECT_EQ(Seen(far), SkyBlue);
    EXPECT_GT(Seen(far + Vec3(1.8f, 0, 0)).r, 60);

    // The global set above keeps its value; this switch alone must undo both the fog and the bend.
    Renderer::fogAndBend = false;
    EXPECT_EQ(Seen(far), Red);
}

TEST_F(RendererTest, APortraitFillsItsTransparentPicture) {
    const Template ball("Ball", [](SceneObject& root) {
        root.SetPosition({5, 9, 0});
        root.Add<MeshRenderer>(Mesh::Sphere(3), Material{.colour = Colour::Red, .lit = false});
    });
    const Picture picture = Renderer::Portrait(ball, {.width = 100, .height = 100, .margin = 0.1f});
    // A margin of 0.1 leaves 10 of the 100 pixels free on each side, so the ball reaches from 10
    // to 90. Points at 13 and 86 are inside, 7 and 92 outside, and (15, 15) is about 49 from the
    // centre, beyond the radius of 40.
    for (const auto& [x, y] : {std::pair(13, 50), {86, 50}, {50, 13}, {50, 86}}) EXPECT_EQ(PixelAt(picture, x, y), Red);
    for (const auto& [x, y] : {std::pair(7, 50), {50, 92}, {15, 15}}) EXPECT_EQ(PixelAt(picture, x, y).a, 0);
    // The copy made for the portrait must not stay behind in the scene.
    EXPECT_EQ(MeshRenderer::FirstLive(), nullptr);
}

}  // namespace
