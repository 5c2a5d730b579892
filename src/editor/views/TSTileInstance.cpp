/*
 * Shows one use of a tile: a mesh for the tile itself, and a child view for each of its items hung
 * from that mesh. Creating and removing items goes through the shared TSTileData, whose
 * notifications add or drop the child views here, so several uses of one tile stay alike. The
 * inspector's buttons wait for the controller's next step, because they change or destroy the
 * views being drawn.
 */
#include "editor/views/TSTileInstance.h"

#include "editor/gui/TSUtility.h"
#include "editor/main/TSMain.h"
#include "editor/models/EditorModels.h"
#include "editor/models/ResourcePaths.h"
#include "editor/settings/TSSettings.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneObject.h"
#include "profile/GameConstants.h"

namespace {

// The fold visits the lists from left to right, so the order of the arguments is the order of the
// visits.
template <class Visit, class... Lists>
void ForEachView(Visit visit, const Lists&... lists) {
    (std::ranges::for_each(lists, [&](const auto& view) { visit(*view); }), ...);
}

template <class... Views>
void RemoveAs(TSTileInstance& tile, TSBaseInstance& child) {
    ((dynamic_cast<Views*>(&child) ? tile.RemoveFromTile(static_cast<Views&>(child)) : void()), ...);
}

}  // namespace

TSTileInstance::TSTileInstance(std::shared_ptr<TSTileData> tile) : data(std::move(tile)) {
    // Must be matched by the Remove in the destructor, as the shared data can outlive this view.
    data->SubscribedTiles.Add(this);
    // Existing items take the same path as later ones. There is no mesh yet, so AddChild makes the
    // views without showing them.
    for (const auto& item : data->CoinData) OnCoinCreated(item);
    for (const auto& item : data->Obstacles) OnObstacleCreated(item);
    for (const auto& item : data->Powerups) OnPowerupCreated(item);
    for (const auto& item : data->CoinSetData) OnCoinSetCreated(item);
    for (const auto& item : data->CoinCurveData) OnCoinCurveCreated(item);
    for (const auto& item : data->Portals) OnPortalCreated(item);
    _UpdateGUIWidgets();
}

std::vector<TSBaseInstance*> TSTileInstance::Children() const {
    // The pointers are borrowed, so the result must not be kept while items come and go.
    std::vector<TSBaseInstance*> children;
    ForEachView([&](TSBaseInstance& child) { children.push_back(&child); }, EditorPowerups, EditorObstacles,
                EditorCoins, EditorCoinSets, EditorCoinCurves, EditorPortals);
    return children;
}

TSBaseInstance* TSTileInstance::Owner() const {
    return CurrentParent.Get();
}

void TSTileInstance::RemoveChild(TSBaseInstance& obj) {
    RemoveAs<TSPowerupInstance, TSObstacleInstance, TSCoinInstance, TSCoinSetInstance, TSCoinCurveInstance>(*this, obj);
}

void TSTileInstance::SelectChildObject(TSBaseInstance& child) {
    _Expanded = true;
    if (Input::IsDown(TSSettings::CreateAndSelectModifier)) child._OnClickedInHeirarchy();
}

// Panels

void TSTileInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) return;
    for (TSBaseInstance* child : Children()) child->_DrawGUIInHierarchy(level);
}

bool TSTileInstance::_DrawInspectorWindow() {
    return DrawInspector("Tile Inspector", [this] {
        // Items come and go, and change their meshes, between the times the tile is put in the scene.
        UpdatePolyCounts();
        DrawNameRow(data->Name, _GetPolyCountIncludingChildren(), true);
        for (const auto& [part, count] : m_PolyCounts)
            TSUtility::Label(fmt::format("{}: {}", part, count), TSSettings::DetailColor);
        Gui::Rule();
        data->SetType(m_TypeDropDown.Choose("Type", data->Type()));
        Gui::Rule();
        DrawItemButtons();
        Gui::Rule();
        DrawPlaceButtons();
    });
}

void TSTileInstance::DrawItemButtons() {
    if (const auto pressed = EditorGUIWidget::ButtonPair("+ Powerup", "+ Obstacle")) {
        CreateLater(pressed == 0 ? &TSTileData::CreateNewPowerup : &TSTileData::CreateNewObstacle);
    }
    if (const auto pressed = EditorGUIWidget::ButtonPair("+ Coin Set", "+ Coin Curve")) {
        CreateLater(pressed == 0 ? &TSTileData::CreateNewCoinSet : &TSTileData::CreateNewCoinCurve);
    }
    if (Gui::Button("+ Transition Portal")) CreateLater(&TSTileData::CreateNewPortal);
}

void TSTileInstance::CreateLater(void (TSTileData::*create)()) {
    // The flag is set right before the creation, and AddChild clears it with the first child it
    // makes. It belongs to this view alone, so other uses of the same tile gain the item without
    // selecting it.
    Defer([this, create] {
        m_SelectNextCreatedObject = TSUtility::ShiftHeld();
        (*data.*create)();
    });
}

void TSTileInstance::DrawPlaceButtons() {
    const auto move = EditorGUIWidget::ButtonPair("Move Up List", "Move Down List");
    Gui::Rule();
    // A loose tile has no list to move in, and leaves by the workspace instead. Either removal
    // destroys this view, so it must not run while the view's own panel is being drawn.
    if (!CurrentParent) {
        if (Gui::Button("Remove Tile From Workspace")) Defer([this] { RemoveFromWorkspace(); });
        return;
    }
    if (move == 0) Defer([this] { MoveUpParentSegmentList(*CurrentParent); });
    if (move == 1) Defer([this] { MoveDownParentSegmentList(*CurrentParent); });
    if (Gui::Button("Remove Tile From Segment")) Defer([this] { RemoveFromParentSegment(*CurrentParent); });
}

