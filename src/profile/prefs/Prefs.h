#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/storage/Preferences.h"
#include "profile/Saved.h"

/// The preference store as the scripts shared between games use it: integers, flags and texts are all secure.
class Prefs {
public:
    /// Values set since the last Save.
    static inline int m_KeysSaved = 0;

    /// These see plain keys only, so a flag is not found.
    static bool HasKey(const std::string& key) { return Preferences::HasKey(key); }
    static void DeleteKey(const std::string& key) { Preferences::DeleteKey(key); }
    static void DeleteAll() { Preferences::DeleteAll(); }
    static void Save();

    static void SetInt(const std::string& key, int value);
    static void SetBool(const std::string& key, bool value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int absent = 0) { return GetIntSecure(key, absent); }
    static bool GetBool(const std::string& key, bool absent = false) { return GetBoolSecure(key, absent); }
    static float GetFloat(const std::string& key, float absent = 0) { return Preferences::GetFloat(key, absent); }
    static std::string GetString(const std::string& key, const std::string& tampered = "") {
        return GetStringSecure(key, tampered);
    }

    static void SetIntSecure(const std::string& key, int value) { Secure<int>(key).Set(value); }
    static int GetIntSecure(const std::string& key, int absent = 0) { return Secure<int>(key, absent); }
    static void SetBoolSecure(const std::string& key, bool value) { Secure<bool>(key).Set(value); }
    static bool GetBoolSecure(const std::string& key, bool absent = false) { return Secure<bool>(key, absent); }
    static void SetStringSecure(const std::string& key, const std::string& value);
    /// Empty for a key that was never written.
    static std::string GetStringSecure(const std::string& key, const std::string& tampered = "");
    static void SetDateTimeSecure(const std::string& key, DateTime value) { SetStringSecure(key, value.ToString()); }
    static DateTime GetDateTimeSecure(const std::string& key, DateTime absent = {});

    /// As the plain text "4,5,". Loading skips what is no number.
    static void SaveIntArray(const std::string& key, std::span<const int> values);
    static std::vector<int> LoadIntArray(const std::string& key);
};
