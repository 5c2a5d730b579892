/*
 * Builds layouts from JSON and checks where widgets land, what text they show, which mistakes are
 * reported and how tweens move them. Positions are in canvas units from the centre, with y
 * upwards, while ScreenRect gives window pixels from the lower left corner. Expected errors are
 * caught as text through ErrorOf, so a test can compare the message itself. The worked numbers
 * assume the fixture's starting window of 640 by 960, at which one unit is one pixel.
 */
#include "UiTest.h"
#include "platform/core/Secrets.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/storage/Resources.h"

namespace {

using LayoutTest = UiTest;

Vec2 PlaceOf(const Layout& layout, std::string_view name) {
    return layout.Object(name).Position();
}

// Turns a thrown exception into its message, and no exception into an empty string. Comparing with
// "" thus checks for success and prints the message when it fails.
template <class Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST_F(LayoutTest, WidgetsKeepToTheirAnchorsThroughMovesAndResizes) {
    const Layout layout = Build(R"({"children": [{"name": "Hidden", "active": false, "children": [
        {"name": "Corner", "anchor": "topRight", "at": [-10, -20], "size": 50},
        {"name": "Strip", "anchor": "bottomEdge", "size": 40, "margin": [10, 0, 30, 0]}]}]})");
    // The right edge is 640 - 10 = 630 and the top 960 - 20 = 940. Taking off the size of 50 gives
    // 580 and 890. The parent is inactive throughout, so places must hold for hidden widgets too.
    EXPECT_EQ(layout.Get<UiRect>("Corner").ScreenRect(), (Rect{580, 890, 50, 50}));
    layout.Object("Corner").Move({-100, 0, 0});
    EXPECT_EQ(layout.Get<UiRect>("Corner").AnchoredPosition(), Vec2(-110, -20));

    Screen::SetWindowSize(1280, 2400);
    // The scale follows the width, 1280 / 640 = 2, although the height grew by 2.5. After the move
    // the offset is -110, so x is 1280 - 220 - 100 = 960 and y is 2400 - 40 - 100 = 2260.
    EXPECT_EQ(layout.Get<UiRect>("Corner").ScreenRect(), (Rect{960, 2260, 100, 100}));
    // The margins of 10 and 30 double to 20 and 60, which leaves 1280 - 80 = 1200 for the width.
    EXPECT_EQ(layout.Get<UiRect>("Strip").ScreenRect(), (Rect{20, 0, 1200, 80}));
}

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
    const Layout layout = Build(R"({"children": [
        {"row": 10, "size": [300, 50], "children": [{"name": "A", "size": 40}, {"name": "Rest"}, {"name": "B", "size": 40}]},
        {"name": "Column", "column": 10, "fit": true, "size": 100, "children": [{"name": "Row$i", "repeat": 3, "size": 20}]},
        {"grid": 100, "size": [250, 200], "children": [{"name": "Cell$i", "repeat": 3}]}]})");
    // Rest has no size of its own and takes what is left: 300 less two 40s and two gaps of 10.
    EXPECT_EQ(layout.Get<UiRect>("Rest").Size(), Vec2(200, 50));
    EXPECT_EQ(PlaceOf(layout, "B"), Vec2(130, 0));
    // The column fits itself to 3 * 20 + 2 * 10 = 80, so its top is at 40 and the first row's
    // centre at 30.
    EXPECT_EQ(PlaceOf(layout, "Row0"), Vec2(0, 30));
    // Only two cells of 100 fit into 250, so the third starts a second line. The lines are
    // centred, which puts their columns at -50 and 50.
    EXPECT_EQ(PlaceOf(layout, "Cell2"), Vec2(-50, -50));

    layout.Object("Row1").SetActive(false);
    RunFrames(1);
    // A hidden child gives up its gap as well as its size: 2 * 20 + 10 = 50.
    EXPECT_EQ(layout.Get<UiRect>("Column").Size().y, 50);
    EXPECT_EQ(PlaceOf(layout, "Row2"), Vec2(0, -15));
}

