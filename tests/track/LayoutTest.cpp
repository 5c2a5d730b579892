#include "driver/Course.h"
#include "driver/GameTest.h"
#include "foundation/scene/PoolingManager.h"
#include "platform/physics/Collider.h"
#include "track/Segments.h"
#include "world/run/csVeskRun.h"
#include "world/track/stCell.h"

namespace {

/// From the end of one thing that can end a run to the start of the next: two thirds of a second at top speed.
constexpr float LeastGapAtASeam = 16;

/// Measures the shipped tiles with the obstacles' real colliders, each where it comes to rest.
class LayoutTest : public GameTest {
protected:
    void SetUp() override { LaunchAsRegular(); }

    static std::vector<Course::Shape> ShapesOf(const QLTile& tile) {
        std::vector<Course::Shape> shapes;
        for (const VKObstacleDefinition& obstacle : tile.Obstacles) {
            const auto model = PoolingManager::Create(csVeskRun::Instance->Obstacles->For(obstacle.Type),
                                                      obstacle.PositionNodes.back());
            for (const Collider* collider : model->transform().GetAllInChildren<Collider>()) {
                if (const auto kind = Course::KindOf(*collider)) shapes.push_back({*kind, collider->WorldBounds()});
            }
            PoolingManager::Recycle(model);
        }
        return shapes;
    }

    static bool IsDeadly(const Course::Shape& shape) {
        using enum Course::Kind;
        return shape.kind == Solid || shape.kind == Bar || shape.kind == Hazard;
    }

    /// How much free track a tile has at its start and at its end.
    static std::pair<float, float> Margins(const QLTile& tile) {
        float first = stCell::Length / 2, last = -first;
        for (const Course::Shape& shape : ShapesOf(tile)) {
            if (!IsDeadly(shape)) continue;
            first = std::min(first, shape.bounds.min.z);
            // What is long is passed alongside or on top, and leaves time to look ahead.
            last = std::max(last, std::min(shape.bounds.max.z, shape.bounds.min.z + 4));
        }
        return {stCell::Length / 2 + first, stCell::Length / 2 - last};
    }

    static void ForEachList(const std::function<void(const FernwayRunEnvironment::SegmentList&)>& visit) {
        for (const enCellTheme theme : EnumValues<enCellTheme>()) {
            for (const SegmentListOf place : Places) visit(FernwayRunEnvironment::Of(theme).*place);
        }
    }
};

}  // namespace

TEST_F(LayoutTest, AnySegmentCanFollowAnyOtherWithTimeToReact) {
    ForEachList([](const auto& segments) {
        for (const auto& before : segments) {
            const QLTile& last = *before->Definitions.back();
            for (const auto& after : segments) {
                const QLTile& first = *after->Definitions.front();
                EXPECT_GE(Margins(last).second + Margins(first).first, LeastGapAtASeam)
                    << last.Name << ", then " << first.Name;
            }
        }
    });
}

TEST_F(LayoutTest, NoCoinPowerUpOrPortalLuresIntoAnObstacle) {
    std::set<const QLTile*> tiles;
    ForEachList([&](const auto& segments) {
        for (const auto& segment : segments) {
            for (const auto& tile : segment->Definitions) tiles.insert(tile.get());
        }
    });
    for (const QLTile* tile : tiles) {
        std::vector<Vec3> lures = tile->CoinLocations;
        for (const auto& slot : tile->Powerups) lures.push_back(slot.Position);
        for (const auto& slot : tile->Portals) lures.push_back(slot.position);
        for (const Course::Shape& shape : ShapesOf(*tile)) {
            // Coins under a bar show the way.
            if (!IsDeadly(shape) || shape.kind == Course::Kind::Bar) continue;
            // Those on a ramp lead over what stands behind it.
            const Bounds runUp{shape.bounds.min - Vec3(0, 0.1f, 3),
                               {shape.bounds.max.x, shape.bounds.min.y + 0.1f, shape.bounds.max.z + 1}};
            const auto lure = std::ranges::find_if(
                lures, [&](Vec3 place) { return shape.bounds.Contains(place) || runUp.Contains(place); });
            EXPECT_TRUE(lure == lures.end()) << tile->Name << " at x " << lure->x << ", z " << lure->z;
        }
    }
}
