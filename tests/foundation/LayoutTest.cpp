/*
 * Puts layout components into a small scene, lets frames run and checks the positions, sizes and
 * signals that come out. The scroll tests feed finger touches to a row of boxes seen by a camera
 * and collect the reported indices in two lists. The helper tests build widgets from JSON, attach
 * or call the code under test and compare rectangles worked out by hand. Components do their work
 * as frames pass, so the frames have to run between the set-up and the checks.
 */
#include "foundation/layout/GridFit.h"
#include "foundation/layout/LayoutElement.h"
#include "foundation/layout/QLScrollPage.h"
#include "foundation/layout/ScreenOrientationHandler.h"
#include "foundation/layout/UIMeasures.h"
#include "foundation/layout/UIRectExtensions.h"
#include "foundation/layout/UIScaleManager.h"
#include "foundation/layout/WidgetResolutionManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"

namespace {

/// Five boxes in a row, of which the upper half of the view is draggable.
class ScrollPageTest : public EngineTest {
protected:
    ScrollPageTest() {
        SceneObject::Create("Camera").Add<Camera>().Object().SetPosition({0, 0, -20});
        // The region is centred at y = 9 and 20 high, so it reaches from -1 to 19: a touch at y =
        // 0 is inside and one at y = -5 is outside.
        page.draggableRegion = &SceneObject::Create("Region").Add<BoxCollider>(Vec3(0, 9, 0), Vec3(40, 20, 0.1f));
        for (int i = 0; i < 5; ++i)
            page.selectableObjects.push_back(&SceneObject::Create("Box", &page.Object()).Add<BoxCollider>().Object());
        page.nearestObjectChanged.Connect(this, [this](SceneObject*, int index) { nearest.push_back(index); });
        page.objectSelected.Connect(this, [this](SceneObject*, int index) { selected.push_back(index); });
        RunSeconds(0.3f);
    }

    // Takes a point on the plane z = 0 in world units and runs a frame after it, so that each
    // touch phase is seen in a frame of its own.
    static void Finger(TouchPhase phase, float x, float y = 0) {
        Input::FeedFinger(1, phase, Camera::Main()->WorldToScreen({x, y, 0}));
        RunFrames(1);
    }
    float RowX() const { return page.Object().LocalPosition().x; }