TEST_F(LayoutTest, PiecesTakeParametersOverridesAndRepeats) {
    const Layout layout = Build(R"({"children": [{"piece": "PriceButton", "name": "Buy$i", "label": "$price for ${n}x",
        "colour": "red", "size": [200, 60], "step": [0, -70], "repeat": [{"price": 5}, {"price": "$9"}]}]})");
    std::vector<Handle<Text>> labels;
    layout.Bind(labels, "Buy");
    ASSERT_EQ(labels.size(), 2u);
    // $i counts from 0 and $n from 1, so Buy0 is labelled "1x".
    EXPECT_EQ(labels[0]->text, "5 for 1x");
    // A dollar sign inside a parameter's value is plain text and is not expanded again.
    EXPECT_EQ(labels[1]->text, "$9 for 2x");
    EXPECT_EQ(layout.Get<Image>("Buy1").colour, Styles::GetColour("red"));
    EXPECT_EQ(layout.Get<Image>("Buy1/Icon").sprite, Sprite("coin"));
    // One step down from the centre: y is 480 - 70 - 30 = 380.
    EXPECT_EQ(layout.Get<UiRect>("Buy1").ScreenRect(), (Rect{220, 380, 200, 60}));
}

TEST_F(LayoutTest, AMistakeIsReportedWithFileAndName) {
    const std::pair<const char*, const char*> mistakes[] = {{R"("sise": 3)", "sise"},
                                                            {R"("image": "nugget")", "nugget"},
                                                            {R"("text": "", "colour": "puce")", "puce"},
                                                            {R"("piece": "Gizmo")", "Gizmo"},
                                                            {R"("anchor": "north")", "north"},
                                                            {R"("motion": "jig")", "jig"}};
    for (const auto& [keys, culprit] : mistakes) {
        const std::string error =
            ErrorOf([&] { Build(fmt::format(R"({{"children": [{{"name": "Odd", {}}}]}})", keys)); });
        for (const char* piece : {"Test.json", "Odd", culprit})
            EXPECT_TRUE(Strings::Contains(error, piece)) << keys << error;
    }
    const Layout layout = Build(R"({"children": [{"name": "Plain"}]})");
    EXPECT_EQ(ErrorOf([&] { layout.Object("Gone"); }), "Test.json: \"Gone\" is missing");
    // The object exists but carries no button, which must also be an error.
    EXPECT_NE(ErrorOf([&] { layout.Get<Button>("Plain"); }), "");
}

TEST_F(LayoutTest, EveryShippedLayoutLoads) {
    for (const auto& file : std::filesystem::directory_iterator(Resources::SourcePath("ui"))) {
        const std::string name = file.path().stem();
        // The styles file sits among the layouts but is not loaded as one.
        if (file.is_directory() || name == "styles") continue;
        EXPECT_EQ(ErrorOf([&] { Layout::Load(name); }), "");
    }
}

TEST_F(LayoutTest, TextWrapsAndShrinksAndProblemsAreListed) {
    const Layout layout = Build(R"({"children": [
        {"name": "Wrapped", "text": "several short words \u00e9", "wrap": true, "size": [200, 200]},
        {"name": "Shrunk", "text": "several short words", "size": [200, 200]},
        {"name": "Crammed", "text": "several short words", "size": [40, 40]},
        {"name": "Astray", "text": "several short words", "size": [400, 40], "at": [300, 0]},
        {"name": "Dead", "button": true},
        {"name": "Plain", "text": "ab", "size": [200, 200]},
        {"name": "Controls", "text": "a\u001b\u007f\u0085\u200b\u2067\ufeffb", "size": [200, 200]}]})");
    // Control and invisible characters must take no room, so the text measures the same as "ab".
    EXPECT_EQ(layout.Get<Text>("Controls").PreferredSize(), layout.Get<Text>("Plain").PreferredSize());
    // 30 is the unshrunk size. Wrapping keeps it and grows downwards, while the same words without
    // wrapping have to shrink.
    EXPECT_EQ(layout.Get<Text>("Wrapped").FittedSize(), 30);
    EXPECT_GT(layout.Get<Text>("Wrapped").InkRect().height, 60);
    EXPECT_LT(layout.Get<Text>("Shrunk").FittedSize(), 30);
    // Astray spans 100 to 500, past the canvas edge at 320. Being partly outside is enough to be
    // listed.
    EXPECT_EQ(Canvas::LayoutProblems(),
              (Names{"Crammed: \"several short words\" overflows its box",
                     "Astray: \"several short words\" lies off screen", "Dead: the button has no handler"}));
}

