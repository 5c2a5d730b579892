#include "editor/views/CoinRunInstance.h"

#include "editor/models/EditorModels.h"
#include "platform/scene/SceneObject.h"

namespace {

/// A run counts as this many coins towards the triangle limits, whatever its length.
constexpr int CountedCoins = 4;

}  // namespace

CoinRunInstance::CoinRunInstance(TSBaseInstance& parent, std::shared_ptr<CoinRunData> run)
    : ItemInstance(parent), m_Run(std::move(run)) {
    m_Run->SubscribedEditorCoinSets.Add(this);
}

bool CoinRunInstance::_DrawInspectorWindow() {
    return DrawInspector("Coin Set Inspector", [this] {
        DrawLocationWidget();
        Gui::Rule();
        DrawFields();
        if (DrawRemoveButton("Remove Coin")) Owner()->RemoveChild(*this);
    });
}

void CoinRunInstance::_AddToScene(SceneObject*, Vec3) {
    _RemoveFromScene();
    m_IsInScene = true;
    CoinMeshes.resize(m_Run->CoinPositions().size());
    for (Handle<SceneObject>& mesh : CoinMeshes) {
        mesh = &EditorModels::MakePickup("Powerups/mesh_pickup_coin");
        _PolyCount = CountedCoins * Mount(*mesh);
    }
    _SetPosition(ItemPosition());
}

void CoinRunInstance::_SetPosition(Vec3) {
    const std::vector<Vec3>& coins = m_Run->CoinPositions();
    for (size_t i = 0; i < std::min(CoinMeshes.size(), coins.size()); ++i) CoinMeshes[i]->SetLocalPosition(coins[i]);
}

void CoinRunInstance::_RemoveFromScene() {
    std::ranges::for_each(CoinMeshes, EditorModels::Discard);
    CoinMeshes.clear();
    m_IsInScene = false;
    _PolyCount = 0;
}

Vec3 CoinRunInstance::_GetWorldPosition() const {
    if (CoinMeshes.empty()) return ParentPosition();
    Vec3 sum(0);
    for (const Handle<SceneObject>& mesh : CoinMeshes) sum += mesh->Position();
    return sum / static_cast<float>(CoinMeshes.size());
}

void CoinRunInstance::OnCoinCountChanged() {
    if (m_IsInScene) _AddToScene(nullptr, ItemPosition());
}

void CoinRunInstance::OnCoinsChanged() {
    _SetPosition(ItemPosition());
    _UpdateGUIWidgets();
    Owner()->_SetDirty();
}

TSCoinSetInstance::TSCoinSetInstance(TSBaseInstance& parent, std::shared_ptr<TSCoinSetData> data)
    : CoinRunInstance(parent, data), Data(data) {
    _UpdateGUIWidgets();
}

void TSCoinSetInstance::_UpdateGUIWidgets() {
    CoinRunInstance::_UpdateGUIWidgets();
    m_XOffsetArea.SetValue(Data->XOffset());
    m_YOffsetArea.SetValue(Data->YOffset());
    m_ZOffsetArea.SetValue(Data->ZOffset());
    m_CoinNumOffset.SetValue(static_cast<float>(Data->CoinNumOffset()));
}

void TSCoinSetInstance::DrawFields() {
    Data->SetCurved(Gui::Toggle("Curved", Data->Curved()));
    Data->SetXOffset(m_XOffsetArea.OnDraw());
    Data->SetYOffset(m_YOffsetArea.OnDraw());
    Data->SetZOffset(m_ZOffsetArea.OnDraw());
    // Only when edited: the setter would reset a stored offset that leaves no coin.
    const int offset = TruncateToInt(m_CoinNumOffset.OnDraw());
    if (offset == Data->CoinNumOffset()) return;
    Data->SetCoinNumOffset(offset);
    _UpdateGUIWidgets();
}

TSCoinCurveInstance::TSCoinCurveInstance(TSBaseInstance& parent, std::shared_ptr<TSCoinCurveData> data)
    : CoinRunInstance(parent, data), Data(data) {
    _UpdateGUIWidgets();
}

void TSCoinCurveInstance::_UpdateGUIWidgets() {
    CoinRunInstance::_UpdateGUIWidgets();
    m_CurrentSpeed.SetValue(Data->CurrentSpeed());
    m_MinCoin.SetValue(static_cast<float>(Data->MinCoins()));
    m_MaxCoin.SetValue(static_cast<float>(Data->MaxCoins()));
}

void TSCoinCurveInstance::DrawFields() {
    Data->SetCurrentSpeed(m_CurrentSpeed.OnDraw());
    Data->SetMinCoins(TruncateToInt(m_MinCoin.OnDraw()));
    Data->SetMaxCoins(TruncateToInt(m_MaxCoin.OnDraw()));
    Data->SetJumpType(m_JumpTypeDropdown.Choose("Type Of Jump", Data->JumpType(), GUIPopup::Narrow));
    Data->SetFromCenter(Gui::Toggle("From Center", Data->FromCenter()));
}
