/*
 * Edits an obstacle's record and shows it as a mesh at the start of its path, with the coin sets
 * mounted on it. Fields and keys write to the record; its callbacks then place or rebuild the
 * mesh, reload the fields and mark the tile dirty. While the view is selected, _Update also keeps
 * a second mesh at the end of the path, and Shift points the move and turn keys at that end.
 */
#include "editor/views/TSObstacleInstance.h"

#include "editor/gui/TSUtility.h"
#include "editor/models/EditorModels.h"
#include "editor/models/ResourcePaths.h"
#include "editor/settings/TSSettings.h"
#include "editor/views/TSTileInstance.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float QuarterTurn = 90;

// Numbers the corners by bits: 1 takes x from max, 2 takes y and 4 takes z. Each edge joins two
// corners that differ in one bit and is added from the corner where that bit is clear. Corner 0
// gives 0-1, 0-2 and 0-4, corner 3 gives 3-7 and corner 7 none, 12 edges in all.
void AddBoxEdges(std::vector<Line>& lines, Vec3 min, Vec3 max) {
    const auto corner = [&](int bits) { return glm::mix(min, max, glm::bvec3(bits & 1, bits & 2, bits & 4)); };
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            if (!(from & axis)) lines.push_back({corner(from), corner(from | axis), TSSettings::BoundsColor});
        }
    }
}

}  // namespace

TSObstacleInstance::TSObstacleInstance(TSTileInstance& tile, std::shared_ptr<TSObstacleData> data)
    : Data(std::move(data)), TileParent(tile) {
    Data->SubscribedObstacles.Add(this);
    m_StartPosition.OnPositionChanged.Connect(this, [this](Vec3 value) { Data->SetStartPosition(value); });
    m_EndPosition.OnPositionChanged.Connect(this, [this](Vec3 value) { Data->SetEndPosition(value); });
    m_StartRotation.OnPositionChanged.Connect(this, [this](Vec3 value) { Data->SetStartRotation(value); });
    m_EndRotation.OnPositionChanged.Connect(this, [this](Vec3 value) { Data->SetEndRotation(value); });
    // Covers the sets already in the record; later ones arrive through OnCoinSetCreated.
    for (const auto& coin : Data->CoinSetData) AddChildView(EditorCoinSets, *this, coin);
    _UpdateGUIWidgets();
}

// Panels

void TSObstacleInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) return;
    for (const auto& coins : EditorCoinSets) coins->_DrawGUIInHierarchy(level);
}

bool TSObstacleInstance::_DrawInspectorWindow() {
    return DrawInspector("Obstacle Inspector", [this] {
        DrawChoices();
        Gui::Rule();
        DrawNumbers();
        Gui::Rule();
        DrawPath();
        if (DrawRemoveButton("Remove Obstacle from Tile")) TileParent.RemoveFromTile(*this);
        // Creating the set at once would add to EditorCoinSets through OnCoinSetCreated in the
        // middle of a draw.
        if (Gui::Button("Add Coin Set")) Defer([this] { Data->CreateNewCoinSet(); });
    });
}

void TSObstacleInstance::DrawChoices() {
    Data->SetObsType(m_TypeDropDown.Choose("Type", Data->ObsType()));
    Data->SetHitSound(m_HitSoundDropDown.Choose("Hit Sound", Data->HitSound(), GUIPopup::Narrow));
    Data->SetIdleSound(m_IdleSoundDropDown.Choose("Idle Sound", Data->IdleSound(), GUIPopup::Narrow));
    Data->SetAnimationOverride(
        m_AnimationDropDown.Choose("Animation Override", Data->AnimationOverride(), GUIPopup::Narrow));
}

// Each draw writes back what the fields return, so they must hold the record's values before the
// first draw; the constructor and OnChanged see to that through _UpdateGUIWidgets.
void TSObstacleInstance::DrawNumbers() {
    Data->SetActivationDistance(m_ActivationDistance.OnDraw());
    Data->SetRotationActivationDistance(m_RotationActivationDistance.OnDraw());
    Data->SetSpeed(m_Speed.OnDraw());
    Data->SetRotationSpeed(m_RotationSpeed.OnDraw());
}

void TSObstacleInstance::DrawPath() {
    TSUtility::Label("Start/End Position:");
    m_StartPosition.OnDraw();
    m_EndPosition.OnDraw();
    Gui::Space(2 * Gui::Gap);
    TSUtility::Label("Start/End Rotation:");
    m_StartRotation.OnDraw();
    m_EndRotation.OnDraw();
}

