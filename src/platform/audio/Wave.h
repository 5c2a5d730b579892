#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// The 16-bit samples of a sound file.
struct Wave {
    std::shared_ptr<const std::uint8_t> bytes;
    std::uint32_t size = 0;
    int channels = 1;
    int rate = 1;

    /// Reads "sounds/<name>.wav"; throws an error that names the file when it cannot be used.
    static Wave Read(const std::string& name);

    float Seconds() const {
        return static_cast<float>(size) / static_cast<float>(2 * channels) / static_cast<float>(rate);
    }
};
