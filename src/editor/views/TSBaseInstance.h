#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/core/Handle.h"
#include "platform/gui/Gui.h"

class SceneObject;
class TSCoinCurveData;
class TSCoinSetData;
struct Line;

/// A view of something in the documents: its row in the hierarchy, its inspector, its meshes in the scene, and its
/// keys and guide lines while it is selected. GUI code never adds, removes or selects views; it defers that.
class TSBaseInstance : public Tracked {
public:
    bool _Expanded = false;
    /// Written by TSMain.
    bool _Selected = false;
    /// Of the view's own meshes.
    int _PolyCount = 0;

    virtual ~TSBaseInstance() = default;

    // Panels
    virtual void _DrawGUIInHierarchy(int /*level*/) {}
    virtual void _DrawExpandedGUI(int /*level*/) {}
    /// Returns whether the pointer is over the inspector.
    virtual bool _DrawInspectorWindow() { return false; }
    virtual void _OnScreenSizeChanged();
    virtual void _DrawInspectorHeader(const std::string& inspectorName);
    virtual std::string _GetHeirarchyName() const { return "Heirarchy Object"; }
    /// Copies the record's values into the fields.
    virtual void _UpdateGUIWidgets() {}

    // Selection
    virtual void _OnClickedInHeirarchy();
    virtual void _OnGainedFocusInHeirarchy() { _OnScreenSizeChanged(); }
    virtual void _OnLostFocusInHeirarchy() {}
    bool _IsSelectedInHierarchy() const;
    virtual void _Update(float /*dt*/) {}
    virtual void _OnPostRender() {}

    // Scene
    /// Replaces any meshes that the view has already.
    virtual void _AddToScene(SceneObject* /*parent*/, Vec3 /*position*/) {}
    virtual void _SetPosition(Vec3 /*position*/) {}
    virtual void _RemoveFromScene() {}
    virtual void _RefreshPositions() {}
    virtual void _Refresh() {}
    /// What the camera centres on.
    virtual Vec3 _GetWorldPosition() const { return Vec3(0); }
    /// The main mesh.
    virtual SceneObject* GetCurrentTransform() const { return nullptr; }
    virtual int _GetPolyCountIncludingChildren() const { return _PolyCount; }

    // Children
    virtual TSBaseInstance* Owner() const { return nullptr; }
    /// Whether `view` is this one or above it.
    bool IsWithin(const TSBaseInstance& view) const { return this == &view || (Owner() && Owner()->IsWithin(view)); }
    virtual void RemoveChild(TSBaseInstance& /*obj*/) {}
    virtual void Duplicate(const TSCoinSetData& /*data*/) {}
    virtual void Duplicate(const TSCoinCurveData& /*data*/) {}
    virtual void _SetDirty() {}

protected:
    /// Runs the action in the controller's next step, unless this view has gone by then.
    void Defer(std::function<void()> action);

    /// The view's row, and below it those of its children.
    void DrawRow(int level, bool canExpand);
    bool DrawInspector(const std::string& title, const Gui::Contents& contents);
    /// Of a tile or a segment.
    void DrawNameRow(const std::string& name, int polys, bool isTile);
    /// Also answers to the Delete key.
    static bool DrawRemoveButton(std::string_view text);
    static void DrawGuides(std::span<const Line> lines);

    /// Lets a click on the mesh select this view; returns its triangle count.
    int MakeClickable(SceneObject& mesh);
    /// The mesh, with a line logged when it is missing.
    SceneObject* CheckedTransform(SceneObject* mesh, std::string_view className) const;

private:
    Rect m_InspectorWindowRect;
};
