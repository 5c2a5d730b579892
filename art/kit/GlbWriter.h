#pragma once

#include <filesystem>

#include "kit/Model.h"

/// Writes a model as binary glTF 2.0, mirroring x from game space, and makes the file's folder. Throws on failure.
void WriteGlb(const Model& model, const std::filesystem::path& file);
