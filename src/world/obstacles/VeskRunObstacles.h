#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Template.h"
#include "world/obstacles/VKObstacleType.h"
#include "world/track/enCellTheme.h"

/// A world's obstacle pack: one template for each kind of obstacle.
class VeskRunObstacles {
public:
    /// From the models in "Obstacles/<Theme>/".
    static VeskRunObstacles Load(enCellTheme theme);

    /// The last piece of the model's path, such as "Long_Bus_4". Both are empty for a value that is no kind.
    static std::string_view ModelName(VKObstacleType type);
    /// What a placed obstacle's object is called, such as "longbus4".
    static std::string_view ObjectName(VKObstacleType type);

    /// None when the pack has no such model.
    Template For(VKObstacleType type) const;
    void Set(VKObstacleType type, Template model) { m_Templates.at(static_cast<size_t>(type)) = std::move(model); }

private:
    std::array<Template, ObstacleTypeCount> m_Templates;
};
