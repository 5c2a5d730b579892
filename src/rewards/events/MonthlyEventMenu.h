#pragma once

#include "platform/scene/Component.h"

class Text;

/// A popup with the days and hours that are left of this calendar month's event.
class MonthlyEventMenu : public Component {
public:
    static MonthlyEventMenu& Assemble();

private:
    void StartStep() override;
    void FrameStep() override;

    /// The counts, which the timer line is made from.
    Handle<Text> DaysLeft, HoursLeft, PopupTimerText;
};
