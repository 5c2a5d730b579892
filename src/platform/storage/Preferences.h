#pragma once

#include <string>
#include <string_view>

#include "platform/core/Signal.h"

/// The saved values: one namespace of integers, floats and texts, kept in "preferences.json". Reading a key of another
/// type gives the default. Changes reach the disk at Save, at focus loss, at quit, and by themselves within five
/// seconds.
class Preferences {
public:
    /// Raised at every read, so that tests can learn which keys the game relies on.
    static inline Signal<std::string_view> KeyRead;

    static int GetInt(std::string_view key, int absent = 0);
    static float GetFloat(std::string_view key, float absent = 0);
    static std::string GetString(std::string_view key, std::string_view absent = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the store if anything has changed; false when that failed.
    static bool Save();
    /// While held, the store is not written by itself, so that no frame of a run waits for the disk.
    static void HoldAutoSave(bool hold);
    static bool IsAutoSaveHeld();

    /// For the engine's loop: reads the data folder's store, or its last good version if it is damaged.
    static void Open();
    static void Tick(float realDelta);
};
