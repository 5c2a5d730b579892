/*
 * Declares a coin's view, which reads and writes its position through the record and follows it as
 * an observer from construction to destruction.
 */
#pragma once

#include <memory>

#include "editor/records/TSCoinData.h"
#include "editor/views/ItemInstance.h"

class TSTileInstance;

/// The view of a single coin.
class TSCoinInstance final : public ItemInstance, private TSCoinData::Observer {
public:
    // Shared ownership keeps the record alive until the destructor has unsubscribed from it.
    const std::shared_ptr<TSCoinData> Data;
    TSTileInstance& TileParent;

    TSCoinInstance(TSTileInstance& tile, std::shared_ptr<TSCoinData> data);
    ~TSCoinInstance() override { Data->SubscribedEditorCoins.Remove(this); }

    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override { return NameWithPosition("Coin"); }
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void _SetPosition(Vec3 position) override;
    void _RemoveFromScene() override;
    Vec3 _GetWorldPosition() const override;
    // Read from the record and not the mesh, so it holds before the coin is in the scene.
    Vec3 ItemPosition() const override { return Data->Position(); }

private:
    void MoveItem(Vec3 position) override { Data->SetPosition(position); }
    void DuplicateItem() override;
    void OnCoinDataPositionChanged(Vec3 position) override;

    Handle<SceneObject> CoinMesh;
};
