#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/Vectors.h"

enum class Wrap { Once, Loop, Hold };
enum class Ease { Smooth, Linear };

/// A value at a phase of a clip: 0 is its start and 1 its end.
struct Key {
    float phase;
    Vec3 value;
};

/// A value for every phase from 0 to 1.
using Motion = std::function<Vec3(float phase)>;

/// Passes through the keys, which are in order, and rests before the first and after the last.
Motion Keyed(std::vector<Key> keys, Ease ease = Ease::Smooth);
/// Swings to either side of a middle value, a number of times in the clip, starting `lag` of a swing late.
Motion Swing(Vec3 reach, float swings = 1, float lag = 0, Vec3 middle = Vec3(0));

/// An animation of a model's nodes, by name. Values are relative to a node's rest pose: an offset to its position,
/// degrees added to its Euler angles (any number of whole turns), factors of its scale.
struct Clip {
    enum class Channel { Move, Turn, Scale };
    struct Track {
        std::string node;
        Channel channel;
        Motion motion;
    };

    /// A second motion for the same node and channel replaces the first.
    Clip& Move(std::string node, Motion motion);
    Clip& Turn(std::string node, Motion motion);
    Clip& Scale(std::string node, Motion motion);
    Clip& Move(std::string node, std::vector<Key> keys, Ease ease = Ease::Smooth);
    Clip& Turn(std::string node, std::vector<Key> keys, Ease ease = Ease::Smooth);
    Clip& Scale(std::string node, std::vector<Key> keys, Ease ease = Ease::Smooth);

    std::string name;
    float seconds = 1;
    Wrap wrap = Wrap::Loop;
    bool autoplay = false;
    std::vector<Track> tracks;
};
