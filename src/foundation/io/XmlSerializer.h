#pragma once

#include <optional>

#include "platform/core/Log.h"
#include "platform/net/Xml.h"
#include "platform/storage/Files.h"

/// Keeps a record in an XML file. A record has `Xml ToXml() const` and `static T FromXml(const Xml&)`; either may
/// throw.
class XmlSerializer {
public:
    /// False, with the old file left whole, when the record or the file cannot be written.
    static bool Serialize(const auto& record, const std::filesystem::path& path) {
        try {
            return Files::Write(path, record.ToXml().Dump());
        } catch (const std::exception& error) {
            Log::Error("XmlSerializer: could not write {}: {}", path.string(), error.what());
            return false;
        }
    }

    /// None when the file is missing or does not hold such a record.
    template <class T>
    static std::optional<T> Deserialize(const std::filesystem::path& path) {
        try {
            if (const auto text = Files::Read(path)) return T::FromXml(Xml::Parse(*text));
        } catch (const std::exception& error) {
            Log::Warning("XmlSerializer: could not read {}: {}", path.string(), error.what());
        }
        return std::nullopt;
    }
};
