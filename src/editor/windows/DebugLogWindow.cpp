/*
 * Draws each captured log line as a label in its own colour, cut to its first 400 characters,
 * inside a scrolling area.
 */
#include "editor/windows/DebugLogWindow.h"

#include "editor/gui/TSUtility.h"
#include "editor/main/TSMain.h"
#include "platform/core/Strings.h"

namespace {

/// A play test logs whole documents.
constexpr size_t LongestLine = 400;

}  // namespace

void DebugLogWindow::_DrawWindow() {
    Gui::Scroll(0, [] {
        for (const TSLog& line : TSMain::DebugLogs) {
            TSUtility::Label(Strings::FirstCharacters(line.Message, LongestLine), line.TextColour());
        }
        Gui::FollowEnd();
    });
}
