/*
 * Serves copies of templates from pools keyed by template id. An entry stays in its pool while it
 * is handed out, and only m_ActiveInScene tells a free copy from a used one: GetTemplateObject
 * sets it and Recycle clears it. The static calls reach the pools through Manager, so the
 * component has to be created before copies are asked for.
 */
#include "foundation/scene/PoolingManager.h"

#include "platform/core/Random.h"

ManagedObject PoolingManager::Create(const Template& recipe, Vec3 position, Quat rotation) {
    return Manager->GetTemplateObject(recipe, position, rotation);
}

ManagedObject PoolingManager::CreateRandom(std::span<const Template> recipes) {
    return Create(Random::Pick(recipes));
}

bool PoolingManager::GetIsOneInPool(const Template& recipe) {
    // Asks without taking: the copy that is found stays free. The search also drops entries whose
    // object is gone.
    return Manager->FindTemplateInPool(recipe) != nullptr;
}

void PoolingManager::Recycle(const ManagedObject& entry) {
    if (!entry) return;
    // The flag is cleared even when the object is gone, since the wrapper can outlive it.
    entry->m_ActiveInScene = false;
    if (entry->m_CachedSceneObject) entry->SceneObject().SetActive(false);
}

void PoolingManager::Recycle(const Template& recipe) {
    const auto& entries = Manager->m_ManagedObjectPools[recipe.Id()].Objects;
    if (!entries.empty()) Recycle(entries.front());
}

void PoolingManager::DestroyFreeCopies(const Template& recipe) {
    if (!Manager) return;
    const auto pool = Manager->m_ManagedObjectPools.find(recipe.Id());
    if (pool == Manager->m_ManagedObjectPools.end()) return;
    std::erase_if(pool->second.Objects, [](const ManagedObject& entry) {
        if (entry->m_ActiveInScene) return false;
        _NUKEOBJ(entry->m_CachedSceneObject);
        return true;
    });
}

void PoolingManager::_NUKEOBJ(SceneObject* object) {
    if (object) object->Destroy();
}

ManagedObject PoolingManager::GetTemplateObject(const Template& recipe, Vec3 position, Quat rotation) {
    ManagedObject entry = FindTemplateInPool(recipe);
    if (!entry) entry = CreateNewTemplateInPool(recipe);
    // A new entry starts out unmarked, just like a recycled one. Without the mark the next search
    // would hand out the same copy again.
    entry->m_ActiveInScene = true;
    entry->SceneObject().SetActive(true);
    entry->transform().SetPosition(position);
    entry->transform().SetRotation(rotation);
    return entry;
}

ManagedObject PoolingManager::FindTemplateInPool(const Template& recipe) {
    auto& entries = m_ManagedObjectPools[recipe.Id()].Objects;
    // A copy that was given another parent goes when that parent does.
    std::erase_if(entries, [](const ManagedObject& entry) { return !entry->m_CachedSceneObject; });
    const auto free = std::ranges::find(entries, false, &QLManagedSceneObject::m_ActiveInScene);
    return free == entries.end() ? nullptr : *free;
}

ManagedObject PoolingManager::CreateNewTemplateInPool(const Template& recipe) {
    const auto entry = std::make_shared<QLManagedSceneObject>(&recipe.Instantiate(&Object()));
    entry->m_TemplateReference = recipe;
    m_ManagedObjectPools[recipe.Id()].Objects.push_back(entry);
    return entry;
}

void PoolingManager::_NUKEALL() {
    for (const auto& [id, pool] : m_ManagedObjectPools) {
        for (const ManagedObject& entry : pool.Objects) _NUKEOBJ(entry->m_CachedSceneObject);
    }
    // Holders may keep their wrappers alive through the shared pointer, but the pools no longer
    // know them, so they are not handed out again.
    m_ManagedObjectPools.clear();
}
