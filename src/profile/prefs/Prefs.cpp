/*
 * Writes and reads preferences for the shared scripts, passing ints and flags to Secure and
 * pairing texts with a check copy of its own. The general setters also count towards m_KeysSaved,
 * which Save resets.
 */
#include "profile/prefs/Prefs.h"

#include "foundation/helpers/QLUtility.h"
#include "platform/core/Strings.h"

using QLSharedScripts::Utility;

void Prefs::Save() {
    m_KeysSaved = 0;
    Preferences::Save();
}

void Prefs::SetInt(const std::string& key, int value) {
    // Counts calls, not distinct keys; the Secure setters add nothing when called directly.
    ++m_KeysSaved;
    SetIntSecure(key, value);
}

void Prefs::SetBool(const std::string& key, bool value) {
    ++m_KeysSaved;
    SetBoolSecure(key, value);
}

void Prefs::SetFloat(const std::string& key, float value) {
    ++m_KeysSaved;
    Preferences::SetFloat(key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    ++m_KeysSaved;
    SetStringSecure(key, value);
}

void Prefs::SetStringSecure(const std::string& key, const std::string& value) {
    Preferences::SetString(Utility::ScrambleStringFlip(key), value);
    // GetStringSecure scrambles the text again and compares it with this copy, so both entries
    // must be written together.
    Preferences::SetString(key, Utility::ScrambleStringFlip(value));
}

std::string Prefs::GetStringSecure(const std::string& key, const std::string& tampered) {
    const std::string value = Preferences::GetString(Utility::ScrambleStringFlip(key));
    return Utility::ScrambleStringFlip(value) == Preferences::GetString(key) ? value : tampered;
}

DateTime Prefs::GetDateTimeSecure(const std::string& key, DateTime absent) {
    return DateTime::Parse(GetStringSecure(key)).value_or(absent);
}

void Prefs::SaveIntArray(const std::string& key, std::span<const int> values) {
    std::string text;
    for (const int value : values) text += fmt::format("{},", value);
    Preferences::SetString(key, text);
}

std::vector<int> Prefs::LoadIntArray(const std::string& key) {
    std::vector<int> values;
    for (const std::string& piece : Strings::Split(Preferences::GetString(key), ',')) {
        // Pieces that do not parse are dropped and later ones move up: "4,x,5" loads as 4 and 5,
        // so positions can shift.
        if (const auto value = Strings::ParseInt(piece)) values.push_back(*value);
    }
    return values;
}
