#pragma once

#include "editor/windows/BaseWindow.h"

/// Shows the captured log. It opens by itself at an error.
class DebugLogWindow final : public BaseWindow {
public:
    static constexpr float WindowWidth = 400;
    static constexpr float WindowHeight = 400;

    DebugLogWindow() : BaseWindow("Logs", BesideToolbox(WindowWidth, WindowHeight)) {}

private:
    void _DrawWindow() override;
};
