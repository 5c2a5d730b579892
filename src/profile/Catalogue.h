#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/Json.h"
#include "platform/storage/Resources.h"

/// The entries of one kind, in the order they were registered; they live for the process. Those of the resource
/// `Entry::CatalogueFile` come first, in order of id, and are read when the catalogue is first used.
template <class Entry>
class Catalogue {
public:
    static std::deque<Entry>& All() {
        static std::deque<Entry> entries = Read();
        return entries;
    }
    static Entry& Register(const Json& fields) { return All().emplace_back(fields); }

    /// The first match, or none.
    static Entry* GetDataForID(int id) { return Find(&Entry::CharacterId, id); }
    static Entry* GetDataForName(std::string_view name) { return Find(&Entry::Name, name); }
    /// As GetDataForID, but throws when there is none.
    static Entry& GetDataForType(int type) {
        if (Entry* entry = GetDataForID(type)) return *entry;
        throw std::out_of_range(fmt::format("VKCharacterData.GetDataForType Exception: {}", type));
    }

private:
    static std::deque<Entry> Read() {
        const Json list = Resources::ReadJson(Entry::CatalogueFile);
        return {list.Items().begin(), list.Items().end()};
    }
    static Entry* Find(auto field, const auto& value) {
        for (Entry& entry : All()) {
            if (entry.*field == value) return &entry;
        }
        return nullptr;
    }
};
