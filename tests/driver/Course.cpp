/*
 * Copies the obstacles and prizes ahead out of the running game into plain values, which the
 * autopilot then plays forward without disturbing the game. Ahead walks the cells and hands their
 * obstacles to AddShapes, which sorts each collider with KindOf. From then on the caller moves the
 * shapes itself, one Move a frame, and reads their height with TopAt.
 */
#include "driver/Course.h"

#include "foundation/scene/QLManagedSceneObject.h"
#include "platform/physics/Collider.h"
#include "player/runner/RunnerLayers.h"
#include "player/state/GameData.h"
#include "world/coins/Coin.h"
#include "world/obstacles/VKObstacle.h"
#include "world/obstacles/VKObstacleDefinition.h"
#include "world/pickups/PortalClass.h"
#include "world/pickups/PowerUpObject.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr float CoinWorth = 1, PowerUpWorth = 12, PortalWorth = 100;

void AddShapes(Course& course, const VKObstacle& obstacle, Vec3 cellCentre, float fromZ, float toZ) {
    const VKObstacleDefinition& definition = *obstacle.ObstacleDefinition;
    // The way still to go from where the obstacle is now to its last node; the nodes are relative
    // to the cell.
    const Vec3 travel = cellCentre + definition.PositionNodes.back() - obstacle.m_CachedTransform->Position();
    for (const Collider* collider : obstacle.m_CachedTransform->GetAllInChildren<Collider>()) {
        const Bounds bounds = collider->WorldBounds();
        const auto kind = Course::KindOf(*collider);
        // A shape beyond reach stays if it will travel near enough: min.z 60 with travel.z -20
        // counts as 40.
        if (!kind || !collider->IsEnabled() || bounds.max.z < fromZ || bounds.min.z + std::min(travel.z, 0.0f) > toZ)
            continue;
        const float carries = collider->Object().tag == "Grind" ? collider->Object().Forward().x * bounds.Size().z : 0;
        course.shapes.push_back({*kind, bounds, carries, travel, definition.MovementSpeed * GameData::PlayerRunSpeed,
                                 definition.MovementActivationDistance});
    }
}

}  // namespace

std::optional<Course::Kind> Course::KindOf(const Collider& collider) {
    using enum Course::Kind;
    const SceneObject& object = collider.Object();
    if (object.tag == "Water" || object.tag == "RoadWorks") return Hazard;
    if (object.tag == "Spring") return Spring;
    if (object.tag == "Slide") return Chute;
    if (object.tag == "TunnelBlock" || object.tag == "SlideStart" || object.layer == GRIND_TRIGGER_LAYER)
        return std::nullopt;
    // Tested before the layers below, so a wedge on the slidable layer is a slope and not a bar.
    if (dynamic_cast<const WedgeCollider*>(&collider)) return object.Forward().z > 0 ? Ascent : Descent;
    if (object.layer == SLIDABLE_LAYER) return Bar;
    return object.layer == 0 ? Solid : Floor;
}

void Course::Shape::Move(float runnerZ, float seconds) {
    if (speed == 0 || std::abs(bounds.Centre().z - runnerZ) >= startsWithin) return;
    // The step is cut to what is left: a travel of 1 at 0.4 a frame goes 0.4, 0.4 and 0.2.
    const Vec3 step = MoveTowards(Vec3(0), travel, speed * seconds);
    bounds = {bounds.min + step, bounds.max + step};
    travel -= step;
}

float Course::Shape::TopAt(float z) const {
    // In a box from z 10 to 20 and y 0 to 4, an ascent is 1 high at z 12.5, a descent 3 and
    // anything else 4.
    const float along = InverseLerp(bounds.min.z, bounds.max.z, z);
    return Lerp(bounds.min.y, bounds.max.y, kind == Kind::Ascent ? along : kind == Kind::Descent ? 1 - along : 1);
}

Course Course::Ahead(float reach) {
    const float fromZ = GameData::PlayerPosition.z - 1;
    const float toZ = fromZ + reach;
    Course course;
    const auto addPrize = [&](Vec3 position, float worth) {
        if (position.z > fromZ && position.z < toZ) course.prizes.push_back({position, worth});
    };
    for (const auto& cell : csVeskRun::Instance->m_cells) {
        // Relies on the cells being in order of rising z.
        if (cell->CellPosition.z > toZ + reach) break;
        for (const auto& obstacle : cell->m_ObstacleList) AddShapes(course, *obstacle, cell->CellPosition, fromZ, toZ);
        for (const Coin* coin : cell->m_Coins) {
            if (coin) addPrize(coin->Position, CoinWorth);
        }
        for (const auto& powerUp : cell->PowerUps) {
            if (powerUp->mesh && powerUp->mesh->m_CachedTransform)
                addPrize(powerUp->mesh->transform().Position(), PowerUpWorth);
        }
        if (cell->portal) addPrize(cell->portal->Object().Position(), PortalWorth);
    }
    return course;
}
