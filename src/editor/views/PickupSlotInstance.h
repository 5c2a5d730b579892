#pragma once

#include <memory>
#include <utility>

#include "editor/gui/GUIPopup.h"
#include "editor/records/PickupSlotData.h"
#include "editor/views/ItemInstance.h"

class TSTileInstance;

/// What the views of power-ups and portals share: one mesh, chosen by the record's type.
template <class Record>
class PickupSlotInstance : public ItemInstance, private Record::Observer {
public:
    using Kind = decltype(std::declval<Record>().PowType());

    const std::shared_ptr<Record> Data;
    TSTileInstance& TileParent;

    PickupSlotInstance(TSTileInstance& tile, std::shared_ptr<Record> data);
    ~PickupSlotInstance() override { Data->ViewList().Remove(this); }

    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override { return fmt::format("{}: {}", Noun(), EnumName(Data->PowType())); }
    void _UpdateGUIWidgets() override;
    void _AddToScene(SceneObject*, Vec3) override { SetMeshFromType(Data->PowType()); }
    void _SetPosition(Vec3 position) override;
    void _RemoveFromScene() override;
    Vec3 _GetWorldPosition() const override;
    Vec3 ItemPosition() const override { return Data->Position(); }

    /// The chance row: a percentage, taken once it reads as a number.
    void DrawSpawnChanceWidget();

protected:
    /// "Powerup" or "Portal"
    virtual std::string_view Noun() const = 0;
    virtual void SetMeshFromType(Kind type) = 0;
    /// The inspector's rows between the type and the position, each followed by a rule.
    virtual void DrawFields() {}

    /// Takes the place of the present mesh; returns its triangle count.
    int Show(SceneObject& mesh);

private:
    void MoveItem(Vec3 position) override { Data->SetPosition(position); }
    void DuplicateItem() override;
    void OnTypeChanged(Kind type) override;
    void OnSpawnChanceChanged(float) override { OnChanged(); }
    void OnPositionChanged(Vec3) override { OnChanged(); }
    void OnUseGlobalSpawnChanged(bool) override { OnChanged(); }
    void OnChanged();

    Handle<SceneObject> m_Mesh;
    GUIPopup m_TypeDropDown;
    std::string m_SpawnChanceStr;
};

/// The view of a power-up slot.
class TSPowerupInstance final : public PickupSlotInstance<TSPowerupData> {
public:
    using PickupSlotInstance::PickupSlotInstance;

    static std::string_view GetPowerupTemplateStringFromType(PowerUpType type);
    void SetMeshFromType(PowerUpType type) override;

private:
    std::string_view Noun() const override { return "Powerup"; }
    void DrawFields() override;
};

/// The view of a portal slot. Its mesh does not count towards the triangle limits.
class TSPortalInstance final : public PickupSlotInstance<TSPortalData> {
public:
    using PickupSlotInstance::PickupSlotInstance;

private:
    std::string_view Noun() const override { return "Portal"; }
    void SetMeshFromType(PortalType type) override;
};
