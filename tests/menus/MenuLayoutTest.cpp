/*
 * Walks through the menus, a run and its end at four window sizes, with balances of many digits,
 * and checks the screen after each step. The steps form one path: each starts from the screen the
 * previous one left, so their order matters.
 */
#include "MenusTest.h"

namespace {

class MenuLayoutTest : public MenusTest, public testing::WithParamInterface<const char*> {};

TEST_P(MenuLayoutTest, EveryScreenReadsWellWithLargeAmounts) {
    LaunchAsRegular();
    Play(fmt::format("resize {}\ngive Coins 1234567\ngive Gems 12345\ngive Hoverboard 128", GetParam()));
    for (const char* step : {"wait 0", "tap BoardsButton", "tap CloseBttn", "tap settingsButton", "tap CloseButton",
                             "key Escape", "tap noBtn", "tap Shop", "drag shopScrollRect 0 300", "tap characterButton",
                             "tap ScrollRight", "tap hoverboardButton", "tap BackButton", "tap PLAY", "key Escape",
                             "tap ResumeButton", "until menu = MenuEndOfLevel\nwait 3"}) {
        // Names the step in a failure, since every check comes from the same line.
        SCOPED_TRACE(step);
        Play(fmt::format("{}\nwait 0.7\ncheck", step));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayoutTest, testing::Values("480x800", "640x960", "1080x2400", "1280x720"));

}  // namespace
