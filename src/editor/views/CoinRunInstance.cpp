/*
 * Shows a run of coins as one mesh per coin and lets the inspector edit its record. Edits flow one
 * way: a field calls a setter on the record, the record tells its observers, and FollowRecord
 * moves the meshes, refreshes the widgets and marks the parent dirty. The view itself stores no
 * positions, so changes made elsewhere to the record show in the same way.
 */
#include "editor/views/CoinRunInstance.h"

#include "editor/gui/TSUtility.h"
#include "editor/main/TSMain.h"
#include "editor/models/EditorModels.h"
#include "platform/scene/SceneObject.h"

namespace {

/// A run counts as this many coins towards the triangle limits, whatever its length.
constexpr int CountedCoins = 4;

}  // namespace

template <class Record>
CoinRunInstance<Record>::CoinRunInstance(TSBaseInstance& parent, std::shared_ptr<Record> data)
    : ItemInstance(parent), Data(std::move(data)), Parent(parent) {
    // Uses the member, since the parameter has been moved from. The destructor must undo this,
    // because the shared record can outlive the view.
    Data->SubscribedEditorCoinSets.Add(this);
}

template <class Record>
bool CoinRunInstance<Record>::_DrawInspectorWindow() {
    return DrawInspector("Coin Set Inspector", [this] {
        TSUtility::Label("Position:");
        DrawLocationWidget();
        Gui::Rule();
        DrawFields();
        if (DrawRemoveButton("Remove Coin")) Parent.RemoveChild(*this);
    });
}

template <class Record>
void CoinRunInstance<Record>::_AddToScene(SceneObject*, Vec3) {
    // Clears earlier meshes, so that a repeated call does not double them. It also resets
    // m_IsInScene, which is why the flag is set afterwards.
    _RemoveFromScene();
    m_IsInScene = true;
    CoinMeshes.resize(Data->CoinPositions().size());
    for (Handle<SceneObject>& mesh : CoinMeshes) {
        mesh = &EditorModels::MakePickup("Powerups/mesh_pickup_coin");
        // Assigned, not summed: if Mount returns 100, the count is 400 for two coins and for
        // twelve alike. A run without coins keeps 0.
        _PolyCount = CountedCoins * Mount(*mesh);
    }
    _SetPosition(ItemPosition());
}

template <class Record>
void CoinRunInstance<Record>::_SetPosition(Vec3) {
    const std::vector<Vec3>& coins = Data->CoinPositions();
    // The record's number of coins can change after the meshes were made, so the shorter length
    // bounds the loop: with 4 meshes and 6 coins, the first 4 are placed.
    for (size_t i = 0; i < std::min(CoinMeshes.size(), coins.size()); ++i) CoinMeshes[i]->SetLocalPosition(coins[i]);
}

template <class Record>
void CoinRunInstance<Record>::_RemoveFromScene() {
    // With no meshes this does nothing, so it may be called for a view that is not in the scene.
    std::ranges::for_each(CoinMeshes, EditorModels::Discard);
    CoinMeshes.clear();
    m_IsInScene = false;
    _PolyCount = 0;
}

template <class Record>
Vec3 CoinRunInstance<Record>::_GetWorldPosition() const {
    // Avoids dividing by zero when there are no meshes. Otherwise the result is their mean: coins
    // at z 0, 2 and 4 give z 2.
    if (CoinMeshes.empty()) return ParentPosition();
    Vec3 sum(0);
    for (const Handle<SceneObject>& mesh : CoinMeshes) sum += mesh->Position();
    return sum / static_cast<float>(CoinMeshes.size());
}

template <class Record>
void CoinRunInstance<Record>::FollowRecord() {
    _SetPosition(ItemPosition());
    // Reads the values back from the record, so the widgets show what it holds rather than what
    // was typed.
    _UpdateGUIWidgets();
    Parent._SetDirty();
}

// The template's members are defined in this file, so each record type needs a line here for other
// files to link against them.
template class CoinRunInstance<TSCoinSetData>;
template class CoinRunInstance<TSCoinCurveData>;

TSCoinSetInstance::TSCoinSetInstance(TSBaseInstance& parent, std::shared_ptr<TSCoinSetData> data)
    : CoinRunInstance(parent, std::move(data)) {
    // Called here and not in the base constructor, where the virtual call would not reach this
    // class and its widgets would not exist yet.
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
    Gui::Rule();
    Data->SetXOffset(m_XOffsetArea.OnDraw());
    Data->SetYOffset(m_YOffsetArea.OnDraw());
    Data->SetZOffset(m_ZOffsetArea.OnDraw());
    // Only when edited: the setter would reset a stored offset that leaves no coin.
    const int offset = TruncateToInt(m_CoinNumOffset.OnDraw());
    // With 2 stored, a drawn 2.7 truncates to 2 and counts as no edit.
    if (offset == Data->CoinNumOffset()) return;
    const int before = Data->CoinNumOffset();
    Data->SetCoinNumOffset(offset);
    // The limit is checked on the records as they stand, so the offset is applied first and put
    // back if a tile then holds too much.
    if (!TSMain::Instance->AreTilesWithinTheGame()) Data->SetCoinNumOffset(before);
    // Shows the number finally held, also after it was put back.
    _UpdateGUIWidgets();
}

TSCoinCurveInstance::TSCoinCurveInstance(TSBaseInstance& parent, std::shared_ptr<TSCoinCurveData> data)
    : CoinRunInstance(parent, std::move(data)) {
    _UpdateGUIWidgets();
}

void TSCoinCurveInstance::_UpdateGUIWidgets() {
    CoinRunInstance::_UpdateGUIWidgets();
    m_CurrentSpeed.SetValue(Data->CurrentSpeed());
    m_MinCoin.SetValue(static_cast<float>(Data->MinCoins()));
    m_MaxCoin.SetValue(static_cast<float>(Data->MaxCoins()));
    // The enumerator's value serves as the index, so the dropdown's items must keep the order of
    // Jump.
    m_JumpTypeDropdown.SetSelectedItemIndex(static_cast<int>(Data->JumpType()));
}

void TSCoinCurveInstance::DrawFields() {
    Data->SetCurrentSpeed(m_CurrentSpeed.OnDraw());
    // Coin numbers are whole: 3.9 in the widget is stored as 3.
    Data->SetMinCoins(TruncateToInt(m_MinCoin.OnDraw()));
    Data->SetMaxCoins(TruncateToInt(m_MaxCoin.OnDraw()));
    Gui::Rule();
    Data->SetJumpType(m_JumpTypeDropdown.Choose("Type Of Jump", Data->JumpType(), GUIPopup::Narrow));
    Gui::Rule();
    Data->SetFromCenter(Gui::Toggle("From Center", Data->FromCenter()));
}
