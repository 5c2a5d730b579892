#pragma once

#include "platform/scene/Component.h"

/// A popup with the time that is left of this month's event.
class MonthlyEventMenu : public Component {
public:
    static MonthlyEventMenu& Assemble();
};
