#pragma once

#include <string>

#include "platform/scene/Routine.h"

class Image;

/// The way to the next level, as the XP screens show it.
namespace XPProgress {

/// "12/37"
std::string Label();
/// 0 to 1.
float Share();
/// Fills a bar from empty to `share`, in 1 / `speed` seconds.
Routine Fill(Handle<Image> bar, float share, float speed);

}  // namespace XPProgress
