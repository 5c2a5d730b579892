/*
 * Turns typed positions and key presses into MoveItem calls, which derived views such as the
 * coin's pass on to their record. It also mounts item meshes under the parent view's mesh and
 * makes them clickable.
 */
#include "editor/views/ItemInstance.h"

#include "editor/gui/TSUtility.h"
#include "platform/scene/SceneObject.h"

ItemInstance::ItemInstance(TSBaseInstance& parent) : m_Parent(parent) {
    m_PositionWidget.OnPositionChanged.Connect(this, &ItemInstance::MoveItem);
}

void ItemInstance::_OnClickedInHeirarchy() {
    _UpdateGUIWidgets();
    TSBaseInstance::_OnClickedInHeirarchy();
}

void ItemInstance::_Update(float dt) {
    MoveItem(ItemPosition() + TSUtility::KeyboardMove(dt));
    if (TSUtility::DuplicatePressed()) DuplicateItem();
    // Read again because MoveItem above may have changed it; the lane change replaces x and keeps
    // y and z.
    const Vec3 position = ItemPosition();
    if (const auto lane = TSUtility::LaneChange(position.x)) MoveItem({*lane, position.y, position.z});
}

std::string ItemInstance::NameWithPosition(std::string_view kind) const {
    const Vec3 position = ItemPosition();
    return fmt::format("{} ({:.1f}, {:.1f}, {:.1f})", kind, position.x, position.y, position.z);
}

void ItemInstance::DrawLocationWidget() {
    m_PositionWidget.OnDraw();
}

int ItemInstance::Mount(SceneObject& mesh) {
    mesh.SetParentKeepingLocalPose(m_Parent.GetCurrentTransform());
    return MakeClickable(mesh);
}

Vec3 ItemInstance::ParentPosition() const {
    const SceneObject* parent = m_Parent.GetCurrentTransform();
    // Without a mesh on the parent view, the origin stands in.
    return parent ? parent->Position() : Vec3(0);
}
