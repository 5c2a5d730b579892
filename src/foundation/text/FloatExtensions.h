#pragma once

#include <string_view>

#include "platform/core/Strings.h"

/// Reads numbers written with a decimal point, whatever the language of the machine.
namespace FloatExtensions {

/// A number with "." as its decimal mark; 0 when the text is not one.
inline float FloatForeignCharacterParse(std::string_view text) {
    return Strings::ParseFloat(text).value_or(0);
}

}  // namespace FloatExtensions
