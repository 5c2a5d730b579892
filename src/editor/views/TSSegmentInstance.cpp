/*
 * Keeps a segment's values and an ordered list of tile views, and lets the inspector edit both. A
 * tile's index alone decides its place along the forward axis, so a change to the list is followed
 * by _RefreshPositions. The tiles' meshes hang under RenderParent, which _AddToScene makes and
 * _RemoveFromScene discards; without it a change touches only the data, and meshes follow when the
 * segment is next shown.
 */
#include "editor/views/TSSegmentInstance.h"

#include "editor/gui/TSUtility.h"
#include "editor/main/TSMain.h"
#include "editor/models/EditorModels.h"
#include "editor/settings/TSSettings.h"
#include "editor/windows/Explorers.h"
#include "editor/windows/NameDialogs.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "profile/GameConstants.h"
#include "world/documents/TrackDocument.h"

namespace {

constexpr float ToggleWidth = 20;

Vec3 TilePlace(size_t index) {
    // Relative to the segment's own object: index 0 lies on its origin, index 3 three cells ahead.
    return Axis::Forward * (static_cast<float>(index) * GameConstants::CellSpacing);
}

}  // namespace

void TSSegmentInstance::SetSegmentLocation(SegmentSpawnLoc location) {
    // The inspector calls this on each draw, so an unchanged location must stop here, or the
    // meshes would be rebuilt every time.
    if (!Change(m_Values.location, location)) return;
    IsDirty = true;
    RebuildTiles();
}

void TSSegmentInstance::SetCellTheme(enCellTheme theme) {
    m_Values.theme = theme;
    RebuildTiles();
}

SegmentEntry TSSegmentInstance::Entry() const {
    SegmentEntry entry{.values = m_Values};
    for (const auto& tile : m_Tiles) entry.tiles.push_back(tile->data->Name);
    return entry;
}

// Tiles

bool TSSegmentInstance::HasRoomForTile() const {
    if (m_Tiles.size() < TrackEntry::MostItems) return true;
    Log::Error("Not added to segment {}: it holds {} tiles, and the game skips a segment with more",
               Json::Quote(Name()), TrackEntry::MostItems);
    return false;
}

void TSSegmentInstance::AddTileToSegment(std::unique_ptr<TSTileInstance> tile, bool addToScene) {
    // A refused tile is destroyed on return, since the function owns it.
    if (!HasRoomForTile()) return;
    // Before its mesh is chosen, which depends on the segment's theme and location.
    tile->CurrentParent = this;
    // The size before the push is the index this tile is about to get.
    if (addToScene && RenderParent) tile->_AddToScene(RenderParent, TilePlace(m_Tiles.size()));
    m_Tiles.push_back(std::move(tile));
    _RefreshPositions();
    IsDirty = true;
}

void TSSegmentInstance::SwapWithNeighbour(const TSTileInstance& tile, int step) {
    // A tile that is not in the list gives an index equal to the size, which the range test below
    // rejects.
    const auto index = std::ranges::find(m_Tiles, &tile, &std::unique_ptr<TSTileInstance>::get) - m_Tiles.begin();
    const auto other = index + step;
    // With three tiles, moving index 2 down gives 3 and moving index 0 up gives -1; both leave the
    // order alone.
    if (other >= 0 && std::max(index, other) < std::ssize(m_Tiles)) {
        std::swap(m_Tiles[index], m_Tiles[other]);
        IsDirty = true;
    }
    _RefreshPositions();
}

void TSSegmentInstance::RemoveTileFromList(const TSTileInstance& tile) {
    // Compares views, not data, so another use of the same tile stays.
    RemoveTiles([target = &tile](const TSTileInstance& view) { return &view == target; });
}

void TSSegmentInstance::RemoveUsesOf(const TSTileData& tile) {
    RemoveTiles([&](const TSTileInstance& view) { return view.data.get() == &tile; });
}

void TSSegmentInstance::RemoveTiles(const std::function<bool(const TSTileInstance&)>& goes) {
    // Each view leaves the scene before the erase destroys it. A removal that matches nothing
    // leaves IsDirty as it was.
    IsDirty |= std::erase_if(m_Tiles, [&](const auto& view) {
                   if (!goes(*view)) return false;
                   view->_RemoveFromScene();
                   return true;
               }) > 0;
    _RefreshPositions();
}

bool TSSegmentInstance::Uses(const TSTileData& tile) const {
    return std::ranges::any_of(m_Tiles, [&](const auto& view) { return view->data.get() == &tile; });
}

int TSSegmentInstance::GetPolysAtTileIndex(int index) const {
    return index >= 0 && index < std::ssize(m_Tiles) ? m_Tiles[index]->_GetPolyCountIncludingChildren() : 0;
}

// Tries a window from each tile; past the end GetPolysAtTileIndex adds 0. Tiles of 100, 300 and
// 200 with a window of 2 give 400, 500 and 200, so the result is 500. An empty segment gives 0.
int TSSegmentInstance::GetMaxPolys(int numTilesToCheck) const {
    int most = 0;
    for (int first = 0; first < std::ssize(m_Tiles); ++first) {
        int sum = 0;
        for (int i = 0; i < numTilesToCheck; ++i) sum += GetPolysAtTileIndex(first + i);
        most = std::max(most, sum);
    }
    return most;
}

