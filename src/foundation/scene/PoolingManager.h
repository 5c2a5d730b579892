#pragma once

#include <map>
#include <span>
#include <vector>

#include "foundation/scene/QLManagedSceneObject.h"
#include "platform/scene/Scenes.h"

/// Keeps a pool of reusable copies for each template. A reused copy has the scale, name and parent it was left with.
class PoolingManager : public Component {
public:
    static inline Handle<PoolingManager> Manager;

    static void Assemble() {
        const Scenes::Assembly assembly;
        SceneObject::Create("PoolingManager").Add<PoolingManager>();
    }

    /// Hands out the first free copy, or a new one, active and in this world pose.
    static ManagedObject Create(const Template& recipe, Vec3 position = {}, Quat rotation = {});
    static ManagedObject CreateRandom(std::span<const Template> recipes);
    static bool GetIsOneInPool(const Template& recipe);

    /// Deactivates the copy and frees it for reuse. Harmless for none, twice, and after _NUKE.
    static void Recycle(const ManagedObject& entry);
    /// Frees the first copy of this template.
    static void Recycle(const Template& recipe);
    /// An object that belongs to no pool is destroyed.
    static void Recycle(SceneObject* object) { _NUKEOBJ(object); }

    /// Destroys the copies of this template that are not handed out.
    static void DestroyFreeCopies(const Template& recipe);
    /// Destroys every copy, handed out or not, and forgets the pools.
    static void _NUKE() { Manager->_NUKEALL(); }
    static void _NUKEOBJ(SceneObject* object);

private:
    struct ManagedObjectPool {
        std::vector<ManagedObject> Objects;
    };

    void CreationStep() override { Manager = this; }

    ManagedObject GetTemplateObject(const Template& recipe, Vec3 position, Quat rotation);
    ManagedObject FindTemplateInPool(const Template& recipe);
    ManagedObject CreateNewTemplateInPool(const Template& recipe);
    void _NUKEALL();

    /// By template id.
    std::map<int, ManagedObjectPool> m_ManagedObjectPools;
};
