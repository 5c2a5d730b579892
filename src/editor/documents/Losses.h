#pragma once

#include <string_view>

class Json;
class TSTileData;

/// Warns of what a document written by hand holds, the game reads, and the editor would not write back.
namespace Losses {

void Warn(std::string_view kind, std::string_view name, std::string_view loss);
/// `tile` is the record that was read from the entry.
void WarnOfTile(const Json& entry, const TSTileData& tile);
void WarnOfSegment(const Json& entry);

}  // namespace Losses
