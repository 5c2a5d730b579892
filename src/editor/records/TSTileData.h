#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/records/PickupSlotData.h"
#include "editor/records/TSCoinCurveData.h"
#include "editor/records/TSObstacleData.h"
#include "world/track/enCellType.h"

/// One tile of the tiles document, with the items on it in document order. Adding or removing an item tells the views
/// and marks the tile dirty.
class TSTileData {
public:
    template <class Item>
    using List = std::vector<std::shared_ptr<Item>>;

    struct Observer {
        virtual ~Observer() = default;
        virtual void OnTileTypeChanged(enCellType type) = 0;
        virtual void OnCoinCreated(std::shared_ptr<TSCoinData> item) = 0;
        virtual void OnCoinRemoved(std::shared_ptr<TSCoinData> item) = 0;
        virtual void OnCoinSetCreated(std::shared_ptr<TSCoinSetData> item) = 0;
        virtual void OnCoinSetRemoved(std::shared_ptr<TSCoinSetData> item) = 0;
        virtual void OnCoinCurveCreated(std::shared_ptr<TSCoinCurveData> item) = 0;
        virtual void OnCoinCurveRemoved(std::shared_ptr<TSCoinCurveData> item) = 0;
        virtual void OnObstacleCreated(std::shared_ptr<TSObstacleData> item) = 0;
        virtual void OnObstacleRemoved(std::shared_ptr<TSObstacleData> item) = 0;
        virtual void OnPowerupCreated(std::shared_ptr<TSPowerupData> item) = 0;
        virtual void OnPowerupRemoved(std::shared_ptr<TSPowerupData> item) = 0;
        virtual void OnPortalCreated(std::shared_ptr<TSPortalData> item) = 0;
        virtual void OnPortalRemoved(std::shared_ptr<TSPortalData> item) = 0;
    };

    /// Segments refer to the tile by this.
    std::string Name;
    /// Only carried through the document.
    std::string CameraEffect;
    List<TSPowerupData> Powerups;
    List<TSObstacleData> Obstacles;
    List<TSCoinData> CoinData;
    List<TSCoinSetData> CoinSetData;
    List<TSCoinCurveData> CoinCurveData;
    List<TSPortalData> Portals;
    Subscribers<Observer> SubscribedTiles;
    /// Changed since it was read, or sent to the level store.
    bool IsDirty = true;

    /// Throws a JsonError when an item cannot be read.
    static std::shared_ptr<TSTileData> CreateFromJSONNode(const Json& tileNode);
    /// Why the game would skip the tile as it is written, for a list that holds more items than the game takes; none
    /// when it would not. Adding an item that would make one so is refused, with an error in the log.
    std::optional<std::string> ListBeyondTheGame() const;
    /// False, with that error in the log, where ListBeyondTheGame finds a fault.
    bool IsWithinTheGame() const;
    /// Why the game would skip a tile whose list, so named, held this many items; none when it would not.
    static std::optional<std::string> ListFault(std::string_view list, size_t items);
    /// Has `dest` take the source's type and camera effect and share its items, portals aside.
    static void Copy(const TSTileData& source, TSTileData& dest);
    std::string ConstructJSONString() const;

    enCellType Type() const { return m_Type; }
    /// A change tells the views and marks the tile dirty.
    void SetType(enCellType type);
    /// Tells every view of the type now held.
    void SendTileTypeChanged() const { SubscribedTiles.Tell(&Observer::OnTileTypeChanged, m_Type); }

    void CreateNewCoin() { DuplicateCoin({}); }
    void CreateNewCoinSet() { DuplicateCoinSet({}); }
    void CreateNewCoinCurve() { DuplicateCoinCurve({}); }
    void CreateNewObstacle() { DuplicateObstacle({}); }
    void CreateNewPowerup() { DuplicatePowerup({}); }
    void CreateNewPortal() { DuplicatePortal({}); }

    void DuplicateCoin(const TSCoinData& src) { Add(CoinData, src, &Observer::OnCoinCreated); }
    void DuplicateCoinSet(const TSCoinSetData& src) { Add(CoinSetData, src, &Observer::OnCoinSetCreated); }
    void DuplicateCoinCurve(const TSCoinCurveData& src) { Add(CoinCurveData, src, &Observer::OnCoinCurveCreated); }
    void DuplicateObstacle(const TSObstacleData& src) { Add(Obstacles, src, &Observer::OnObstacleCreated); }
    void DuplicatePowerup(const TSPowerupData& src) { Add(Powerups, src, &Observer::OnPowerupCreated); }
    void DuplicatePortal(const TSPortalData& src) { Add(Portals, src, &Observer::OnPortalCreated); }

    void RemoveCoin(const TSCoinData& item) { Remove(CoinData, item, &Observer::OnCoinRemoved); }
    void RemoveCoinSet(const TSCoinSetData& item) { Remove(CoinSetData, item, &Observer::OnCoinSetRemoved); }
    void RemoveCoinCurve(const TSCoinCurveData& item) { Remove(CoinCurveData, item, &Observer::OnCoinCurveRemoved); }
    void RemoveObstacle(const TSObstacleData& item) { Remove(Obstacles, item, &Observer::OnObstacleRemoved); }
    void RemovePowerup(const TSPowerupData& item) { Remove(Powerups, item, &Observer::OnPowerupRemoved); }
    void RemovePortal(const TSPortalData& item) { Remove(Portals, item, &Observer::OnPortalRemoved); }

private:
    template <class Item>
    void Add(List<Item>& list, const Item& model, void (Observer::*created)(std::shared_ptr<Item>)) {
        const auto item = std::make_shared<Item>(model);
        list.push_back(item);
        if (!IsWithinTheGame()) return list.pop_back();
        SubscribedTiles.Tell(created, item);
        IsDirty = true;
    }

    template <class Item>
    void Remove(List<Item>& list, const Item& item, void (Observer::*removed)(std::shared_ptr<Item>)) {
        IsDirty = true;
        const auto found = std::ranges::find_if(list, [&](const auto& held) { return held.get() == &item; });
        if (found == list.end()) return;
        // Held past the erase, so that the views are told of a live item.
        auto kept = std::move(*found);
        list.erase(found);
        SubscribedTiles.Tell(removed, kept);
    }

    enCellType m_Type = enCellType::StartTile;
};