std::string TSObstacleInstance::_GetHeirarchyName() const {
    return fmt::format("Obstacle: {}", EnumName(Data->ObsType()));
}

void TSObstacleInstance::_UpdateGUIWidgets() {
    m_StartPosition.SetPosition(Data->StartPosition());
    m_EndPosition.SetPosition(Data->EndPosition());
    m_StartRotation.SetPosition(Data->StartRotation());
    m_EndRotation.SetPosition(Data->EndRotation());
    m_ActivationDistance.SetValue(Data->ActivationDistance());
    m_RotationActivationDistance.SetValue(Data->RotationActivationDistance());
    m_Speed.SetValue(Data->Speed());
    m_RotationSpeed.SetValue(Data->RotationSpeed());
    // The enum's value serves as the index, so the choices must be listed in enum order from 0.
    m_TypeDropDown.SetSelectedItemIndex(static_cast<int>(Data->ObsType()));
    m_HitSoundDropDown.SetSelectedItemIndex(static_cast<int>(Data->HitSound()));
    m_IdleSoundDropDown.SetSelectedItemIndex(static_cast<int>(Data->IdleSound()));
    m_AnimationDropDown.SetSelectedItemIndex(static_cast<int>(Data->AnimationOverride()));
}

// While selected

void TSObstacleInstance::_OnLostFocusInHeirarchy() {
    EditorModels::Discard(ObstacleEndMesh);
}

void TSObstacleInstance::_Update(float dt) {
    // Called afresh at each use, because the moves below change the record between uses.
    const auto edited = [this] { return TSUtility::ShiftHeld() ? Data->EndPosition() : Data->StartPosition(); };
    MoveTo(edited() + TSUtility::KeyboardMove(dt));
    TurnBy(Axis::Up * (TSUtility::KeyAxis(Key::Q, Key::E) * TSSettings::ObjectMoveSpeedRot * dt));
    if (Input::WentDown(Key::Comma)) Data->SetStartRotation(Data->StartRotation() + Axis::Up * QuarterTurn);
    if (Input::WentDown(Key::Period)) Data->SetStartRotation(Data->StartRotation() - Axis::Up * QuarterTurn);
    if (TSUtility::DuplicatePressed()) TileParent.Duplicate(*Data);
    if (const auto lane = TSUtility::LaneChange(edited().x)) MoveTo({*lane, edited().y, edited().z});
    // Comes last so that the end mesh takes this frame's position and rotation.
    UpdateEndMesh();
}

// The end is set first, while Moves still compares the old positions. With both at x 0 and a move
// to x 1, the end goes to 1 and then the start does, so they stay together; in the other order the
// end would stay at 0. With Shift the end alone moves, which opens a path.
void TSObstacleInstance::MoveTo(Vec3 position) {
    if (TSUtility::ShiftHeld() || !Moves()) Data->SetEndPosition(position);
    if (!TSUtility::ShiftHeld()) Data->SetStartPosition(position);
}

void TSObstacleInstance::TurnBy(Vec3 degrees) {
    // Same order as in MoveTo: the rotations are compared before the start turns, so equal ones
    // turn together.
    if (TSUtility::ShiftHeld() || IsSame(Data->StartRotation(), Data->EndRotation())) {
        Data->SetEndRotation(Data->EndRotation() + degrees);
    }
    if (!TSUtility::ShiftHeld()) Data->SetStartRotation(Data->StartRotation() + degrees);
}

void TSObstacleInstance::UpdateEndMesh() {
    // No end mesh without a path or while the obstacle itself is out of the scene.
    if (!Moves() || !ObstacleMesh) return EditorModels::Discard(ObstacleEndMesh);
    if (!ObstacleEndMesh) {
        ObstacleEndMesh = &MakeMesh(Data->ObsType());
        ParentObjectToTile(*ObstacleEndMesh, TileParent);
    }
    ObstacleEndMesh->SetLocalPosition(Data->EndPosition());
    ObstacleEndMesh->SetLocalEulerAngles(Data->EndRotation());
}

void TSObstacleInstance::_OnPostRender() {
    TileParent._OnPostRender();
    DrawGuides(Guides());
}