void TSTileInstance::MoveUpParentSegmentList(TSSegmentInstance& segment) {
    segment.MoveTileUpList(*this);
}

void TSTileInstance::MoveDownParentSegmentList(TSSegmentInstance& segment) {
    segment.MoveTileDownList(*this);
}

void TSTileInstance::RemoveFromParentSegment(TSSegmentInstance& segment) {
    // The segment owns this view and destroys it here, so no member may be used after the call.
    segment.RemoveTileFromList(*this);
}

void TSTileInstance::RemoveFromWorkspace() {
    TSMain::Instance->RemoveFromWorkspace(*this);
}

// Scene

enCellTheme TSTileInstance::Theme() const {
    return CurrentParent ? CurrentParent->CellTheme() : enCellTheme::City;
}

std::string_view TSTileInstance::GetResourcePathFromType(enCellType type) const {
    return CurrentParent ? ResourcePaths::OfTile(type, Theme(), CurrentParent->SegmentLocation())
                         : ResourcePaths::OfLooseTile(type);
}

void TSTileInstance::_AddToScene(SceneObject* parent, Vec3 position) {
    // Remembered so that OnTileTypeChanged can put the tile back in the same place.
    m_Parent = parent;
    SetMeshFromType(data->Type());
    _SetPosition(position);
    // Items hang from TileMesh, so the tile's mesh has to be made first, and the counts wait for
    // the items' meshes.
    ForEachView([this](auto& child) { child._AddToScene(TileMesh, child.ItemPosition()); }, EditorCoins,
                EditorObstacles, EditorPowerups, EditorCoinSets, EditorCoinCurves, EditorPortals);
    UpdatePolyCounts();
}

void TSTileInstance::SetMeshFromType(enCellType type) {
    // This takes down the items' meshes as well, so a caller has to add them again, as _AddToScene
    // does.
    _RemoveFromScene();
    TileMesh = &EditorModels::MakeTile(GetResourcePathFromType(type), Theme());
    _PolyCount = MakeClickable(*TileMesh);
    TileMesh->SetParentKeepingLocalPose(m_Parent);
}

void TSTileInstance::_SetPosition(Vec3 position) {
    m_Position = position;
    if (TileMesh) TileMesh->SetLocalPosition(position);
}

void TSTileInstance::_RemoveFromScene() {
    for (TSBaseInstance* child : Children()) child->_RemoveFromScene();
    EditorModels::Discard(TileMesh);
}

void TSTileInstance::_UpdateGUIWidgets() {
    m_TypeDropDown.SetSelectedItemIndex(static_cast<int>(data->Type()));
}

void TSTileInstance::OnTileTypeChanged(enCellType) {
    // The type is read from the data, which must already hold the new one.
    _UpdateGUIWidgets();
    // A tile that is not on show, in a segment outside the workspace, gets its mesh when it is shown.
    if (!TileMesh) return;
    _AddToScene(m_Parent, m_Position);
    if (CurrentParent) CurrentParent->_RefreshPositions();
}

Vec3 TSTileInstance::_GetWorldPosition() const {
    return TileMesh ? TileMesh->Position() : Vec3(0);
}

void TSTileInstance::_OnPostRender() {
    if (!TileMesh) return;
    constexpr float Side = GameConstants::CellSpacing;
    const Vec3 corner = TileMesh->Position() + Vec3(-Side / 2, GuideLift, -Side / 2);
    std::vector<Line> lines;
    // The lower limit keeps a Gridstep of 0 from looping without end. A step of a quarter of Side
    // gives lines at 0, 1/4, 1/2 and 3/4 of it, and none on the far edge.
    for (float along = 0; along < Side; along += std::max(TSSettings::Gridstep, TSSettings::SmallestGridStep)) {
        lines.push_back({corner + Vec3(along, 0, 0), corner + Vec3(along, 0, Side), TSSettings::GridColor});
        lines.push_back({corner + Vec3(0, 0, along), corner + Vec3(Side, 0, along), TSSettings::GridColor});
    }
    DrawGuides(lines);
}

int TSTileInstance::_GetPolyCountIncludingChildren() const {
    int count = _PolyCount;
    for (const TSBaseInstance* child : Children()) count += child->_PolyCount;
    return count;
}

void TSTileInstance::UpdatePolyCounts() {
    // The inspector calls this on each draw, so old counts must go or they would add up.
    m_PolyCounts.clear();
    const auto count = [this](std::string_view part, const TSBaseInstance& view) {
        // Views with the same label share an entry: two obstacles of one type with 120 and 80
        // triangles show as 200. Labels are kept as string views, so their text must outlive
        // m_PolyCounts.
        auto entry = std::ranges::find(m_PolyCounts, part, &std::pair<std::string_view, int>::first);
        if (entry == m_PolyCounts.end()) entry = m_PolyCounts.emplace(entry, part, 0);
        entry->second += view._PolyCount;
    };
    count("Scenery", *this);
    ForEachView([&](const TSBaseInstance& coins) { count("Coins", coins); }, EditorCoinSets, EditorCoinCurves);
    for (const auto& obstacle : EditorObstacles) count(EnumName(obstacle->Data->ObsType()), *obstacle);
    for (const auto& powerup : EditorPowerups) count("Powerups", *powerup);
}
