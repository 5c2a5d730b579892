#pragma once

#include <concepts>
#include <string>

#include <fmt/format.h>

#include "platform/core/Math.h"

/// A value of the preference store that reads and assigns like a variable; integer arithmetic on it saturates. Call
/// Get where the compiler needs the exact type (`auto`, std::min, Json, the members of a text).
template <class T>
class Stored {
public:
    /// Runs after every write, and is given the value that was replaced.
    using Hook = void (*)(const T& before);

    Stored(std::string key, T absent = {}, Hook afterWrite = nullptr)
        : m_Key(std::move(key)), m_Absent(std::move(absent)), m_AfterWrite(afterWrite) {}
    Stored(const Stored&) = delete;

    virtual T Get() const = 0;
    void Set(const T& value) {
        if (!m_AfterWrite) return Write(value);
        const T before = Get();
        Write(value);
        m_AfterWrite(before);
    }

    operator T() const { return Get(); }
    Stored& operator=(const T& value) {
        Set(value);
        return *this;
    }
    Stored& operator=(const Stored& other) { return *this = other.Get(); }
    Stored& operator+=(T amount) { return *this = Narrow(Widen(Get()) + amount); }
    Stored& operator-=(T amount) { return *this = Narrow(Widen(Get()) - amount); }
    Stored& operator++() { return *this += 1; }
    Stored& operator--() { return *this -= 1; }
    void operator++(int) { ++*this; }
    void operator--(int) { --*this; }
    bool operator==(std::string_view text) const requires std::same_as<T, std::string> { return Get() == text; }

protected:
    ~Stored() = default;

    virtual void Write(const T& value) = 0;

    const std::string m_Key;
    const T m_Absent;

private:
    static std::int64_t Widen(int value) { return value; }
    static float Widen(float value) { return value; }
    static int Narrow(std::int64_t value) { return Saturate(value); }
    static float Narrow(float value) { return value; }

    const Hook m_AfterWrite;
};

/// A plain entry: an int, a float, a std::string, or a bool kept as 1 or 0.
template <class T>
class Saved final : public Stored<T> {
public:
    using Stored<T>::Stored;
    using Stored<T>::operator=;

    T Get() const override;

private:
    void Write(const T& value) override;
};

/// A bool kept as 1 or 0 that reads as true for any number above 0.
class SavedFlag final : public Stored<bool> {
public:
    using Stored<bool>::Stored;
    using Stored<bool>::operator=;

    bool Get() const override;

private:
    void Write(const bool& value) override;
};

/// An int or a bool under its scrambled key. An int also has a scrambled copy under the plain key, and reads as its
/// default when the two disagree.
template <class T>
class Secure final : public Stored<T> {
public:
    using Stored<T>::Stored;
    using Stored<T>::operator=;

    T Get() const override;

private:
    void Write(const T& value) override;
};

extern template class Saved<int>;
extern template class Saved<float>;
extern template class Saved<bool>;
extern template class Saved<std::string>;
extern template class Secure<int>;
extern template class Secure<bool>;

/// Lets fmt print a stored value as the value itself.
template <class Value>
requires std::derived_from<Value, Stored<decltype(std::declval<Value>().Get())>>
struct fmt::formatter<Value> : fmt::formatter<decltype(std::declval<Value>().Get())> {
    auto format(const Value& value, fmt::format_context& context) const {
        return fmt::formatter<decltype(value.Get())>::format(value.Get(), context);
    }
};
