/*
 * Picks a random cloud model and a scattered place for it in a grid around a given point.
 */
#include "world/scenery/Clouds.h"

#include "foundation/scene/PoolingManager.h"
#include "platform/core/Random.h"

namespace {

constexpr int GridSide = 3;
constexpr float GridSpacing = 17.5f;
constexpr float Scatter = 2.5f;
constexpr float LowestCloud = 24;
constexpr float HighestCloud = 29;

float AroundGridLine(int line) {
    return static_cast<float>(line - 1) * GridSpacing + Random::Range(-Scatter, Scatter);
}

}  // namespace

ManagedObject Clouds::SpawnCloud(Vec3 pos, Quat rot, int posInGrid) {
    if (!m_Instance || m_Instance->cloudTemplates.empty()) return nullptr;
    // Place 5 gives column 2 and row 1, so x is about 17.5 and z about 0, each up to 2.5 off.
    const Vec3 offset{AroundGridLine(posInGrid % GridSide), Random::Range(LowestCloud, HighestCloud),
                      AroundGridLine(posInGrid / GridSide)};
    return PoolingManager::Create(Random::Pick(m_Instance->cloudTemplates), pos + offset, rot);
}