    QLScrollPage& page = SceneObject::Create("Row").Add<QLScrollPage>();
    std::vector<int> nearest, selected;
};

TEST_F(ScrollPageTest, ADragPastTheEndIsHalvedAndSpringsBack) {
    Finger(TouchPhase::Began, 0);
    Finger(TouchPhase::Moved, 3);
    // The row starts at its first box, so a pull to the right leads past the end and counts half:
    // 3 units move it 1.5.
    EXPECT_NEAR(RowX(), 1.5f, 0.01f);
    Finger(TouchPhase::Ended, 3);
    RunSeconds(1);
    // The comparison is exact, so the spring has to finish on its target and not merely come
    // close.
    EXPECT_EQ(RowX(), 0);
    EXPECT_TRUE(selected.empty());
}

TEST_F(ScrollPageTest, AFlingCarriesOnAndSettlesOnAnObject) {
    page.swipeResistance = 2;
    Finger(TouchPhase::Began, 0);
    Finger(TouchPhase::Moved, -0.5f);
    Finger(TouchPhase::Ended, -1);
    RunSeconds(2);
    // The boxes are 2.8 apart, so the row rests on index 2 although the finger travelled only 1
    // unit. Index 1 is reported in passing.
    EXPECT_FLOAT_EQ(RowX(), -5.6f);
    EXPECT_EQ(nearest, (std::vector{1, 2}));
}

TEST_F(ScrollPageTest, ATapSelectsAndATouchOutsideIsIgnored) {
    page.MoveToIndex(2, false);
    Finger(TouchPhase::Began, 0, -5);
    Finger(TouchPhase::Ended, 3, -5);
    RunFrames(2);
    // With the row at -5.6, box 3 stands at 3 * 2.8 - 5.6 = 2.8. The finger shifts by 0.05, little
    // enough to count as a tap.
    Finger(TouchPhase::Began, 2.8f);
    Finger(TouchPhase::Ended, 2.85f);
    RunFrames(2);
    // Neither the drag that began outside the region nor the tap may move the row.
    EXPECT_FLOAT_EQ(RowX(), -5.6f);
    EXPECT_EQ(selected, std::vector{3});
}

class LayoutHelpersTest : public EngineTest {
protected:
    // Wraps one node as the only child of a root. The doubled braces are fmt escapes; the node is
    // an argument, so its own braces stay single.
    static Layout Build(std::string_view node) {
        return Layout::Build(Json::Parse(fmt::format(R"({{"children": [{}]}})", node)));
    }
};

TEST_F(LayoutHelpersTest, GridFitCountsItsItems) {
    const Layout layout = Build(
        R"({"name": "Grid", "size": [320, 400], "grid": 10, "gap": 10, "rows": 2, "children": [{"name": "Item$i", "repeat": 5, "size": 10}]})");
    for (SceneObject* item : layout.Object("Grid").Children()) item->Add<LayoutElement>();
    auto& fit = layout.Root().Add<GridFit>();
    // The two references are set after the component is added but before the first frame, which is
    // when the cells are fitted.
    layout.Bind(fit.grid, "Grid");
    layout.Bind(fit.rectTransform, "Grid");
    RunFrames(1);
    // Five items in two rows need three columns, and two gaps of 10 leave (320 - 20) / 3 = 100 for
    // the width.
    EXPECT_EQ(fit.grid->cellSize, Vec2(100));

    // Four items and the grid itself make three rows.
    fit.grid->columns = 2;
    layout.Object("Item0").SetActive(false);
    RunFrames(1);
    // Two columns share 320 - 10 = 310, and three rows share 400 - 20 = 380. The inactive item is
    // not counted.
    EXPECT_EQ(fit.grid->cellSize, Vec2(155, 380 / 3.0f));
}

TEST_F(LayoutHelpersTest, AnImageIsCutBackToItsSpritesProportions) {
    // The sprite is twice as wide as high. With matchWidth the height of 100 stays and the width
    // becomes 200; without it the width of 100 stays and the height becomes 50.
    for (const auto& [matchWidth, before, after] :
         {std::tuple{true, Vec2(500, 100), Vec2(200, 100)}, {false, Vec2(100, 500), Vec2(100, 50)}}) {
        Image& image = Build(R"({"name": "Picture", "image": "", "size": 10})").Get<Image>("Picture");
        image.sprite = Sprite(std::make_shared<const Texture>(Bitmap(20, 10)));
        image.GetRect().SetSize(before);
        // Assembling holds back the creation step until the flag has been set.
        Scenes::Assemble([&] { image.Object().Add<LayoutElementCorrection>().matchWidth = matchWidth; });
        RunFrames(2);
        EXPECT_EQ(image.GetRect().Size(), after);
    }
}

TEST_F(LayoutHelpersTest, AnchorsMoveOntoCornersWithoutMovingTheRectangle) {
    const Layout layout =
        Build(R"({"name": "Parent", "size": [400, 200], "children": [{"name": "Child", "size": [100, 50]}]})");
    UiRect& child = layout.Get<UiRect>("Child");
    UIRectExtensions::SetPivot(child, PivotPresets::TopLeft);
    UIRectExtensions::SetAnchor(child, AnchorPresets::TopLeft, 100, -50);
    // The parent's top left corner is at (-200, 100). An offset of (100, -50) puts the child's top
    // left at (-100, 50), and its height of 50 brings the lower edge to 0.
    EXPECT_EQ(UI::GetScreenCoordinates(child), (Rect{-100, 0, 100, 50}));

    // The child has no children of its own, so this also shows that the rectangle passed in is
    // treated too.
    UI::AnchorsToCornersAllChildren(child);
    // The left edge is (-100 + 200) / 400 = 0.25 of the way across the parent, and the lower edge
    // (0 + 100) / 200 = 0.5 of the way up.
    EXPECT_EQ(child.AnchorMin(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(child.AnchorMax(), Vec2(0.5f, 0.75f));
    EXPECT_EQ(UI::GetScreenCoordinates(child), (Rect{-100, 0, 100, 50}));
    EXPECT_EQ(&UI::GetCanvasRectTransform(child.Object())->Object(), &layout.Root());
}

TEST_F(LayoutHelpersTest, AnItemsPlaceInAScrollView) {
    const Layout layout = Build(
        R"({"name": "View", "scroll": "vertical", "size": 200, "children": [{"name": "Content", "size": [200, 1000],
        "children": [{"name": "Item", "anchor": "top", "at": [0, -250], "size": 100}]}]})");
    const ScrollView& view = layout.Get<ScrollView>("View");
    // The value counts from the top: the item lies in the upper part of the content, where a count
    // from the bottom would exceed one half.
    EXPECT_FLOAT_EQ(UI::ScrollRect_GetVerticalNormalizedCentre(&layout.Get<UiRect>("Item"), view), 0.25f);
    // The view is not part of its own content, so the result is 0. The log line tells this apart
    // from an item whose place really is 0.
    EXPECT_EQ(UI::ScrollRect_GetVerticalNormalizedCentre(&view.GetRect(), view), 0);
    EXPECT_TRUE(WasLogged("outside of scrollview"));
}

TEST_F(LayoutHelpersTest, TheScaleManagersFollowTheView) {
    Screen::SetWindowSize(1080, 1920);
    SceneObject& root = SceneObject::Create("Root");
    root.Add<UIScaleManager>();
    root.Add<WidgetResolutionManager>();
    RunFrames(2);
    EXPECT_FLOAT_EQ(Canvas::Scale(), 2);
    // A canvas scale of 2 leaves 1920 / 2 = 960 units of height, so the root is scaled to 960 /
    // 1133, about 0.85.
    EXPECT_FLOAT_EQ(root.LocalScale().y * 1133, 960);
}

TEST_F(LayoutHelpersTest, TurningIsReportedOnlyWhereItIsAllowed) {
    Screen::SetPortraitOnly(false);
    for (const bool allowed : {false, true}) {
        int turns = 0;
        Screen::rotatesToLandscape = allowed;
        Screen::SetWindowSize(600, 800);
        // Added after the window is set upright, so that only the turn below is counted.
        ScreenOrientationHandler::AddListener(this, [&](ScreenOrientation) { ++turns; });
        Screen::SetWindowSize(800, 600);
        RunSeconds(1);
        EXPECT_EQ(turns, allowed ? 1 : 0);
        // The listener refers to this round's counter, so the scene is cleared while that counter
        // still exists.
        Scenes::Clear();
    }
}

}  // namespace
