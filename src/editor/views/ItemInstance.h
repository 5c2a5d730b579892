#pragma once

#include "editor/gui/TSGUIVector3Widget.h"
#include "editor/views/TSBaseInstance.h"

/// What the views of coins, power-ups and portals share: a plain row, position fields and the keys that move them.
class ItemInstance : public TSBaseInstance {
public:
    void _DrawGUIInHierarchy(int level) override { DrawRow(level, false); }
    void _UpdateGUIWidgets() override { m_PositionWidget.SetPosition(ItemPosition()); }
    void _OnClickedInHeirarchy() override;
    void _Update(float dt) override;
    void _OnPostRender() override { m_Parent._OnPostRender(); }
    TSBaseInstance* Owner() const override { return &m_Parent; }

    /// In the space of the tile or obstacle that holds the item.
    virtual Vec3 ItemPosition() const = 0;
    /// The position fields alone.
    void DrawLocationWidget();

protected:
    explicit ItemInstance(TSBaseInstance& parent);

    virtual void MoveItem(Vec3 position) = 0;
    virtual void DuplicateItem() = 0;

    /// "Coin Set (0.0, 0.6, 0.0)"
    std::string NameWithPosition(std::string_view kind) const;
    /// Makes a mesh clickable and puts it under the parent's; returns its triangle count.
    int Mount(SceneObject& mesh);
    Vec3 ParentPosition() const;

private:
    TSBaseInstance& m_Parent;
    TSGUIVector3Widget m_PositionWidget{"Position"};
};
