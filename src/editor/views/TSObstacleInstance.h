#pragma once

#include <memory>

#include "editor/gui/GUIPopup.h"
#include "editor/records/TSObstacleData.h"
#include "editor/views/ChildViews.h"
#include "editor/views/CoinRunInstance.h"

class TSTileInstance;

/// The view of an obstacle with its coin sets. While it is selected, a second mesh shows where its path ends.
class TSObstacleInstance final : public TSBaseInstance, private TSObstacleData::Observer {
public:
    const std::shared_ptr<TSObstacleData> Data;
    /// The tile view that shows the obstacle.
    TSTileInstance& TileParent;
    ChildViews<TSCoinSetInstance> EditorCoinSets;

    TSObstacleInstance(TSTileInstance& tile, std::shared_ptr<TSObstacleData> data);
    ~TSObstacleInstance() override { Data->SubscribedObstacles.Remove(this); }

    void _DrawGUIInHierarchy(int level) override { DrawRow(level, !EditorCoinSets.empty()); }
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    void UpdateInspectorRect() { _OnScreenSizeChanged(); }
    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;

    void _OnLostFocusInHeirarchy() override;
    void _Update(float dt) override;
    void _OnPostRender() override;
    /// The path, if it has a length, and the box around the mesh; in the world.
    std::vector<Line> Guides() const;

    void _AddToScene(SceneObject*, Vec3) override { SetMeshFromType(Data->ObsType()); }
    void _RemoveFromScene() override;
    Vec3 _GetWorldPosition() const override;
    SceneObject* GetCurrentTransform() const override { return CheckedTransform(ObstacleMesh, "TSObstacleInstance"); }
    std::string GetMeshResourcePathFromType(VKObstacleType type) const;
    Vec3 ItemPosition() const { return Data->StartPosition(); }

    TSBaseInstance* Owner() const override;
    void RemoveChild(TSBaseInstance& obj) override;
    void RemoveFromTile(TSCoinSetInstance& coin);
    void _SetDirty() override;

    /// Replaces the mesh, and rebuilds the coin sets on it.
    void SetMeshFromType(VKObstacleType type);
    /// Puts the mesh on the tile's, where there is one.
    static void ParentObjectToTile(SceneObject& mesh, const TSTileInstance& tile);

private:
    void DrawChoices();
    void DrawNumbers();
    void DrawPath();

    SceneObject& MakeMesh(VKObstacleType type) const;
    void PlaceMesh();
    void UpdateEndMesh();
    bool Moves() const { return !IsSame(Data->StartPosition(), Data->EndPosition()); }
    /// With Shift the end goes there; otherwise the start, and the end too if it was at the start.
    void MoveTo(Vec3 position);
    void TurnBy(Vec3 degrees);

    void OnTypeChanged(VKObstacleType type) override;
    void OnScaleChanged(float) override { OnChanged("OnScaleChanged"); }
    void OnSpeedChanged(float) override { OnChanged("OnSpeedChanged"); }
    void OnRotationSpeedChanged(float) override { OnChanged("OnRotationSpeedChanged"); }
    void OnActivationDistanceChanged(float) override { OnChanged("OnActivationDistanceChanged"); }
    void OnRotationActivationDistanceChanged(float) override { OnChanged("OnRotationActivationDistanceChanged"); }
    void OnPositionsChanged(Vec3, Vec3) override { OnChanged(); }
    void OnRotationsChanged(Vec3, Vec3) override { OnChanged(); }
    void OnAnimationOverrideChanged(TSObstacleData::Animation) override { OnChanged("Onanimationchanged"); }
    void OnHitSoundChanged(TSObstacleData::Hit) override { OnChanged("onhitsoundchanged"); }
    void OnIdleSoundChanged(TSObstacleData::Idle) override { OnChanged("onidlesoundchanged"); }
    void OnCoinSetCreated(std::shared_ptr<TSCoinSetData> coin) override;
    void OnCoinSetRemoved(std::shared_ptr<TSCoinSetData> coin) override;
    void OnChanged(std::string_view logged = {});

    Handle<SceneObject> ObstacleMesh, ObstacleEndMesh;
    /// Of the mesh before it is placed and turned.
    Bounds m_Bounds{};

    TSGUIVector3Widget m_StartPosition{"Start Position"}, m_EndPosition{"End Position"};
    TSGUIVector3Widget m_StartRotation{"Start Rotation"}, m_EndRotation{"End Rotation"};
    TSGUIFloatWidget m_ActivationDistance{"Activation Distance"};
    TSGUIFloatWidget m_RotationActivationDistance{"Rotation Activation Distance"};
    TSGUIFloatWidget m_Speed{"Speed"}, m_RotationSpeed{"Rotation Speed"};
    GUIPopup m_TypeDropDown, m_HitSoundDropDown, m_IdleSoundDropDown, m_AnimationDropDown;
};
