/*
 * Builds small layouts from JSON, works them with fed touches, keys and wheel turns, and compares
 * the recorded clicks or the widget's state with what a player would expect. Each finger step runs
 * a frame, so widgets react between one step and the next. Clicks pile up in one list over a test,
 * and later checks therefore include the earlier clicks.
 */
#include "UiTest.h"

namespace {

using ControlTest = UiTest;

TEST_F(ControlTest, AButtonClicksOnlyForAWholePressOnIt) {
    RecordClicks();
    const Layout layout = Build(R"({"piece": "Button", "name": "Go"})");
    // Neither half of a press is enough: this one starts on the button and ends off it, the next
    // does the reverse.
    Drag({0, 0}, {0, 200});
    Drag({0, 200}, {0, 0});
    Finger(TouchPhase::Began, {});
    Finger(TouchPhase::Canceled, {});
    Finger(TouchPhase::Began, {});
    layout.Root().SetActive(false);
    // The frame must run while the button is inactive, or the press would never meet the change
    // and the release below could complete it.
    RunFrames(1);
    layout.Root().SetActive(true);
    Finger(TouchPhase::Ended, {});
    layout.Get<Button>().interactable = false;
    Tap({});
    EXPECT_EQ(clicks, Names());

    layout.Get<Button>().interactable = true;
    // A press may wander: 100 units sideways is still on the button, so it clicks.
    Drag({0, 0}, {100, 0});
    EXPECT_EQ(clicks, Names{"Go"});
}

TEST_F(ControlTest, HigherLayersTakeThePointerWhateverTheOrderTheyWereMadeIn) {
    RecordClicks();
    const Layout dialog =
        Build(R"({"order": "dialogs", "children": [{"piece": "Dimmer"}, {"piece": "Button", "name": "Yes"}]})");
    Build(R"({"name": "Screen", "button": true, "size": 400})");
    Tap({0, 0});
    // This point misses Yes but lies inside Screen, whose 400 square reaches 200 from the centre.
    // The dimmer swallows the tap, so it adds no click until the dialog is hidden.
    Tap({0, 150});
    dialog.Root().SetActive(false);
    Tap({0, 150});
    EXPECT_EQ(clicks, (Names{"Yes", "Screen"}));
    // The point is in screen pixels, close to a corner and well outside Screen's square.
    EXPECT_FALSE(Canvas::IsOverWidget({5, 5}));
}

TEST_F(ControlTest, ArrowKeyStrokesReachNoWidget) {
    RecordClicks();
    Build(R"({"button": true})");
    Input::FeedKey(Key::Left, true);
    Input::FeedKey(Key::Left, false);
    RunFrames(20);
    EXPECT_EQ(clicks, Names());
}

TEST_F(ControlTest, AListScrollsGlidesAndKeepsItsButtonsFromDrags) {
    RecordClicks();
    auto& list = Build(R"({"scroll": "vertical", "size": [400, 300], "children": [{"style": "list", "children": [
        {"name": "Row$i", "repeat": 20, "button": true, "anchor": "across", "size": 88}]}]})")
                     .Get<ScrollView>();
    // Below the view, whose 300 height ends at -150, so the row laid out there must not click.
    Tap({0, -200});
    // The centre is 150 below the top of the view. With rows 88 high that falls in the second one,
    // Row1.
    Tap({0, 0});
    Drag({0, -100}, {0, 0});
    EXPECT_EQ(clicks, Names{"Row1"});
    RunSeconds(3);
    // The finger moved the content by only 100, so anything past 200 is glide.
    EXPECT_GT(list.content->AnchoredPosition().y, 200);

    list.ScrollToStart();
    // Pulls the list back beyond its start. The offset goes negative and must spring back to
    // exactly 0.
    Drag({0, 100}, {0, -100});
    EXPECT_LT(list.content->AnchoredPosition().y, 0);
    RunSeconds(2);
    EXPECT_EQ(list.content->AnchoredPosition().y, 0);

    // The wheel acts on what lies under the pointer, so the pointer is put over the list first.
    Input::FeedMouseMove(Canvas::ToScreen({}));
    Input::FeedWheel(-100);
    RunFrames(2);
    EXPECT_EQ(list.NormalisedPosition().y, 0);
    Tap({0, -100});
    EXPECT_EQ(clicks.back(), "Row19");
}

TEST_F(ControlTest, SlidersAndTogglesReportChanges) {
    const Layout layout = Build(R"({"children": [{"piece": "Slider", "name": "Age", "slider": [0, 65], "whole": true},
        {"piece": "Toggle", "name": "Music", "at": [0, 200]}]})");
    std::vector<float> values;
    layout.Get<Slider>("Age").onValueChanged.Connect(this, [&](float value) { values.push_back(value); });
    Tap({-86, 0});
    Tap({199, 0});
    EXPECT_EQ(values, (std::vector<float>{16, 65}));

    Tap({0, 200});
    EXPECT_TRUE(layout.Get<Toggle>("Music").IsOn());
    EXPECT_FALSE(layout.Object("Music/Off").IsActiveSelf());
}

TEST_F(ControlTest, AFocusedFieldTakesTheKeys) {
    auto& field = Build(R"({"piece": "TextField", "field": 3})").Get<TextField>();
    Tap({});
    Input::FeedText("aöüz");
    RunFrames(1);
    Input::FeedKey(Key::Backspace, true);
    RunFrames(1);
    // The field holds 3 characters, so "z" never gets in and Backspace removes "ü". Characters are
    // counted, not bytes, since "ö" and "ü" take two bytes each in UTF-8.
    EXPECT_EQ(field.text, "aö");
    // The key was never released, yet it does not read as down, because the focused field has
    // taken it.
    EXPECT_FALSE(Input::IsDown(Key::Backspace));
    Tap({0, 300});
    EXPECT_EQ(TextField::Focused(), nullptr);
}

}  // namespace
