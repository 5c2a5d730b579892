/*
 * Binds objects to one preference key, and lets QLPrefValue answer from memory after its first
 * read. Value loads on demand, SetValue updates memory and store together, and SetUpPref reads the
 * store again.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "profile/Saved.h"

/// Base of the objects that are bound to one key of the preference store.
class QLPref : public Tracked {
public:
    const std::string key;

    explicit QLPref(std::string prefKey) : key(std::move(prefKey)) {}
    virtual ~QLPref() = default;

    bool HasKey() const { return Preferences::HasKey(key); }
    virtual void SaveData() {}
};

/// A plain entry that is read once and then remembered.
template <class T>
class QLPrefValue : public QLPref {
public:
    // The entry takes its key from the base member, because prefKey has already been moved from.
    QLPrefValue(std::string prefKey, T defaultValue) : QLPref(std::move(prefKey)), m_Entry(key, defaultValue) {
        if constexpr (!std::same_as<T, bool>) {
            const char* kind = std::same_as<T, int> ? "Int" : std::same_as<T, float> ? "Float" : "String";
            Log::Info("QLPref{}: {}\nDefault:{}", kind, key, defaultValue);
        }
    }

    // A write to the same key through another object goes unnoticed once data is filled, until
    // SetUpPref is called.
    T Value() { return data ? *data : SetUpPref(); }
    void SetValue(const T& value) {
        data = value;
        m_Entry = value;
    }
    /// Reads the entry now.
    T SetUpPref() { return data.emplace(m_Entry.Get()); }

private:
    Saved<T> m_Entry;
    std::optional<T> data;
};

using QLPrefInt = QLPrefValue<int>;
using QLPrefFloat = QLPrefValue<float>;
using QLPrefString = QLPrefValue<std::string>;

class QLPrefBool : public QLPrefValue<bool> {
public:
    using QLPrefValue::QLPrefValue;

    // The static pair goes straight to the store and bypasses what any QLPrefBool object
    // remembers.
    static bool GetBool(const std::string& key, bool defaultValue) { return Saved<bool>(key, defaultValue); }
    static void SetBool(const std::string& key, bool value) { Saved<bool>(key).Set(value); }
};
