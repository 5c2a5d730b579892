/*
 * Draws real frames and checks them by reading back single pixels, counting draw calls and listing
 * layout problems. Fill, clip and texture tests go through DrawnAt, which redraws on each call, so
 * a change to a widget or texture shows at the next check. The bitmap test needs no engine, and
 * the gallery test walks each page through several window sizes.
 */
#include <cstdlib>

#include "UiTest.h"
#include "platform/device/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"

namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Black{0, 0, 0, 255};

class DrawingTest : public UiTest {
protected:
    static Pixel DrawnAt(Vec2 point) {
        Engine::Draw();
        // Canvas::ToScreen measures from the viewport's corner, while the framebuffer is read from
        // the window's, so the viewport's offset is added.
        const Vec2 pixel = Screen::Viewport().Min() + Canvas::ToScreen(point);
        return Bitmap::FromFramebuffer(FloorToInt(pixel.x), FloorToInt(pixel.y), 1, 1).At(0, 0);
    }
};

TEST_F(DrawingTest, FillsAndClipsCutAnImage) {
    const Layout layout = Build(R"({"image": "", "colour": "black", "children": [{"size": [200, 160], "clip": true,
        "children": [{"name": "Dial", "image": "", "colour": "#ff0000", "size": 200}]}]})");
    // Each case has one point just inside the cut and one just outside. The dial spans -100 to
    // 100. Right at 0.25 fills x up to -50, so -55 is red and -45 black. Radial runs clockwise
    // from the top: 0.125 is 45 degrees, which takes in (30, 50) at about 31 but not (50, 30) at
    // about 59. Whole ignores the amount, and only the clip at y = 80 cuts it.
    const struct {
        Image::Fill fill;
        float amount;
        Vec2 shown, hidden;
    } cases[] = {{Image::Fill::Whole, 0, {0, 75}, {0, 85}},
                 {Image::Fill::Right, 0.25f, {-55, 0}, {-45, 0}},
                 {Image::Fill::Down, 0.25f, {0, 55}, {0, 45}},
                 {Image::Fill::Radial, 0.125f, {30, 50}, {50, 30}},
                 {Image::Fill::Radial, 0.75f, {-50, -5}, {-50, 5}}};
    for (const auto& [fill, amount, shown, hidden] : cases) {
        layout.Get<Image>("Dial").fill = fill;
        layout.Get<Image>("Dial").fillAmount = amount;
        EXPECT_EQ(DrawnAt(shown), Red) << amount;
        EXPECT_EQ(DrawnAt(hidden), Black) << amount;
    }
}

TEST_F(DrawingTest, ATextureIsDrawnUprightAndFollowsEdits) {
    const auto texture = std::make_shared<Texture>(Bitmap(2, 2, Red));
    Build(R"({"image": "", "size": 200})").Get<Image>().sprite = Sprite(texture);
    // Each texel covers 100 units of the 200 square, so this point lies in the upper left one.
    // That is At(0, 0), as the edit below shows.
    EXPECT_EQ(DrawnAt({-90, 90}), Red);
    // The sprite shares this texture, so the edit must reach the screen without the sprite being
    // set again.
    texture->Edit().At(0, 0) = Green;
    EXPECT_EQ(DrawnAt({-90, 90}), Green);
    EXPECT_EQ(DrawnAt({-90, -90}), Red);
}

TEST(BitmapTest, SurvivesEncodingAndRefusesDamage) {
    Bitmap bitmap(16, 8, Red);
    bitmap.At(15, 0) = {1, 2, 3, 4};
    const std::string png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().At(15, 0), bitmap.At(15, 0));
    // JPEG is lossy, so the red may be off by up to 8. The corner read is the one opposite the odd
    // pixel.
    EXPECT_NEAR(Bitmap::Decode(bitmap.EncodeJpeg()).value().At(0, 7).r, 255, 8);
    // Forty bytes of a PNG hold the signature and the whole header, 33 bytes together, but no
    // pixel data. Decoding must fail there and not return a blank picture.
    for (const std::string& bad : {std::string(), std::string("<html>"), png.substr(0, 40)})
        EXPECT_FALSE(Bitmap::Decode(bad));
}

/// Set MARIGOLD_SHOTS to a folder to keep the pictures.
TEST_F(DrawingTest, TheGalleryIsSoundAndCheapAtEverySize) {
    // Each part of the model on show takes a draw of its own.
    constexpr int MostDraws = 12, MostDrawsWithModel = 40;
    const Layout gallery = Build(Files::Read("tests/platform/ui/fixtures/Gallery.json").value());
    // A button without a handler counts as a layout problem, so each gets an empty one.
    for (Button* button : gallery.Root().GetAllInChildren<Button>()) button->onClick.Connect(this, [] {});
    const Names pages = {"Pieces", "Popup", "Icons"};
    for (const auto& [width, height] : {std::pair(480, 800), {640, 960}, {1080, 2400}, {1280, 720}}) {
        Screen::SetWindowSize(width, height);
        for (const std::string& page : pages) {
            // Shows one page at a time, so that the draws and problems counted belong to that
            // page.
            for (const std::string& other : pages) gallery.Object(other).SetActive(other == page);
            RunSeconds(0.5f);
            Engine::Draw();
            Engine::Draw();
            EXPECT_EQ(Canvas::LayoutProblems(), Names()) << page << " at " << width;
            EXPECT_LE(Renderer::statistics.draws, page == "Pieces" ? MostDrawsWithModel : MostDraws) << page;
            if (const char* folder = std::getenv("MARIGOLD_SHOTS"))
                Engine::SaveScreenshot(fmt::format("{}/{}-{}.png", folder, page, width));
        }
    }
    EXPECT_EQ(Complaints(), Names());
}

}  // namespace
