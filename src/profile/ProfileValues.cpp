/*
 * Converts, checks or remembers profile values on top of plain and secure store entries. Set and
 * assignment in Stored lead to the private Write methods here, so a hook given at construction
 * still runs.
 */
#include "profile/ProfileValues.h"

#include "platform/core/Clock.h"
#include "platform/storage/Preferences.h"

float SavedScore::Get() const {
    return static_cast<float>(Preferences::GetInt(m_Key));
}

void SavedScore::Write(const float& value) {
    Preferences::SetInt(m_Key, TruncateToInt(value));
}

std::string SavedMoment::Get() const {
    return DateTime::Parse(Preferences::GetString(m_Key)).value_or(Clock::UtcNow()).ToString();
}

void SavedMoment::Write(const std::string& value) {
    Preferences::SetString(m_Key, value);
}

int SavedSelection::Get() const {
    if (!m_Id) {
        const int stored = Preferences::GetInt(m_Key);
        // An unknown id becomes 0 in memory only; the stored number stays until the next write.
        m_Id = m_IsKnown(stored) ? stored : 0;
    }
    return *m_Id;
}

void SavedSelection::Write(const int& value) {
    Preferences::SetInt(m_Key, value);
    m_Id = value;
}

bool CachedFlag::Get() const {
    if (!m_Flag) m_Flag = Secure<bool>(m_Key, m_Absent).Get();
    return *m_Flag;
}

void CachedFlag::Write(const bool& value) {
    Secure<bool>(m_Key).Set(value);
    m_Flag = value;
}

bool FirstUseFlag::Get() const {
    return Secure<bool>(m_Key).Get();
}

void FirstUseFlag::Write(const bool& value) {
    // Lowering the flag or raising it again stops here, so the count grows once per key.
    if (!value || Get()) return;
    ++m_KindsUsed;
    Secure<bool>(m_Key).Set(true);
}