TEST_F(LayoutTest, OnlyWhatCanBeSeenIsListed) {
    Build(R"({"children": [
        {"name": "Go", "button": true, "size": 100, "children": [{"name": "Word", "text": "GO"}]},
        {"name": "Tiny", "image": "coin", "scale": 0}, {"name": "Off", "image": "coin", "active": false},
        {"alpha": 0, "children": [{"name": "Faded", "image": "coin"}]},
        {"clip": true, "size": 100, "children": [{"name": "Cut", "image": "coin", "at": [200, 0]}]}]})");
    Names seen;
    for (const WidgetInfo& info : Canvas::VisibleWidgets())
        seen.push_back(fmt::format("{} {} {}", info.name, info.label, info.isButton));
    // Go has no text of its own and takes its label from the child. The others are hidden in
    // different ways: zero scale, inactive, a transparent parent, and a place 200 out in a clip
    // that reaches 50.
    EXPECT_EQ(seen, (Names{"Go GO true", "Word GO false"}));
}

TEST_F(LayoutTest, ALabelAndAButtonThatHoldATokenAreListedMasked) {
    Secrets::Add("Hb7qZk9xWv2mTr5nYp8sLd3f");
    Build(R"({"children": [
        {"name": "Pay", "button": true, "size": 100, "children": [{"name": "Word", "text": "Hb7qZk9xWv2mTr5nYp8sLd3f"}]},
        {"name": "Note", "text": "key Hb7qZk\u200b9xWv2mTr5nYp8sLd3f", "size": [400, 40], "at": [0, 200]}]})");
    Names seen;
    for (const WidgetInfo& info : Canvas::VisibleWidgets()) seen.push_back(fmt::format("{} {}", info.name, info.label));
    EXPECT_EQ(seen, (Names{"Pay ***", "Word ***", "Note key ***"}));
}

TEST_F(LayoutTest, AProblemQuotesItsTextMasked) {
    Secrets::Add("Hb7qZk9xWv2mTr5nYp8sLd3f");
    Build(R"({"children": [
        {"name": "Crammed", "text": "key Hb7qZk\u200b9xWv2mTr5nYp8sLd3f", "size": [40, 40]},
        {"name": "Astray", "text": "Hb7qZk9xWv2mTr5nYp8sLd3f", "size": [400, 40], "at": [600, 0]}]})");
    EXPECT_EQ(Canvas::LayoutProblems(),
              (Names{"Crammed: \"key ***\" is too small to read", "Astray: \"***\" lies off screen"}));
}

TEST_F(LayoutTest, ATweenReplacesTheLastAndRunsWhileTheGameIsPaused) {
    SceneObject& object = Build("{}").Root();
    int finished = 0;
    Time::Scale = 0;
    // Adds 10 where its successor adds 1, so the final count tells which of them finished. A
    // replaced tween must not report.
    Tween::Position(object, 0.2f, {-100, 0, 0}).onFinished.Connect(this, [&] { finished += 10; });
    Tween::Position(object, 1, {100, 0, 0}).onFinished.Connect(this, [&] { ++finished; });
    // Scaled time stands still here, so this tween never moves and the scale stays at 1.
    Tween::Scale(object, 0.1f, Vec3(2)).InScaledTime();
    RunFrames(30);
    // Thirty frames are half a second, half of the second tween's one-second run.
    EXPECT_NEAR(object.LocalPosition().x, 50, 3);
    RunFrames(40);
    EXPECT_EQ(object.LocalPosition().x, 100);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(finished, 1);
}

}  // namespace
