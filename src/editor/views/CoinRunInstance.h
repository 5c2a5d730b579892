#pragma once

#include <memory>
#include <vector>

#include "editor/gui/GUIPopup.h"
#include "editor/records/TSCoinCurveData.h"
#include "editor/records/TSCoinSetData.h"
#include "editor/views/ItemInstance.h"

/// What the views of coin sets and arcs share: a mesh for each of the record's coins.
class CoinRunInstance : public ItemInstance, private CoinRunData::Observer {
public:
    ~CoinRunInstance() override { m_Run->SubscribedEditorCoinSets.Remove(this); }

    bool _DrawInspectorWindow() override;
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void _SetPosition(Vec3 position) override;
    void _RemoveFromScene() override;
    Vec3 _GetWorldPosition() const override;
    Vec3 ItemPosition() const override { return m_Run->Position(); }

protected:
    CoinRunInstance(TSBaseInstance& parent, std::shared_ptr<CoinRunData> run);

    /// The inspector's rows below the position.
    virtual void DrawFields() = 0;

private:
    void MoveItem(Vec3 position) override { m_Run->SetPosition(position); }
    void OnCoinCountChanged() override;
    void OnCoinsChanged() override;

    std::shared_ptr<CoinRunData> m_Run;
    std::vector<Handle<SceneObject>> CoinMeshes;
    bool m_IsInScene = false;
};

/// The view of a coin set, under a tile or an obstacle.
class TSCoinSetInstance final : public CoinRunInstance {
public:
    const std::shared_ptr<TSCoinSetData> Data;

    TSCoinSetInstance(TSBaseInstance& parent, std::shared_ptr<TSCoinSetData> data);

    std::string _GetHeirarchyName() const override { return NameWithPosition("Coin Set"); }
    void _UpdateGUIWidgets() override;

private:
    void DrawFields() override;
    void DuplicateItem() override { Owner()->Duplicate(*Data); }

    TSGUIFloatWidget m_XOffsetArea{"X Offset"}, m_YOffsetArea{"Y Offset"}, m_ZOffsetArea{"Z Offset"};
    TSGUIFloatWidget m_CoinNumOffset{"Coin Num Offset"};
};

/// The view of an arc of coins.
class TSCoinCurveInstance final : public CoinRunInstance {
public:
    const std::shared_ptr<TSCoinCurveData> Data;

    TSCoinCurveInstance(TSBaseInstance& parent, std::shared_ptr<TSCoinCurveData> data);

    std::string _GetHeirarchyName() const override { return NameWithPosition("Coin Curve"); }
    void _UpdateGUIWidgets() override;

private:
    void DrawFields() override;
    void DuplicateItem() override { Owner()->Duplicate(*Data); }

    TSGUIFloatWidget m_CurrentSpeed{"Current Speed"}, m_MinCoin{"Min Coins"}, m_MaxCoin{"Max Coins"};
    GUIPopup m_JumpTypeDropdown;
};
