/*
 * Shows one coin of a tile. Fields and keys change the record, whose callback moves the mesh and
 * reloads the fields, so an edit does not move the mesh directly.
 */
#include "editor/views/TSCoinInstance.h"

#include "editor/gui/TSUtility.h"
#include "editor/models/EditorModels.h"
#include "editor/views/TSTileInstance.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

TSCoinInstance::TSCoinInstance(TSTileInstance& tile, std::shared_ptr<TSCoinData> data)
    : ItemInstance(tile), Data(std::move(data)), TileParent(tile) {
    Data->SubscribedEditorCoins.Add(this);
    _UpdateGUIWidgets();
}

bool TSCoinInstance::_DrawInspectorWindow() {
    return DrawInspector("Coin Inspector", [this] {
        TSUtility::Label("Position:");
        DrawLocationWidget();
        if (DrawRemoveButton("Remove Coin from Tile")) TileParent.RemoveFromTile(*this);
    });
}

void TSCoinInstance::_AddToScene(SceneObject*, Vec3 position) {
    Log::Info("TSCoinInstance._AddToScene");
    // Discards the old mesh before CoinMesh is pointed at the new one, so adding twice leaves one
    // coin in the scene.
    _RemoveFromScene();
    CoinMesh = &EditorModels::MakePickup("Editor/mesh_pickup_coin");
    _PolyCount = Mount(*CoinMesh);
    _SetPosition(position);
}

void TSCoinInstance::_SetPosition(Vec3 position) {
    if (CoinMesh) CoinMesh->SetLocalPosition(position);
}

void TSCoinInstance::_RemoveFromScene() {
    EditorModels::Discard(CoinMesh);
    _PolyCount = 0;
}

Vec3 TSCoinInstance::_GetWorldPosition() const {
    // Without a mesh the tile's position serves, or the origin if the tile has none either.
    return CoinMesh ? CoinMesh->Position() : ParentPosition();
}

void TSCoinInstance::DuplicateItem() {
    TileParent.Duplicate(*Data);
}

void TSCoinInstance::OnCoinDataPositionChanged(Vec3 position) {
    _SetPosition(position);
    _UpdateGUIWidgets();
}
