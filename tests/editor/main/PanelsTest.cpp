/*
 * Plays scripted input in the editor at set window sizes and checks the panels that result: the
 * status note must not cover the inspector or the workspace, and a narrow window must still be
 * able to start a play test and come back from it.
 */
#include "editor/EditorTest.h"
#include "platform/gui/Gui.h"
#include "world/PlayTest.h"

namespace {

using Panels = EditorTest;

// Both comparisons on an axis are strict, so rectangles that merely share an edge do not overlap:
// x 0 with width 10 beside x 10 asks 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(Panels, TheStatusNoteKeepsClearOfTheInspectorAndTheWorkspace) {
    OpenFirst();
    for (const char* size : {"800x600", "1440x810"}) {
        SCOPED_TRACE(size);
        Play(fmt::format("resize {}\nexpect Segment Inspector", size));
        std::vector<Rect> notes, panels;
        for (const GuiControl& control : Gui::Controls()) {
            if (control.area == "Status") notes.push_back(control.screenRect);
            if (control.area.starts_with("Inspector") || control.area.starts_with("Workspace"))
                panels.push_back(control.screenRect);
        }
        // Were either list empty, the loops below would pass without comparing anything.
        ASSERT_FALSE(notes.empty());
        ASSERT_FALSE(panels.empty());
        for (const Rect& note : notes) {
            for (const Rect& panel : panels) EXPECT_FALSE(Overlap(note, panel));
        }
    }
}

TEST_F(Panels, ANarrowWindowWithoutALevelStoreCanPlayTestAtOnce) {
    Play("give regular");
    OpenEditor();
    First().SetShouldTest(true);
    Play("resize 480x800\nabsent Download\nexpect 640 pixels\ntap Play!\nuntil scene = main");
    EXPECT_TRUE(PlayTest::IsInTestingMode);
    Play("key =\nassert scene = editor\nexpect Play!");
}

}  // namespace
