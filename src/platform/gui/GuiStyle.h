#pragma once

#include "platform/core/Colour.h"

/// How the text of a tool's label or button looks.
struct GuiStyle {
    Colour colour = Colour::FromBytes(228, 231, 240);
    bool bold = false;
};
