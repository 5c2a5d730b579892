#pragma once

/// The kit's vectors, and trigonometry in degrees.

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline float Sin(float degrees) {
    return std::sin(glm::radians(degrees));
}

inline float Cos(float degrees) {
    return std::cos(glm::radians(degrees));
}

/// The game's Euler angles: applied z, x, y. Yaw 90 turns +z into +x; positive pitch looks down.
inline glm::quat Rotation(Vec3 euler) {
    const Vec3 angles = glm::radians(euler);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}
