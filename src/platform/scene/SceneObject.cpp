/*
 * Keeps the tree of scene objects, with its active states and its poses. Local poses are what is
 * stored; the world matrix is worked out when asked for and kept until the object or an ancestor
 * moves. Active state works the other way: a change is pushed down the tree at once and reaches
 * the components through RefreshLive. Both rely on parent links and child lists agreeing, so a
 * change of parent goes through SetParentKeepingLocalPose.
 */
#include "platform/scene/SceneObject.h"

#include <fmt/format.h>

#include "platform/scene/Scenes.h"

namespace {

/// Divides, leaving a component as it is where the divisor has collapsed to zero.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] /= scale[axis] != 0 ? scale[axis] : 1;
    return vector;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Scenes::Adopt(std::make_unique<SceneObject>(Key(), std::move(name)));
    object.m_Parent = parent;
    object.m_ActiveInHierarchy = !parent || parent->m_ActiveInHierarchy;
    object.Siblings().push_back(&object);
    return object;
}

SceneObject::~SceneObject() {
    // Ends the life of the object and of all its components before the first component is
    // destroyed.
    EndLife();
    for (const auto& component : m_Components) component->EndLife();
}

void SceneObject::Destroy() {
    Scenes::DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes() {
    SceneObject* root = this;
    while (root->m_Parent) root = root->m_Parent;
    root->m_KeptAcrossScenes = true;
}

void SceneObject::SetActive(bool active) {
    m_ActiveSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool active = m_ActiveSelf && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // An unchanged object ends the walk, as nothing below it can change either: a child under an
    // inactive parent stays inactive whatever its own switch says.
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    // By index, as the callbacks may add to either list. Children first, so a callback finds them in the new state.
    for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->RefreshActive();
    for (size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->RefreshLive();
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : Scenes::RootList();
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == m_Parent) return;
    // The world pose has to be read before the parent changes. Scale is then divided axis by axis:
    // a world scale of 3 under a parent of scale 2 becomes a local 1.5.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SetParentKeepingLocalPose(parent);
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
}

void SceneObject::SetParentKeepingLocalPose(SceneObject* parent) {
    if (parent == m_Parent) return;
    // IsWithin counts the object itself, so it cannot become its own parent either. The check
    // precedes every change, so a throw leaves the tree as it was.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot be its own ancestor", name));
    // Siblings depends on m_Parent: this removes from the old list, and the same call after the
    // assignment adds to the new one.
    std::erase(Siblings(), this);
    m_Parent = parent;
    Siblings().push_back(this);
    MarkMoved();
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // Taken out first, so the index is the final place. In A, B, C, moving A to 1 gives B, A, C,
    // and any index from 2 up gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// Searches depth first, and each part of the path may lie at any depth below the one before.
// "Arm/Hand" finds a Hand anywhere under an Arm; if that Arm has none, the whole path is tried
// again below it before the next child's turn.
SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* child : m_Children) {
        SceneObject* found = nullptr;
        if (child->name == first) found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        if (!found) found = child->Find(path);
        if (found) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Require(std::string_view path) const {
    if (SceneObject* found = Find(path)) return *found;
    throw std::runtime_error(fmt::format("\"{}\" has nothing named \"{}\"", name, path));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    m_LocalPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    m_LocalRotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_LocalScale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(m_Parent ? glm::normalize(glm::conjugate(m_Parent->Rotation()) * rotation) : rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes the ancestors' transforms first, then this object's position, rotation and scale, the
    // reverse of the order in which WorldMatrix applies them.
    const Vec3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    return Unscale(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

void SceneObject::MarkMoved() {
    // Everything below a moved object is marked already.
    if (m_Moved) return;
    // The early return above holds because WorldMatrix brings the parent up to date before it
    // clears this flag, so no object is up to date below one that is marked.
    m_Moved = true;
    for (SceneObject* child : m_Children) child->MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
    if (!m_Moved) return m_WorldMatrix;
    Mat4 local = glm::mat4_cast(m_LocalRotation);
    // Scaling the rotation's columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_LocalScale[axis];
    local[3] = Vec4(m_LocalPosition, 1);
    m_WorldMatrix = m_Parent ? m_Parent->WorldMatrix() * local : local;
    m_Moved = false;
    ++m_PoseVersion;
    return m_WorldMatrix;
}

std::uint32_t SceneObject::PoseVersion() const {
    // Brings the matrix up to date first, as the version rises only when it is worked out again.
    // Several moves with no read between them count as one.
    WorldMatrix();
    return m_PoseVersion;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Object = this;
    // Sets the live state without calling any hook, as the component is not created yet;
    // RunCreationStep refreshes it again and calls OnEnabled if it is live.
    added.RefreshLive();
    Scenes::CreateWhenAssembled(added);
}
