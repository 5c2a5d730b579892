#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

/// What a clip or a path does at its end. ClampForever holds the last pose and goes on counting as playing.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// One thing that clips move: the position, the rotation or the scale of one of a model's nodes.
struct ClipChannel {
    enum class Property { Position, Rotation, Scale };

    size_t node = 0;
    Property property = Property::Position;
    /// The value while a clip that leaves this channel alone is playing. A rotation is a quaternion's x, y, z and w.
    Vec4 rest;

    Vec4 Mix(Vec4 from, Vec4 to, float t) const;
};

/// An animation of a model's nodes.
struct Clip {
    /// Values at rising times, passed through in straight lines; there is at least one.
    struct Track {
        size_t channel = 0;
        std::vector<float> times;
        std::vector<Vec4> values;

        Vec4 ValueAt(float time, const ClipChannel& moved) const;
    };

    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    /// Starts whenever the model shows.
    bool autoplay = false;
    std::vector<Track> tracks;
};

/// The clips of one model, shared by its copies.
struct ClipSet {
    std::vector<ClipChannel> channels;
    std::vector<Clip> clips;
};
