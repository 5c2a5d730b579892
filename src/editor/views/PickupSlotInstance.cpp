/*
 * Shows a power-up or portal slot as one mesh on its tile and as fields in the inspector. Fields
 * and keys write to the record, and the record's callbacks then move or rebuild the mesh, reload
 * the fields and mark the tile dirty. The derived classes pick the mesh in SetMeshFromType and
 * hand it to Show, which swaps it for the old one.
 */
#include "editor/views/PickupSlotInstance.h"

#include "editor/models/EditorModels.h"
#include "editor/views/TSTileInstance.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

template <class Record>
PickupSlotInstance<Record>::PickupSlotInstance(TSTileInstance& tile, std::shared_ptr<Record> data)
    : ItemInstance(tile), Data(std::move(data)), TileParent(tile) {
    Data->ViewList().Add(this);
    // ItemPosition, which this reaches, is already overridden at this level; Noun and
    // SetMeshFromType are still pure during this constructor and must not be called from it.
    PickupSlotInstance::_UpdateGUIWidgets();
}

template <class Record>
bool PickupSlotInstance<Record>::_DrawInspectorWindow() {
    return DrawInspector("Powerup Inspector", [this] {
        Data->SetPowType(m_TypeDropDown.Choose("Type", Data->PowType()));
        Gui::Rule();
        DrawFields();
        DrawLocationWidget();
        if (DrawRemoveButton(fmt::format("Remove {} from Tile", Noun()))) TileParent.RemoveFromTile(*this);
    });
}

template <class Record>
void PickupSlotInstance<Record>::DrawSpawnChanceWidget() {
    Data->SetSpawnChance(EditorGUIWidget::FloatArea("Spawn Chance (%)", m_SpawnChanceStr, Data->SpawnChance()));
}

template <class Record>
void PickupSlotInstance<Record>::_UpdateGUIWidgets() {
    m_TypeDropDown.SetSelectedItemIndex(static_cast<int>(Data->PowType()));
    ItemInstance::_UpdateGUIWidgets();
    // Rewrites the text when it reads as another number, so a typed "5.0" stays as it is while the
    // record holds 5.
    if (Strings::ParseFloat(m_SpawnChanceStr) != Data->SpawnChance())
        m_SpawnChanceStr = GeneralText(Data->SpawnChance());
}

template <class Record>
int PickupSlotInstance<Record>::Show(SceneObject& mesh) {
    // Must come before m_Mesh is reassigned, or the handle to the old mesh would be lost and that
    // mesh left in the scene.
    _RemoveFromScene();
    m_Mesh = &mesh;
    _SetPosition(Data->Position());
    return Mount(mesh);
}

template <class Record>
void PickupSlotInstance<Record>::_SetPosition(Vec3 position) {
    if (m_Mesh) m_Mesh->SetLocalPosition(position);
}

template <class Record>
void PickupSlotInstance<Record>::_RemoveFromScene() {
    if (m_Mesh) Log::Info("Destroying {}Mesh", Noun());
    EditorModels::Discard(m_Mesh);
    _PolyCount = 0;
}

template <class Record>
Vec3 PickupSlotInstance<Record>::_GetWorldPosition() const {
    return m_Mesh ? m_Mesh->Position() : Vec3(0);
}

template <class Record>
void PickupSlotInstance<Record>::DuplicateItem() {
    TileParent.Duplicate(*Data);
}

template <class Record>
void PickupSlotInstance<Record>::OnTypeChanged(Kind type) {
    if (m_Mesh) SetMeshFromType(type);
    OnChanged();
}

template <class Record>
void PickupSlotInstance<Record>::OnChanged() {
    _SetPosition(Data->Position());
    _UpdateGUIWidgets();
    TileParent._SetDirty();
}

// The member definitions are in this source file, so each record type needs an instantiation here
// for other files to link.
template class PickupSlotInstance<TSPowerupData>;
template class PickupSlotInstance<TSPortalData>;

std::string_view TSPowerupInstance::GetPowerupTemplateStringFromType(PowerUpType type) {
    switch (type) {
        case PowerUpType::CoinMultiplier: return "Editor/Powerups/mesh_pickup_multiplier";
        case PowerUpType::Magnet: return "Editor/Powerups/mesh_pickup_magnet";
        case PowerUpType::DailyTaskLetter: return "Editor/Powerups/mesh_pickup_invincible";
        default: return "Editor/Powerups/mesh_pickup_slowtime";
    }
}

void TSPowerupInstance::SetMeshFromType(PowerUpType type) {
    Log::Info("SetMeshFromType [{}]", EnumName(type));
    // Show resets _PolyCount to 0 through _RemoveFromScene, so the new count is stored after it
    // returns.
    _PolyCount = Show(EditorModels::MakePickup(GetPowerupTemplateStringFromType(type)));
    Log::Info("Parenting PowerupMesh to {}", TileParent.data->Name);
}

void TSPowerupInstance::DrawFields() {
    DrawSpawnChanceWidget();
    Gui::Rule();
    Data->SetUseGlobalChance(Gui::Toggle("Use Global Spawn Chance", Data->UseGlobalChance()));
    Gui::Rule();
}

// Drops the count that Show returns, which leaves _PolyCount at the 0 set by _RemoveFromScene.
void TSPortalInstance::SetMeshFromType(PortalType type) {
    // Portal types are in the order of the worlds that they lead to.
    Show(EditorModels::MakePortal(static_cast<enCellTheme>(type)));
}
