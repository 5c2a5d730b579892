/*
 * Clicks controls and plays input lines picked at random for 2000 steps, then saves the track and
 * reads it back to check that its segments name only tiles the editor still has. The picks come
 * from one generator seeded with the test's parameter.
 */
#include <random>

#include "editor/EditorTest.h"

namespace {

class RandomUse : public EditorTest, public testing::WithParamInterface<int> {
protected:
    // The choices must not be empty, as the remainder by a size of zero is undefined.
    auto Pick(const auto& choices) { return *(std::begin(choices) + m_Random() % std::size(choices)); }

    void ClickSomething() {
        auto controls = Gui::Controls();
        // A play test would leave the editor, and with everything deleted there is little to find.
        std::erase_if(controls, [&](const GuiControl& control) {
            // A rare control stays in one draw of four, when the remainder is 0; && draws a number
            // only for rare ones.
            const bool isRare =
                control.name == "Delete" || control.area == "Toolbox" || control.name.starts_with("Remove");
            return !control.isButton || !control.coveredBy.empty() || control.scrolledOutOf || control.name == "Test" ||
                   (isRare && m_Random() % 4 != 0);
        });
        // Click places count from the middle of the screen: on 800x600, a control centred at 500,
        // 300 is clicked at 100, 0.
        const Vec2 place = controls.empty() ? Vec2(0) : Pick(controls).screenRect.Centre() - Screen::Size() / 2.0f;
        Play(fmt::format("click {} {}", place.x, place.y));
    }

    std::mt19937 m_Random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomUse, LeavesATrackThatLoadsAgain) {
    // The numbers sit at the edges of their types: 3e38 is close to the largest float, and
    // -2147483649 is one below the smallest 32-bit integer.
    constexpr const char* Lines[] = {
        "type 3e38",  "type -3e38", "type -2147483649", "type 2",           "type \"##%s\\",
        "key Return", "key Delete", "key Control+D",    "hold Shift+W 0.1", "key ]",
        "click 0 0",  "key O",      "resize 660x250",   "resize 1280x720",  "resize 1440x810",
    };
    OpenFirst();
    for (int step = 1; step <= 2000; ++step) {
        ClickSomething();
        Play(Pick(Lines));
        if (step % 100 == 0) Engine::Draw();
    }

    Main().Save(TSMain::LevelDataFileName);
    const TrackDocuments saved = TrackDocuments::Read(TrackFiles::Read().value());
    EXPECT_EQ(saved.tiles.size(), Main().GetMasterTileList().size());
    for (const SegmentEntry& segment : saved.segments) {
        for (const std::string& tile : segment.tiles) EXPECT_TRUE(Main().GetTileByName(tile)) << tile;
    }
}

// Range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::Range(1, 4));

}  // namespace
