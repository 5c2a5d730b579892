#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "foundation/text/JSONParsing.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"

/// With at most seven significant digits and no trailing zeros: "1", "0.375".
std::string GeneralText(float value);
/// "-1.50"; never "-0.00".
std::string TwoDecimalText(float value);

/// The texts that `write` makes of the items, separated by commas. Empty texts are left out.
std::string JoinEntries(const auto& items, auto write) {
    std::string joined;
    for (const auto& item : items) {
        const std::string text = std::invoke(write, item);
        if (!joined.empty() && !text.empty()) joined += ',';
        joined += text;
    }
    return joined;
}

/// Writes one object of a track document: no blanks, and members in the order given.
class EntryWriter {
public:
    /// A text, a whole number, a flag or a point.
    EntryWriter& Value(std::string_view key, const auto& value) {
        JSONParsing::AppendKeyValueJSONPair(key, value, Next());
        return *this;
    }
    EntryWriter& Name(std::string_view key, auto member) { return Value(key, EnumName(member)); }
    /// Without quotes.
    EntryWriter& Number(std::string_view key, float value) { return Raw(key, GeneralText(value)); }
    EntryWriter& List(std::string_view key, const auto& items, auto write) {
        return Raw(key, fmt::format("[{}]", JoinEntries(items, write)));
    }

    std::string Text() const { return fmt::format("{{{}}}", m_Members); }
    /// Tiles and segments each begin a line, which keeps the documents easy to compare.
    std::string Line() const { return fmt::format("\n{}", Text()); }

private:
    std::string& Next();
    EntryWriter& Raw(std::string_view key, std::string_view json);

    std::string m_Members;
};

/// The member that a value names, by its exact name or by its number.
template <class Enum>
std::optional<Enum> ReadMember(const Json& value) {
    const std::string text = value.AsText();
    const auto number = Strings::ParseInt(text);
    return ParseEnum<Enum>(number ? EnumName(static_cast<Enum>(*number)) : text);
}

/// A record made from each element of an array.
template <class Record>
std::vector<std::shared_ptr<Record>> ReadRecords(const Json& array) {
    if (array.Exists() && !array.IsArray()) throw JsonError(fmt::format("{} is not a list", array.Dump()));
    std::vector<std::shared_ptr<Record>> records;
    for (const Json& entry : array.Items()) records.push_back(std::make_shared<Record>(entry));
    return records;
}