int TSSegmentInstance::_GetPolyCountIncludingChildren() const {
    // A window as long as the list covers every tile when it starts at the first, so this is the
    // total.
    return GetMaxPolys(static_cast<int>(m_Tiles.size()));
}

// Panels

std::string TSSegmentInstance::_GetHeirarchyName() const {
    return m_Values.isEditorDevVersion ? fmt::format("{} [DEV]", Name()) : Name();
}

void TSSegmentInstance::_UpdateGUIWidgets() {
    // The enum values serve as item indexes, so the items must be listed in enum order.
    m_LocationDropDown.SetSelectedItemIndex(static_cast<int>(SegmentLocation()));
    m_ThemeDropDown.SetSelectedItemIndex(static_cast<int>(CellTheme()));
}

void TSSegmentInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) return;
    for (const auto& tile : m_Tiles) tile->_DrawGUIInHierarchy(level);
}

bool TSSegmentInstance::_DrawInspectorWindow() {
    return DrawInspector("Segment Inspector", [this] {
        DrawNameRow(Name(), GetMaxPolys(TSSettings::NumTilesToCheckForLimits), false);
        for (int i = 0; i < std::ssize(m_Tiles); ++i) {
            TSUtility::Label(fmt::format("Poly Count ({}): {}", i, GetPolysAtTileIndex(i)), TSSettings::DetailColor);
        }
        Gui::Rule();
        DrawValues();
        Gui::Rule();
        DrawButtons();
        EditorGUIWidget::FormRow("Editor Use Only", ToggleWidth, [this] {
            IsDirty |=
                Change(m_Values.isEditorDevVersion, Gui::Toggle("", m_Values.isEditorDevVersion, "Editor Use Only"));
        });
    });
}

void TSSegmentInstance::DrawValues() {
    SetSegmentLocation(m_LocationDropDown.Choose("Type", SegmentLocation()));
    // SetCellTheme rebuilds without comparing, so the comparison is made here.
    if (const enCellTheme theme = m_ThemeDropDown.Choose("Theme", CellTheme()); theme != CellTheme())
        SetCellTheme(theme);
    SetMinSpawn(m_MinSpawnField.Draw("Min Spawn", MinSpawn()));
    SetMaxSpawn(m_MaxSpawnField.Draw("Max Spawn", MaxSpawn()));
}

float TSSegmentInstance::SpawnField::Draw(std::string_view title, float value) {
    // While the field has the focus its text is left alone, or a half-typed number such as "1."
    // would be overwritten.
    if (!m_HasFocus) m_Text = GeneralText(value);
    Gui::FieldState field;
    EditorGUIWidget::FormRow(title, EditorGUIWidget::NumberWidth, [&] { field = Gui::TextField(title, m_Text); });
    m_HasFocus = field.hasFocus;
    const auto typed = field.changed ? Strings::ParseFloat(m_Text) : std::nullopt;
    // An empty optional compares below any number, so unchanged, unreadable or negative text keeps
    // the old value: "-5" is ignored, "0" is taken.
    return typed >= 0.0f ? *typed : value;
}

void TSSegmentInstance::DrawButtons() {
    const auto pressed = EditorGUIWidget::ButtonPair("Create New Tile", "Add Existing Tile");
    if (pressed == 0) Defer([this] { BaseWindow::GetWindow<CreateTileDialog>().OpenFor(this); });
    if (pressed == 1) BaseWindow::GetWindow<TileExplorerWindow>().Open();
    Gui::Rule();
    if (Gui::Button("Remove Segment From Workspace")) Defer([this] { TSMain::Instance->RemoveFromWorkspace(*this); });
}

// Scene

void TSSegmentInstance::_AddToScene(SceneObject* parent, Vec3 position) {
    if (!RenderParent) RenderParent = &SceneObject::Create(Name());
    if (parent) RenderParent->SetParent(parent);
    RenderParent->SetPosition(position);
    RebuildTiles();
}

void TSSegmentInstance::RebuildTiles() {
    if (!RenderParent) return;
    // Each tile discards its old mesh first, so repeated calls do not pile up meshes.
    for (size_t i = 0; i < m_Tiles.size(); ++i) m_Tiles[i]->_AddToScene(RenderParent, TilePlace(i));
}

void TSSegmentInstance::_SetPosition(Vec3 position) {
    if (RenderParent) RenderParent->SetPosition(position);
    _RefreshPositions();
}

void TSSegmentInstance::_RemoveFromScene() {
    for (const auto& tile : m_Tiles) tile->_RemoveFromScene();
    EditorModels::Discard(RenderParent);
}

void TSSegmentInstance::_RefreshPositions() {
    for (size_t i = 0; i < m_Tiles.size(); ++i) m_Tiles[i]->_SetPosition(TilePlace(i));
}

void TSSegmentInstance::_Refresh() {
    for (const auto& tile : m_Tiles) tile->_Refresh();
}

Vec3 TSSegmentInstance::_GetWorldPosition() const {
    return RenderParent ? RenderParent->Position() : Vec3(0);
}
