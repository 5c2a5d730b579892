#pragma once

#include <memory>
#include <vector>

#include "editor/gui/GUIPopup.h"
#include "editor/records/TSCoinCurveData.h"
#include "editor/records/TSCoinSetData.h"
#include "editor/views/ItemInstance.h"

/// What the views of coin sets and arcs share: a mesh for each of the record's coins.
template <class Record>
class CoinRunInstance : public ItemInstance, private Record::Observer {
public:
    const std::shared_ptr<Record> Data;
    /// The tile or obstacle view that holds this one.
    TSBaseInstance& Parent;

    ~CoinRunInstance() override { Data->SubscribedEditorCoinSets.Remove(this); }

    bool _DrawInspectorWindow() override;
    /// One mesh for each coin, under the parent's mesh; the arguments are not needed.
    void _AddToScene(SceneObject* parentObject, Vec3 position) override;
    /// Puts the meshes on the record's coins.
    void _SetPosition(Vec3 position) override;
    void _RemoveFromScene() override;
    Vec3 _GetWorldPosition() const override;
    Vec3 ItemPosition() const override { return Data->Position(); }
    bool HasCoinMeshes() const override { return m_IsInScene; }

protected:
    CoinRunInstance(TSBaseInstance& parent, std::shared_ptr<Record> data);

    /// The inspector's rows below the position.
    virtual void DrawFields() = 0;
    /// What the view does at every change of its record, whichever value it was.
    void FollowRecord();

private:
    void MoveItem(Vec3 position) override { Data->SetPosition(position); }
    void DuplicateItem() override { Parent.Duplicate(*Data); }

    std::vector<Handle<SceneObject>> CoinMeshes;
    bool m_IsInScene = false;
};

/// The view of a coin set, under a tile or an obstacle.
class TSCoinSetInstance final : public CoinRunInstance<TSCoinSetData> {
public:
    TSCoinSetInstance(TSBaseInstance& parent, std::shared_ptr<TSCoinSetData> data);

    std::string _GetHeirarchyName() const override { return NameWithPosition("Coin Set"); }
    void _UpdateGUIWidgets() override;

private:
    void DrawFields() override;

    void OnCoinSetDataPositionChanged(Vec3) override { FollowRecord(); }
    void OnCoinSetDataCurveChanged(bool) override { FollowRecord(); }
    void OnCoinSetDataLaneOffsetChanged(float) override { FollowRecord(); }
    void OnCoinSetDataYOffsetChanged(float) override { FollowRecord(); }
    void OnCoinSetDataZOffsetChanged(float) override { FollowRecord(); }
    void OnCoinSetDataCoinNumOffsetChanged(int) override { FollowRecord(); }

    TSGUIFloatWidget m_XOffsetArea{"X Offset"}, m_YOffsetArea{"Y Offset"}, m_ZOffsetArea{"Z Offset"};
    TSGUIFloatWidget m_CoinNumOffset{"Coin Num Offset"};
};

/// The view of an arc of coins.
class TSCoinCurveInstance final : public CoinRunInstance<TSCoinCurveData> {
public:
    TSCoinCurveInstance(TSBaseInstance& parent, std::shared_ptr<TSCoinCurveData> data);

    std::string _GetHeirarchyName() const override { return NameWithPosition("Coin Curve"); }
    void _UpdateGUIWidgets() override;

private:
    void DrawFields() override;

    void OnCoinSetDataPositionChanged(Vec3) override { FollowRecord(); }
    void OnJumpTypeChanged(TSCoinCurveData::Jump) override { FollowRecord(); }
    void OnFromCenterChanged(bool) override { FollowRecord(); }

    TSGUIFloatWidget m_CurrentSpeed{"Current Speed"}, m_MinCoin{"Min Coins"}, m_MaxCoin{"Max Coins"};
    GUIPopup m_JumpTypeDropdown;
};
