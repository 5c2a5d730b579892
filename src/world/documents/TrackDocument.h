#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/core/EnumNames.h"
#include "platform/core/Json.h"

/// Something in a track document that breaks its rules.
class TrackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The member of exactly this name; throws a TrackError for any other text.
template <class Enum>
Enum TrackEnum(std::string_view name) {
    if (const auto value = ParseEnum<Enum>(name)) return *value;
    throw TrackError(name.empty() ? "a name is needed" : fmt::format("\"{}\" is not a known name", name));
}

/// Reads the values of one object of a track document. A missing key reads as the empty text, and the empty text gives
/// the default. A bad value throws a TrackError that names its key.
class TrackEntry {
public:
    /// A list of an entry (a segment's tiles, a tile's coins, slots, obstacles or nodes) may hold no more than this,
    /// far more than a designer places, so that no entry can stall the game or the editor.
    static constexpr size_t MostItems = 256;

    /// Throws when the value is no object.
    explicit TrackEntry(const Json& object);

    std::string Text(std::string_view key) const { return m_Object[key].AsText(); }
    bool Has(std::string_view key) const { return m_Object.Has(key); }
    /// 0 for a text that is no number.
    float Number(std::string_view key, float absent = 0) const;
    int Integer(std::string_view key, int absent) const;
    bool Boolean(std::string_view key, bool absent) const;
    /// The origin when absent.
    Vec3 Point(std::string_view key) const;
    std::vector<Vec3> Points(std::string_view key) const;

    /// What `parse` makes of the key's text.
    template <class Parse>
    auto Read(std::string_view key, Parse parse) const {
        return Naming(key, [&] { return parse(Text(key)); });
    }
    template <class Parse, class Value>
    Value Read(std::string_view key, Parse parse, Value absent) const {
        return Text(key).empty() ? absent : Read(key, parse);
    }
    /// What `read` makes of each element of the key's array; throws for more than MostItems.
    template <class ReadItem>
    auto List(std::string_view key, ReadItem read) const {
        return Naming(key, [&] {
            std::vector<decltype(read(m_Object))> values;
            for (const Json& item : Items(key, MostItems)) values.push_back(read(item));
            return values;
        });
    }

private:
    template <class Reading>
    static auto Naming(std::string_view key, Reading reading) {
        try {
            return reading();
        } catch (const TrackError& error) {
            throw TrackError(fmt::format("\"{}\": {}", key, error.what()));
        }
    }
    friend class TrackDocument;
    /// Throws for more than `most`.
    const std::vector<Json>& Items(std::string_view key, size_t most) const;

    const Json& m_Object;
};

/// One of the two track documents: the shipped resource, or in a play test the editor's text.
class TrackDocument {
public:
    /// The most entries a document's list may hold, many times what the game ships with. Those after are skipped.
    static constexpr size_t MostEntries = 4096;

    TrackDocument(const std::string& filename, const std::string& playTestPath);

    const std::string& Path() const { return m_Path; }
    /// None when the document is missing.
    const std::optional<std::string>& Text() const { return m_Text; }

    /// Calls `read` for every object of the document's list, up to MostEntries. Whatever is wrong is logged: an entry
    /// for which `read` throws a TrackError is skipped, and a document that is missing or malformed has no entries.
    void ForEachEntry(std::string_view list, std::string_view entryKind,
                      const std::function<void(const TrackEntry&)>& read) const;

private:
    std::vector<Json> Entries(std::string_view list) const;

    std::string m_Path;
    std::optional<std::string> m_Text;
};
