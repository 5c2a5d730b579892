#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/records/TSTileData.h"
#include "editor/views/PickupSlotInstance.h"
#include "editor/views/TSCoinInstance.h"
#include "editor/views/TSObstacleInstance.h"
#include "world/track/enCellTheme.h"

class TSSegmentInstance;

/// One use of a tile, in a segment or loose in the workspace, with a view for each of its items.
class TSTileInstance final : public TSBaseInstance, private TSTileData::Observer {
public:
    /// How far guide lines lie above the ground.
    static constexpr float GuideLift = 0.01f;

    const std::shared_ptr<TSTileData> data;
    ChildViews<TSPowerupInstance> EditorPowerups;
    ChildViews<TSObstacleInstance> EditorObstacles;
    ChildViews<TSCoinInstance> EditorCoins;
    ChildViews<TSCoinSetInstance> EditorCoinSets;
    ChildViews<TSCoinCurveInstance> EditorCoinCurves;
    ChildViews<TSPortalInstance> EditorPortals;
    /// None for a loose tile.
    Handle<TSSegmentInstance> CurrentParent;
    Handle<SceneObject> TileMesh;

    explicit TSTileInstance(std::shared_ptr<TSTileData> tile);
    ~TSTileInstance() override { data->SubscribedTiles.Remove(this); }

    void _DrawGUIInHierarchy(int level) override { DrawRow(level, true); }
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override { return data->Name; }
    void _UpdateGUIWidgets() override;

    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void _SetPosition(Vec3 position) override;
    void _RemoveFromScene() override;
    Vec3 _GetWorldPosition() const override;
    /// Draws the grid.
    void _OnPostRender() override;
    SceneObject* GetCurrentTransform() const override { return CheckedTransform(TileMesh, "TSTileInstance"); }
    int _GetPolyCountIncludingChildren() const override;
    std::string_view GetResourcePathFromType(enCellType type) const;
    /// Its segment's; a loose tile is shown in the city.
    enCellTheme Theme() const;

    TSBaseInstance* Owner() const override;
    void _SetDirty() override { data->IsDirty = true; }
    void RemoveChild(TSBaseInstance& obj) override;

    // These take effect in the controller's next step.
    void RemoveFromTile(TSCoinInstance& child) { RemoveLater(child.Data, &TSTileData::RemoveCoin); }
    void RemoveFromTile(TSCoinSetInstance& child) { RemoveLater(child.Data, &TSTileData::RemoveCoinSet); }
    void RemoveFromTile(TSCoinCurveInstance& child) { RemoveLater(child.Data, &TSTileData::RemoveCoinCurve); }
    void RemoveFromTile(TSObstacleInstance& child) { RemoveLater(child.Data, &TSTileData::RemoveObstacle); }
    void RemoveFromTile(PickupSlotInstance<TSPowerupData>& child) {
        RemoveLater(child.Data, &TSTileData::RemovePowerup);
    }
    void RemoveFromTile(PickupSlotInstance<TSPortalData>& child) { RemoveLater(child.Data, &TSTileData::RemovePortal); }

    void Duplicate(const TSCoinData& item) { AddCopy(item, &TSTileData::DuplicateCoin); }
    void Duplicate(const TSCoinSetData& item) override { AddCopy(item, &TSTileData::DuplicateCoinSet); }
    void Duplicate(const TSCoinCurveData& item) override { AddCopy(item, &TSTileData::DuplicateCoinCurve); }
    void Duplicate(const TSObstacleData& item) { AddCopy(item, &TSTileData::DuplicateObstacle); }
    void Duplicate(const TSPowerupData& item) { AddCopy(item, &TSTileData::DuplicatePowerup); }
    void Duplicate(const TSPortalData& item) { AddCopy(item, &TSTileData::DuplicatePortal); }

    /// Shows the child in the hierarchy, and selects it if Left Shift is held.
    void SelectChildObject(TSBaseInstance& child);
    /// Replaces the tile's own mesh with the one for its type, theme and location.
    void SetMeshFromType(enCellType type);
    /// The breakdown of triangles that the inspector shows.
    void UpdatePolyCounts();

    // What the inspector's buttons do, in the controller's next step.
    void MoveUpParentSegmentList(TSSegmentInstance& segment);
    void MoveDownParentSegmentList(TSSegmentInstance& segment);
    /// The view goes with it.
    void RemoveFromParentSegment(TSSegmentInstance& segment);
    /// The view goes with it.
    void RemoveFromWorkspace();

private:
    /// In the order of the hierarchy.
    std::vector<TSBaseInstance*> Children() const;

    void DrawItemButtons();
    void DrawPlaceButtons();
    void CreateLater(void (TSTileData::*create)());

    template <class Item>
    void RemoveLater(std::shared_ptr<Item> item, void (TSTileData::*remove)(const Item&)) {
        Defer([=, this] { (*data.*remove)(*item); });
    }
    template <class Item>
    void AddCopy(const Item& item, void (TSTileData::*duplicate)(const Item&)) {
        m_SelectNextCreatedObject = true;
        (*data.*duplicate)(item);
    }
    template <class View, class Item>
    void AddChild(ChildViews<View>& views, const std::shared_ptr<Item>& item) {
        View& child = AddChildView(views, *this, item);
        if (TileMesh) child._AddToScene(TileMesh, child.ItemPosition());
        if (std::exchange(m_SelectNextCreatedObject, false)) SelectChildObject(child);
    }

    void OnTileTypeChanged(enCellType type) override;
    void OnCoinCreated(std::shared_ptr<TSCoinData> item) override { AddChild(EditorCoins, item); }
    void OnCoinRemoved(std::shared_ptr<TSCoinData> item) override { RemoveChildView(EditorCoins, item); }
    void OnCoinSetCreated(std::shared_ptr<TSCoinSetData> item) override { AddChild(EditorCoinSets, item); }
    void OnCoinSetRemoved(std::shared_ptr<TSCoinSetData> item) override { RemoveChildView(EditorCoinSets, item); }
    void OnCoinCurveCreated(std::shared_ptr<TSCoinCurveData> item) override { AddChild(EditorCoinCurves, item); }
    void OnCoinCurveRemoved(std::shared_ptr<TSCoinCurveData> item) override { RemoveChildView(EditorCoinCurves, item); }
    void OnObstacleCreated(std::shared_ptr<TSObstacleData> item) override { AddChild(EditorObstacles, item); }
    void OnObstacleRemoved(std::shared_ptr<TSObstacleData> item) override { RemoveChildView(EditorObstacles, item); }
    void OnPowerupCreated(std::shared_ptr<TSPowerupData> item) override { AddChild(EditorPowerups, item); }
    void OnPowerupRemoved(std::shared_ptr<TSPowerupData> item) override { RemoveChildView(EditorPowerups, item); }
    void OnPortalCreated(std::shared_ptr<TSPortalData> item) override { AddChild(EditorPortals, item); }
    void OnPortalRemoved(std::shared_ptr<TSPortalData> item) override { RemoveChildView(EditorPortals, item); }

    Handle<SceneObject> m_Parent;
    Vec3 m_Position{0};
    bool m_SelectNextCreatedObject = false;
    GUIPopup m_TypeDropDown;
    /// Triangles by what they belong to.
    std::vector<std::pair<std::string_view, int>> m_PolyCounts;
};
