#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "world/track/enCellDir.h"
#include "world/track/enCellSubTheme.h"
#include "world/track/enCellTheme.h"
#include "world/track/enCellType.h"

class CarSceneryObjectManager;
class Coin;
class CoinCircleGenerator;
class PortalClass;
class PortalObject;
class PowerUpObject;
class QLManagedSceneObject;
class SceneObject;
class ShoppingItem;
class VKBreakableObject;
class VKObstacle;
struct QLTile;

/// One stretch of track and everything placed on it. Cells are shared, because a released one may still be read, and
/// are linked weakly, so that a chain dies with its last owner. Make one with std::make_shared.
class stCell : public std::enable_shared_from_this<stCell> {
public:
    static constexpr float Length = 39.95f;
    static constexpr float HalfLength = Length / 2;

    enum class CellSetType { NONE, JUNCTION_LEFT, JUNCTION_RIGHT, JUNCTION_FORWARD };

    /// The cells of one branch of a junction.
    class CellSet {
    public:
        CellSetType Type;

        explicit CellSet(CellSetType type) : Type(type) {}
        std::shared_ptr<stCell> AddCellToSet(std::shared_ptr<stCell> cell);
        const std::vector<std::shared_ptr<stCell>>& Cells() const { return m_Cells; }
        void Release();

    private:
        std::vector<std::shared_ptr<stCell>> m_Cells;
    };

    /// None for the cell that heads a chain.
    std::shared_ptr<QLTile> TileDefinition;
    /// The cell's centre.
    Vec3 CellPosition;
    enCellDir CellDirection;
    enCellDir CellDirectionSecondary = enCellDir::None;
    enCellDir CellDirectionTertiary = enCellDir::None;
    enCellType CellType;
    enCellTheme CellTheme;
    enCellSubTheme cellSubTheme = enCellSubTheme::InnerCity;
    /// Where an AreaTransition cell leads.
    enCellSubTheme ToTheme = enCellSubTheme::InnerCity;
    const int id = idIndex++;
    std::string DeathReason = "UnknownCause";

    bool CheckedForMission = false;
    bool Visited = false;
    bool RezUsedOnCell = false;
    bool HasInitialized = false;
    bool HasInitializedObstacles = false;
    bool HasInitializedPowerups = false;

    std::weak_ptr<stCell> NeighbourN, NeighbourS, NeighbourE, NeighbourW;

    std::vector<Handle<Coin>> m_Coins;
    std::vector<Handle<Coin>> m_FlyingCoins;
    std::vector<std::shared_ptr<CoinCircleGenerator>> m_CoinCircles;
    std::vector<std::shared_ptr<VKObstacle>> m_ObstacleList;
    std::vector<std::shared_ptr<PowerUpObject>> PowerUps;
    std::vector<std::shared_ptr<PortalObject>> Portals;
    std::vector<std::shared_ptr<QLManagedSceneObject>> m_deco;
    std::vector<std::shared_ptr<QLManagedSceneObject>> m_Clouds;
    std::vector<Handle<VKBreakableObject>> Breakables;
    Handle<CarSceneryObjectManager> CarManager;
    Handle<ShoppingItem> shoppingItem;
    /// Set while the scene's one portal stands on this cell.
    Handle<PortalClass> portal;

    std::vector<std::shared_ptr<CellSet>> CellSets;
    CellSetType InsertionCellSetType = CellSetType::NONE;

    stCell(Vec3 cellPosition, enCellDir cellDirection, enCellType cellType, const std::shared_ptr<stCell>& previous);

    /// The neighbour in the cell's own direction; none at the chain's end.
    std::shared_ptr<stCell> GetNextCell() const { return Neighbour(CellDirection); }
    std::shared_ptr<stCell> GetCellAfterNext() const;
    /// None at the chain's head, and once the cell behind has been dropped by everyone.
    std::shared_ptr<stCell> Previous();
    void SetPrevious(const std::shared_ptr<stCell>& previous) { m_Previous = previous; }
    std::shared_ptr<stCell> Neighbour(enCellDir side) const;
    /// Makes the two cells each other's neighbours; does nothing for what is no compass point.
    void Link(enCellDir side, stCell& neighbour);
    bool IsCorner() const;

    const std::shared_ptr<QLManagedSceneObject>& CellModel() const { return m_CellModel; }
    /// Also puts the model's breakable parts back together.
    void SetCellModel(std::shared_ptr<QLManagedSceneObject> model);

    void OnUpdate();
    void StopSounds();
    void StopMovement();
    void Mute(bool mute);
    void Pause(bool paused);
    /// The object of the first obstacle collider that contains the point.
    SceneObject* CheckIfCollideWithAnObstacle(Vec3 pos) const;

    /// Removes the obstacles within 100 units of the runner along z.
    void RemoveObstaclesIfNear();
    /// Removes the obstacles, coins and power-ups within this distance of the runner along z.
    void RemoveObstaclesIfNear(int distance);
    /// Leaves the ground and the scenery only.
    void RemoveObstacles();
    /// Gives back everything on the cell. Harmless twice.
    void Release();
    /// Moves the cell with its model, coins and pickups. Obstacles and power-ups are removed, to be placed afresh.
    void Relocate(Vec3 position);
    void CreateClouds();

    CellSet& CreateNewInsertionSet(CellSetType type);
    std::vector<std::shared_ptr<stCell>> GetInsertionCellSet() const;
    /// Releases the branches that were not taken.
    void CleanUpCellSets();

private:
    static inline int idIndex = 0;

    void ReleaseObstacles(float withinDistance);
    void ReleasePowerUps(float withinDistance);
    void ReleaseCars();
    void ReleaseCoins();

    std::weak_ptr<stCell> m_Previous;
    std::shared_ptr<QLManagedSceneObject> m_CellModel;
};
