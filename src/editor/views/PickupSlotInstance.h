#pragma once

#include <memory>

#include "editor/gui/GUIPopup.h"
#include "editor/records/PickupSlotData.h"
#include "editor/views/ItemInstance.h"

class TSTileInstance;

/// What the views of power-ups and portals share: one mesh, chosen by the record's type.
template <class Kind>
class PickupSlotInstance : public ItemInstance, private PickupSlotData<Kind>::Observer {
public:
    const std::shared_ptr<PickupSlotData<Kind>> Data;

    PickupSlotInstance(TSTileInstance& tile, std::shared_ptr<PickupSlotData<Kind>> data);
    ~PickupSlotInstance() override { Data->SubscribedViews.Remove(this); }

    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override { return fmt::format("{}: {}", Noun(), EnumName(Data->PowType())); }
    void _UpdateGUIWidgets() override;
    void _AddToScene(SceneObject*, Vec3) override { SetMeshFromType(Data->PowType()); }
    void _SetPosition(Vec3 position) override;
    void _RemoveFromScene() override;
    Vec3 _GetWorldPosition() const override;
    Vec3 ItemPosition() const override { return Data->Position(); }

protected:
    /// "Powerup" or "Portal"
    virtual std::string_view Noun() const = 0;
    virtual void SetMeshFromType(Kind type) = 0;
    /// The inspector's rows between the type and the position.
    virtual void DrawFields() {}

    void DrawSpawnChanceWidget();
    /// Takes the place of the present mesh; returns its triangle count.
    int Show(SceneObject& mesh);

    TSTileInstance& TileParent;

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
class TSPowerupInstance final : public PickupSlotInstance<PowerUpType> {
public:
    using PickupSlotInstance::PickupSlotInstance;

    static std::string_view GetPowerupTemplateStringFromType(PowerUpType type);

private:
    std::string_view Noun() const override { return "Powerup"; }
    void SetMeshFromType(PowerUpType type) override;
    void DrawFields() override;
};

/// The view of a portal slot. Its mesh does not count towards the triangle limits.
class TSPortalInstance final : public PickupSlotInstance<PortalType> {
public:
    using PickupSlotInstance::PickupSlotInstance;

private:
    std::string_view Noun() const override { return "Portal"; }
    void SetMeshFromType(PortalType type) override;
};
