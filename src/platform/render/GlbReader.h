#pragma once

#include <string_view>

#include "platform/render/Model.h"

/// Reads a binary glTF file into game space; this is the one place where handedness is converted. Throws when the file
/// is damaged.
Model ReadGlb(std::string_view bytes);