std::vector<Line> TSObstacleInstance::Guides() const {
    const Vec3 lift = Axis::Up * TSTileInstance::GuideLift;
    std::vector<Line> lines;
    if (Moves()) {
        const Vec3 origin = TileParent._GetWorldPosition() + lift;
        lines.push_back(
            {origin + Data->StartPosition(), origin + Data->EndPosition(), TSSettings::LineObstaclePositionColor});
    }
    // While Shift is held this is the end mesh's position, if there is one, so the box moves to
    // the end of the path.
    const Vec3 place = _GetWorldPosition() + lift;
    AddBoxEdges(lines, place + m_Bounds.min, place + m_Bounds.max);
    return lines;
}

// Scene

std::string TSObstacleInstance::GetMeshResourcePathFromType(VKObstacleType type) const {
    return ResourcePaths::OfObstacle(type, TileParent.Theme());
}

SceneObject& TSObstacleInstance::MakeMesh(VKObstacleType type) const {
    return EditorModels::MakeObstacle(GetMeshResourcePathFromType(type), type, TileParent.Theme());
}

void TSObstacleInstance::SetMeshFromType(VKObstacleType type) {
    _RemoveFromScene();
    ObstacleMesh = &MakeMesh(type);
    _PolyCount = MakeClickable(*ObstacleMesh);
    // Measured before the mesh is parented and placed, since Guides adds the world position to
    // these bounds.
    m_Bounds = TSUtility::CalculateColliderBounds(*ObstacleMesh);
    ParentObjectToTile(*ObstacleMesh, TileParent);
    PlaceMesh();
    // The coin sets hang on the new mesh, so they are rebuilt after it is in place.
    for (const auto& coins : EditorCoinSets) coins->_AddToScene(ObstacleMesh, coins->ItemPosition());
}

void TSObstacleInstance::ParentObjectToTile(SceneObject& mesh, const TSTileInstance& tile) {
    if (!tile.TileMesh) return Log::Info("ParentObjectToTile: tile.TileMesh null");
    mesh.SetParentKeepingLocalPose(tile.TileMesh);
}

void TSObstacleInstance::PlaceMesh() {
    if (!ObstacleMesh) return;
    ObstacleMesh->SetLocalPosition(Data->StartPosition());
    ObstacleMesh->SetLocalEulerAngles(Data->StartRotation());
    ObstacleMesh->SetLocalScale(Vec3(Data->Scale()));
}

void TSObstacleInstance::_RemoveFromScene() {
    // Coin sets go first, as their meshes are mounted on the obstacle's.
    for (const auto& coins : EditorCoinSets) coins->_RemoveFromScene();
    EditorModels::Discard(ObstacleMesh);
    EditorModels::Discard(ObstacleEndMesh);
    _PolyCount = 0;
}

Vec3 TSObstacleInstance::_GetWorldPosition() const {
    if (ObstacleEndMesh && TSUtility::ShiftHeld()) return ObstacleEndMesh->Position();
    return ObstacleMesh ? ObstacleMesh->Position() : Vec3(0);
}

// Following the record

TSBaseInstance* TSObstacleInstance::Owner() const {
    return &TileParent;
}

void TSObstacleInstance::RemoveChild(TSBaseInstance& obj) {
    if (auto* coins = dynamic_cast<TSCoinSetInstance*>(&obj)) RemoveFromTile(*coins);
}

void TSObstacleInstance::RemoveFromTile(TSCoinSetInstance& coin) {
    // Keeps the record and not the view, which may be gone when the action runs.
    Defer([this, record = coin.Data] { Data->RemoveCoinSet(record); });
}

void TSObstacleInstance::_SetDirty() {
    TileParent._SetDirty();
}

void TSObstacleInstance::OnTypeChanged(VKObstacleType type) {
    if (ObstacleMesh) SetMeshFromType(type);
    OnChanged("OnTypeChanged");
}

void TSObstacleInstance::OnCoinSetCreated(std::shared_ptr<TSCoinSetData> coin) {
    TSCoinSetInstance& view = AddChildView(EditorCoinSets, *this, coin);
    if (ObstacleMesh) view._AddToScene(ObstacleMesh, view.ItemPosition());
    _SetDirty();
}

void TSObstacleInstance::OnCoinSetRemoved(std::shared_ptr<TSCoinSetData> coin) {
    if (RemoveChildView(EditorCoinSets, coin)) _SetDirty();
}

void TSObstacleInstance::OnChanged(std::string_view logged) {
    // Position and rotation changes pass no name, so holding a move key does not fill the log.
    if (!logged.empty()) Log::Info("TSObstacleInstance.{}", logged);
    PlaceMesh();
    _UpdateGUIWidgets();
    _SetDirty();
}
