#pragma once

#include <filesystem>
#include <string_view>

#include "sound/kit/Band.h"

/// How far a sound stands out: its loudest tenth of a second, in decibels of full scale. What is heard all the time
/// stays in the background: the music's loudest moments stand some 5 dB above its average, so a steady loop, whose
/// loudest tenth is hardly above its own average, goes under the music only at `Bed`.
enum class Level { Bed = -25, Soft = -21, Music = -19, Normal = -17, Loud = -14 };

/// Brings sounds to their loudness, without clipping, and writes them as 16-bit WAV files.
class SoundFolder {
public:
    explicit SoundFolder(std::filesystem::path folder);

    /// A sound that plays once: its silent tail is cut, and it ends at rest.
    void Add(std::string_view name, Level level, const Sound& sound) const;
    void AddLoop(std::string_view name, Level level, const Sound& sound) const;
    void AddMusic(std::string_view name, const Stereo& music) const;

private:
    void Write(std::string_view name, Level level, const std::vector<Sound>& channels) const;

    std::filesystem::path m_Folder;
};
