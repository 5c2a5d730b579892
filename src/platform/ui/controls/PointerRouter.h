#pragma once

#include <map>

#include "platform/ui/controls/PointerArea.h"

struct Touch;

/// Hands the frame's touches and the wheel to the controls.
class PointerRouter {
public:
    void Route();

private:
    struct Press {
        Handle<PointerArea> area;
        PointerEvent event;
        /// False while the press rests on a control that does not take it; a scroll view may still take it over.
        bool isHeld = false;
    };

    void Begin(const Touch& touch);
    void End(int fingerId, bool lifted);
    static void Move(Press& press, Vec2 position);
    static void Hold(Press& press, PointerArea& area);
    static void LetGo(Press& press, bool inside);

    std::map<int, Press> m_Presses;
};
