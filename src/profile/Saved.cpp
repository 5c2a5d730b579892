/*
 * Maps the stored types onto the int, float and string entries of Preferences. The Read and Put
 * overloads choose the entry by argument type, so one template body serves several types, while
 * Secure adds the scrambled key and, for an int, the check copy.
 */
#include "profile/Saved.h"

#include "foundation/helpers/QLUtility.h"
#include "platform/storage/Preferences.h"

namespace {

int Read(std::string_view key, int absent) {
    return Preferences::GetInt(key, absent);
}
bool Read(std::string_view key, bool absent) {
    // Only exactly 1 is true: a stored 2 reads as false here, but as true through SavedFlag.
    return Preferences::GetInt(key, absent) == 1;
}
float Read(std::string_view key, float absent) {
    return Preferences::GetFloat(key, absent);
}
std::string Read(std::string_view key, const std::string& absent) {
    return Preferences::GetString(key, absent);
}

void Put(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}
void Put(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}
void Put(std::string_view key, const std::string& value) {
    Preferences::SetString(key, value);
}

std::string CheckCopy(int value) {
    return QLUtility::ScrambleStringFlip(std::to_string(value));
}

}  // namespace

template <class T>
T Saved<T>::Get() const {
    return Read(this->m_Key, this->m_Absent);
}

template <class T>
void Saved<T>::Write(const T& value) {
    Put(this->m_Key, value);
}

template <class T>
T Secure<T>::Get() const {
    const std::string scrambledKey = QLUtility::ScrambleStringFlip(this->m_Key);
    if constexpr (std::same_as<T, bool>) {
        return Read(scrambledKey, this->m_Absent);
    } else {
        const int value = Read(scrambledKey, 0);
        return Preferences::GetString(this->m_Key) == CheckCopy(value) ? value : this->m_Absent;
    }
}

template <class T>
void Secure<T>::Write(const T& value) {
    // A bool also lands in the int overload of Put, by promotion. For an int both entries must be
    // written together, or Get finds them at odds and returns the default.
    Put(QLUtility::ScrambleStringFlip(this->m_Key), value);
    if constexpr (std::same_as<T, int>) Put(this->m_Key, CheckCopy(value));
}

bool SavedFlag::Get() const {
    return Read(m_Key, m_Absent ? 1 : 0) > 0;
}

void SavedFlag::Write(const bool& value) {
    Put(m_Key, value ? 1 : 0);
}

// The template bodies exist only in this file, so another type needs a line here and an extern one
// in the header.
template class Saved<int>;
template class Saved<float>;
template class Saved<bool>;
template class Saved<std::string>;
template class Secure<int>;
template class Secure<bool>;
