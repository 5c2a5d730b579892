/*
 * Loads a track document's text, parses it and feeds its entries to a reader one at a time.
 * TrackEntry turns the text under a key into a typed value, and its errors gain the key's name at
 * each level on the way up. TrackDocument stops them: a bad entry costs only itself, a bad
 * document gives an empty list, and both are logged. The constructor does not fail on a missing
 * file; that shows only once entries are asked for.
 */
#include "world/documents/TrackDocument.h"

#include "foundation/text/FloatExtensions.h"
#include "foundation/text/QLFile.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Resources.h"
#include "world/PlayTest.h"
#include "world/documents/QLTileLoader.h"

namespace {

// Stricter than Number, which turns unreadable text into 0: a bad count is refused.
int WholeNumber(const std::string& text) {
    if (const auto value = Strings::ParseInt(text)) return *value;
    throw TrackError(fmt::format("\"{}\" is not a whole number", text));
}

// Case is ignored, so "True" and "TRUE" both count.
bool TrueOrFalse(const std::string& text) {
    const std::string word = Strings::ToLower(text);
    if (word != "true" && word != "false") throw TrackError(fmt::format("\"{}\" is neither True nor False", text));
    return word == "true";
}

}  // namespace

// Keeps a reference, not a copy, so the Json must outlive the entry.
TrackEntry::TrackEntry(const Json& object) : m_Object(object) {
    if (!object.IsObject()) throw TrackError("an object is needed");
}

float TrackEntry::Number(std::string_view key, float absent) const {
    return Read(key, FloatExtensions::FloatForeignCharacterParse, absent);
}

// Nested keys add up in the message, as in "CoinCurveData": "MinCoins": "few" is not a whole
// number.
int TrackEntry::Integer(std::string_view key, int absent) const {
    return Read(key, WholeNumber, absent);
}

bool TrackEntry::Boolean(std::string_view key, bool absent) const {
    return Read(key, TrueOrFalse, absent);
}

Vec3 TrackEntry::Point(std::string_view key) const {
    return Read(key, QLTileLoader::GetVectorFromString, Vec3(0));
}

std::vector<Vec3> TrackEntry::Points(std::string_view key) const {
    return List(key, [](const Json& point) { return QLTileLoader::GetVectorFromString(point.AsText()); });
}

const std::vector<Json>& TrackEntry::Items(std::string_view key, size_t most) const {
    const Json& value = m_Object[key];
    // A missing key or empty text passes as an empty list; an object or any other text is refused.
    if (value.IsObject() || !value.AsText().empty()) throw TrackError("an array is needed");
    // Checked before List converts an element, so an oversized list costs no parsing.
    if (value.Size() > most) throw TrackError(fmt::format("more than {} items", most));
    return value.Items();
}

TrackDocument::TrackDocument(const std::string& filename, const std::string& playTestPath) {
    if (PlayTest::IsInTestingMode) {
        m_Path = playTestPath;
        if (QLFile::Exists(m_Path)) m_Text = QLFile::ReadAllText(m_Path);
    } else {
        m_Path = fmt::format("JSON/LevelData/{}.json", filename);
        m_Text = Resources::Read(m_Path);
    }
}

void TrackDocument::ForEachEntry(std::string_view list, std::string_view entryKind,
                                 const std::function<void(const TrackEntry&)>& read) const {
    // A copy, because the parsed root it comes from ends with Entries.
    const std::vector<Json> entries = Entries(list);
    if (entries.size() > MostEntries) {
        Log::Error("{}: skipped the {} {}s after the first {}", m_Path, entries.size() - MostEntries, entryKind,
                   MostEntries);
    }
    int position = 0;
    // The minimum matters: asking a span for more elements than it has is undefined.
    for (const Json& entry : std::span(entries).first(std::min(entries.size(), MostEntries))) {
        // Counted before reading, so skipped entries keep their place and a nameless first entry
        // is reported as number 1.
        ++position;
        try {
            read(TrackEntry(entry));
        } catch (const TrackError& error) {
            const std::string name = entry["Name"].AsText();
            Log::Error("{}: skipped {} {}: {}", m_Path, entryKind,
                       name.empty() ? fmt::format("number {}", position) : Json::Quote(name), error.what());
        }
    }
}

std::vector<Json> TrackDocument::Entries(std::string_view list) const {
    try {
        if (!m_Text) throw TrackError("the file is missing");
        const Json root = Json::Parse(*m_Text);
        const TrackEntry document(root);
        // No limit applies here, since ForEachEntry trims a long list instead of refusing it.
        return document.Naming(list, [&] { return document.Items(list, std::numeric_limits<size_t>::max()); });
    } catch (const std::runtime_error& error) {
        Log::Error("{}: cannot be used: {}", m_Path, error.what());
        return {};
    }
}
