#pragma once

#include <optional>

#include "editor/documents/TrackDocuments.h"

/// The two documents in the tracks folder, which the game reads.
namespace TrackFiles {

bool AnyExists();
/// None unless both can be read.
std::optional<TrackTexts> Read();
/// Writes both or neither, since segments are of no use without their tiles. A failure is logged.
bool Write(const TrackTexts& texts);

}  // namespace TrackFiles
