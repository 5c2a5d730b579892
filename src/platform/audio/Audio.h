#pragma once

#include <vector>

/// The sound device. While it is closed the sources keep their state and nothing is heard.
class Audio {
public:
    static constexpr int LoopbackRate = 44100;

    /// Logs a line and stays closed when there is no device.
    static void Open();
    /// Opens a device that plays to Listen instead of a loudspeaker.
    static void OpenLoopback();
    static void Close();
    /// Once a frame: moves the sources' playing state on and tells the device what has changed.
    static void Tick();
    /// In place of Tick: nothing is heard, and the sources go on from where they were at the next Tick.
    static void Hold();

    /// The next stretch of the loopback device's output, mixed down to one channel.
    static std::vector<float> Listen(float seconds);
};
