/*
 * Turns a node of the segments document into a SegmentEntry and writes an entry back as text. Read
 * starts from a default-made entry, so a value it skips keeps its default. Theme and location go
 * through ReadName, which looks a name up as an enum member and reports whether that worked.
 */
#include "editor/records/SegmentEntry.h"

#include "editor/records/EntryText.h"
#include "platform/core/Log.h"

namespace {

template <class Enum>
bool ReadName(const Json& node, std::string_view key, Enum& field) {
    const auto member = ReadMember<Enum>(node[key]);
    if (!member) {
        Log::Warning("Exception on le parsing: {} is not a {}, in segment {}", node[key].Dump(), key,
                     node["Name"].Dump());
    }
    // On failure this writes the field back to itself, so the caller's default survives.
    field = member.value_or(field);
    return member.has_value();
}

}  // namespace

SegmentEntry SegmentEntry::Read(const Json& node) {
    SegmentEntry entry;
    SegmentValues& values = entry.values;
    values.name = node["Name"].AsText();
    values.maxPolyCount = node["MaxPolyCount"].AsInt();
    values.shouldTest = node["ShouldTest"].AsBool();
    // The && stops at the first failure: with a good theme and an unknown location, the theme is
    // kept, the location stays Anywhere and EditorDev is not read.
    if (ReadName(node, "theme", values.theme) && ReadName(node, "location", values.location)) {
        values.isEditorDevVersion = node["EditorDev"].AsBool();
    }
    values.minSpawn = node["MinSpawnDistance"].AsFloat();
    values.maxSpawn = node["MaxSpawnDistance"].AsFloat();
    for (const Json& tile : node["Tiles"].Items()) entry.tiles.push_back(tile.AsText());
    return entry;
}

// TimeUntilNextAllowed is a fixed 0, since Read takes no such value from the node.
std::string SegmentEntry::Write() const {
    return EntryWriter()
        .Value("Name", values.name)
        .Value("ShouldTest", values.shouldTest)
        .Value("EditorDev", values.isEditorDevVersion)
        .Value("MaxPolyCount", values.maxPolyCount)
        .Name("location", values.location)
        .Name("theme", values.theme)
        .List("Tiles", tiles, Json::Quote)
        .Value("MinSpawnDistance", GeneralText(values.minSpawn))
        .Value("MaxSpawnDistance", GeneralText(values.maxSpawn))
        .Value("TimeUntilNextAllowed", "0")
        .Line();
}
