#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/records/SegmentEntry.h"
#include "editor/views/TSTileInstance.h"

/// A segment, as record and view in one: its values, and a view for each use of a tile, laid end to end along z.
class TSSegmentInstance final : public TSBaseInstance {
public:
    /// Changed since it was read, or sent to the level store.
    bool IsDirty = true;

    explicit TSSegmentInstance(SegmentValues values = {}) : m_Values(std::move(values)) { _UpdateGUIWidgets(); }

    const std::string& Name() const { return m_Values.name; }
    float MinSpawn() const { return m_Values.minSpawn; }
    float MaxSpawn() const { return m_Values.maxSpawn; }
    int MaxPolyCount() const { return m_Values.maxPolyCount; }
    /// Only such segments take part in a play test.
    bool ShouldTest() const { return m_Values.shouldTest; }
    SegmentSpawnLoc SegmentLocation() const { return m_Values.location; }
    enCellTheme CellTheme() const { return m_Values.theme; }

    void SetName(std::string name) { m_Values.name = std::move(name); }
    void SetMinSpawn(float speed) { IsDirty |= Change(m_Values.minSpawn, speed); }
    void SetMaxSpawn(float speed) { IsDirty |= Change(m_Values.maxSpawn, speed); }
    void SetMaxPolyCount(int count) { IsDirty |= Change(m_Values.maxPolyCount, count); }
    void SetShouldTest(bool shouldTest) { IsDirty |= Change(m_Values.shouldTest, shouldTest); }
    /// Both rebuild the tiles' meshes.
    void SetSegmentLocation(SegmentSpawnLoc location);
    void SetCellTheme(enCellTheme theme);

    const ChildViews<TSTileInstance>& Tiles() const { return m_Tiles; }
    /// False, with an error in the log, when the segment holds as many tiles as the game takes.
    bool HasRoomForTile() const;
    /// The tile is shown if the segment is; without `addToScene` it gets its mesh at the next rebuild. It is refused
    /// unless there is room for it.
    void AddTileToSegment(std::unique_ptr<TSTileInstance> tile, bool addToScene = true);
    /// A tile that moves marks the segment dirty.
    void MoveTileUpList(const TSTileInstance& tile) { SwapWithNeighbour(tile, -1); }
    void MoveTileDownList(const TSTileInstance& tile) { SwapWithNeighbour(tile, 1); }
    /// Destroys the view.
    void RemoveTileFromList(const TSTileInstance& tile);
    void RemoveUsesOf(const TSTileData& tile);
    bool Uses(const TSTileData& tile) const;

    /// 0 beyond either end.
    int GetPolysAtTileIndex(int index) const;
    /// The most triangles in so many tiles in a row.
    int GetMaxPolys(int numTilesToCheck) const;

    SegmentEntry Entry() const;
    std::string ConstructJSONString() const { return Entry().Write(); }

    void _DrawGUIInHierarchy(int level) override { DrawRow(level, true); }
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void _SetPosition(Vec3 position) override;
    void _RemoveFromScene() override;
    void _RefreshPositions() override;
    void _Refresh() override;
    Vec3 _GetWorldPosition() const override;
    int _GetPolyCountIncludingChildren() const override;

private:
    /// A field that takes its number as it is typed, and shows the stored one again once it loses the focus.
    class SpawnField {
    public:
        float Draw(std::string_view title, float value);

    private:
        std::string m_Text;
        bool m_HasFocus = false;
    };

    void DrawValues();
    void DrawButtons();
    void RebuildTiles();
    void SwapWithNeighbour(const TSTileInstance& tile, int step);
    void RemoveTiles(const std::function<bool(const TSTileInstance&)>& goes);

    SegmentValues m_Values;
    ChildViews<TSTileInstance> m_Tiles;
    /// Holds the tiles' meshes while the segment is in the scene.
    Handle<SceneObject> RenderParent;
    GUIPopup m_LocationDropDown, m_ThemeDropDown;
    SpawnField m_MinSpawnField, m_MaxSpawnField;
};
