#include "editor/views/PickupSlotInstance.h"

#include "editor/models/EditorModels.h"
#include "editor/views/TSTileInstance.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

template <class Kind>
PickupSlotInstance<Kind>::PickupSlotInstance(TSTileInstance& tile, std::shared_ptr<PickupSlotData<Kind>> data)
    : ItemInstance(tile), Data(std::move(data)), TileParent(tile) {
    Data->SubscribedViews.Add(this);
    PickupSlotInstance::_UpdateGUIWidgets();
}

template <class Kind>
bool PickupSlotInstance<Kind>::_DrawInspectorWindow() {
    return DrawInspector("Powerup Inspector", [this] {
        Data->SetPowType(m_TypeDropDown.Choose("Type", Data->PowType()));
        DrawFields();
        Gui::Rule();
        DrawLocationWidget();
        if (DrawRemoveButton(fmt::format("Remove {} from Tile", Noun()))) TileParent.RemoveFromTile(*this);
    });
}

template <class Kind>
void PickupSlotInstance<Kind>::DrawSpawnChanceWidget() {
    Data->SetSpawnChance(EditorGUIWidget::FloatArea("Spawn Chance (%)", m_SpawnChanceStr, Data->SpawnChance()));
}

template <class Kind>
void PickupSlotInstance<Kind>::_UpdateGUIWidgets() {
    ItemInstance::_UpdateGUIWidgets();
    if (Strings::ParseFloat(m_SpawnChanceStr) != Data->SpawnChance())
        m_SpawnChanceStr = GeneralText(Data->SpawnChance());
}

template <class Kind>
int PickupSlotInstance<Kind>::Show(SceneObject& mesh) {
    _RemoveFromScene();
    m_Mesh = &mesh;
    _SetPosition(Data->Position());
    return Mount(mesh);
}

template <class Kind>
void PickupSlotInstance<Kind>::_SetPosition(Vec3 position) {
    if (m_Mesh) m_Mesh->SetLocalPosition(position);
}

template <class Kind>
void PickupSlotInstance<Kind>::_RemoveFromScene() {
    if (m_Mesh) Log::Info("Destroying {}Mesh", Noun());
    EditorModels::Discard(m_Mesh);
    _PolyCount = 0;
}

template <class Kind>
Vec3 PickupSlotInstance<Kind>::_GetWorldPosition() const {
    return m_Mesh ? m_Mesh->Position() : Vec3(0);
}

template <class Kind>
void PickupSlotInstance<Kind>::DuplicateItem() {
    TileParent.Duplicate(*Data);
}

template <class Kind>
void PickupSlotInstance<Kind>::OnTypeChanged(Kind type) {
    if (m_Mesh) SetMeshFromType(type);
    OnChanged();
}

template <class Kind>
void PickupSlotInstance<Kind>::OnChanged() {
    _SetPosition(Data->Position());
    _UpdateGUIWidgets();
    TileParent._SetDirty();
}

template class PickupSlotInstance<PowerUpType>;
template class PickupSlotInstance<PortalType>;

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
    _PolyCount = Show(EditorModels::MakePickup(GetPowerupTemplateStringFromType(type)));
    Log::Info("Parenting PowerupMesh to {}", TileParent.data->Name);
}

void TSPowerupInstance::DrawFields() {
    DrawSpawnChanceWidget();
    Data->SetUseGlobalChance(Gui::Toggle("Use Global Spawn Chance", Data->UseGlobalChance()));
}

void TSPortalInstance::SetMeshFromType(PortalType type) {
    // Portal types are in the order of the worlds that they lead to.
    Show(EditorModels::MakePortal(static_cast<enCellTheme>(type)));
}
