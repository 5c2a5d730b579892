#pragma once

/// The stored values of the profile that do more than read and write their entry.

#include <optional>

#include "profile/Saved.h"

/// A score: counted as a float, kept as its whole part within the integer range.
class SavedScore final : public Stored<float> {
public:
    using Stored::Stored;
    using Stored::operator=;

    float Get() const override;

private:
    void Write(const float& value) override;
};

/// The text of a moment in UTC, which reads as the present while no valid one is stored.
class SavedMoment final : public Stored<std::string> {
public:
    using Stored::Stored;
    using Stored::operator=;

    std::string Get() const override;

private:
    void Write(const std::string& value) override;
};

/// An id that is read from the store once and then remembered. A stored id that is not known reads as 0.
class SavedSelection final : public Stored<int> {
public:
    SavedSelection(std::string key, bool (*isKnown)(int id)) : Stored(std::move(key)), m_IsKnown(isKnown) {}
    SavedSelection& operator=(const SavedSelection&) = delete;
    using Stored::operator=;

    int Get() const override;

private:
    void Write(const int& value) override;

    bool (*m_IsKnown)(int id);
    mutable std::optional<int> m_Id;
};

/// A secure flag that is read from the store once and then remembered.
class CachedFlag final : public Stored<bool> {
public:
    using Stored::Stored;
    CachedFlag& operator=(const CachedFlag&) = delete;
    using Stored::operator=;

    bool Get() const override;

private:
    void Write(const bool& value) override;

    mutable std::optional<bool> m_Flag;
};

/// A secure flag that can only be raised; raising it adds one to a count of kinds used.
class FirstUseFlag final : public Stored<bool> {
public:
    FirstUseFlag(std::string key, Stored<int>& kindsUsed) : Stored(std::move(key)), m_KindsUsed(kindsUsed) {}
    using Stored::operator=;

    bool Get() const override;

private:
    void Write(const bool& value) override;

    Stored<int>& m_KindsUsed;
};
