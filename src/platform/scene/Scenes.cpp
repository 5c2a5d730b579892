/*
 * Keeps the scene in state shared by the whole file: the owned objects, the roots, and queues of
 * handles to whatever waits for creation, start, stepping or removal. Requests to start, destroy
 * or load only fill these queues, and RunFrame works through them at fixed points. Objects are
 * freed in RemoveDestroyed, which a frame reaches after its steps, so a step may destroy anything,
 * itself included. AdvanceLoad closes the frame and swaps scenes there. No lock guards the state,
 * so it belongs to one thread.
 */
#include "platform/scene/Scenes.h"

#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/core/Guard.h"
#include "platform/core/Time.h"

namespace {

constexpr float PreparedProgress = 0.9f;

struct Recipe {
    Scenes::Job assemble;
    std::vector<Scenes::Job> preparations;
};

struct PendingLoad {
    std::string name;
    std::shared_ptr<SceneLoad> status;
    // How many preparations have been begun, and so the index of the next one.
    size_t prepared = 0;
};

using ComponentList = std::vector<Handle<Component>>;

std::map<std::string, Recipe> recipes;
std::string currentName;
std::optional<PendingLoad> pendingLoad;

// Keyed by the object's own address, so that Remove can find the owner from a plain reference.
std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects;
std::vector<SceneObject*> roots;

int assemblyDepth = 0;
ComponentList awaitingCreation;
ComponentList awaitingStart;
std::array<ComponentList, 3> stepping;
// An object may be listed twice, or along with its parent; its handle reads as null once the first
// removal has freed it.
std::vector<Handle<SceneObject>> doomedObjects;
ComponentList doomedComponents;
// Frame time not yet used up by fixed steps, carried from frame to frame.
double unsteppedTime = 0;

// A snapshot, so callbacks may add or re-parent objects while the caller loops over it. Only the
// object's active state counts here, not the component's m_Live.
ComponentList ComponentsOnActiveObjects() {
    ComponentList list;
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->Object().IsActiveInHierarchy()) list.emplace_back(component);
    }
    return list;
}

}  // namespace

void Scenes::Register(std::string name, Job assemble, std::vector<Job> preparations) {
    recipes[std::move(name)] = {std::move(assemble), std::move(preparations)};
}

void Scenes::Load(const std::string& name) {
    LoadInBackground(name);
    // Counting every preparation as done makes AdvanceLoad go straight to activation. The lookup
    // adds no entry, since an unknown name has thrown above.
    pendingLoad->prepared = recipes[name].preparations.size();
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name) {
    if (!recipes.contains(name)) throw std::runtime_error(fmt::format("There is no scene named \"{}\"", name));
    // A newer request replaces one still pending, whose SceneLoad is then no longer updated.
    pendingLoad = {name, std::make_shared<SceneLoad>()};
    return pendingLoad->status;
}

const std::string& Scenes::CurrentName() {
    return currentName;
}

void Scenes::AdvanceLoad() {
    if (!pendingLoad) return;
    const Recipe& recipe = recipes[pendingLoad->name];
    const auto status = pendingLoad->status;
    const size_t total = recipe.preparations.size();
    if (size_t& prepared = pendingLoad->prepared; prepared < total) {
        Guard(recipe.preparations[prepared++]);
        // With two preparations, progress reads 0.3 and 0.6 after them, and 0.9 on the frame that
        // follows.
        status->progress = PreparedProgress * static_cast<float>(prepared) / static_cast<float>(total + 1);
        return;
    }
    status->progress = PreparedProgress;
    if (!status->allowActivation) return;

    for (SceneObject* root : roots) {
        if (!root->m_KeptAcrossScenes) root->Destroy();
    }
    // The request is cleared before any callback, recipe or start step runs, so a Load made by one
    // of them stays queued for the next frame. Callbacks of the old scene already see the new
    // name.
    currentName = std::exchange(pendingLoad, std::nullopt)->name;
    RemoveDestroyed();
    Guard([&] { Assemble(recipe.assemble); });
    RunStartSteps();
    *status = {.progress = 1, .isDone = true};
}

Scenes::Assembly::Assembly() {
    ++assemblyDepth;
}

Scenes::Assembly::~Assembly() {
    if (--assemblyDepth > 0) return;
    // The list is emptied before the steps run, and the depth is back at 0: a component that a
    // creation step adds is created at once, unless that step opens an assembly of its own.
    for (const auto& component : std::exchange(awaitingCreation, {})) {
        if (component) component->RunCreationStep();
    }
}

void Scenes::Assemble(const Job& assemble) {
    const Assembly assembly;
    assemble();
}

std::vector<SceneObject*>& Scenes::RootList() {
    return roots;
}

size_t Scenes::ObjectCount() {
    return objects.size();
}

SceneObject* Scenes::FindObject(std::string_view name) {
    for (SceneObject* root : roots) {
        if (SceneObject* found = root->name == name ? root : root->Find(name)) return found;
    }
    return nullptr;
}

SceneObject& Scenes::Adopt(std::unique_ptr<SceneObject> object) {
    SceneObject* key = object.get();
    return *objects.emplace(key, std::move(object)).first->second;
}

void Scenes::CreateWhenAssembled(Component& component) {
    if (assemblyDepth > 0) {
        awaitingCreation.emplace_back(&component);
    } else {
        component.RunCreationStep();
    }
}

// m_StartQueued stays true after the start step has run; RunStartSteps lowers it only for a
// component it finds switched off.
void Scenes::StartLater(Component& component) {
    component.m_StartQueued = true;
    awaitingStart.emplace_back(&component);
}

void Scenes::DestroyLater(SceneObject& object) {
    doomedObjects.emplace_back(&object);
}

void Scenes::DestroyLater(Component& component) {
    doomedComponents.emplace_back(&component);
}

void Scenes::RunFrame(float realDelta, const Job& beforeSteps) {
    Time::BeginFrame(realDelta);
    if (beforeSteps) Guard(beforeSteps);
    RunFixedSteps();
    RunSteps(Component::Frame, &Component::FrameStep);
    Routines::ResumeFrameWaits();
    RunSteps(Component::Late, &Component::LateStep);
    Routines::ResumeWaitsFor(Wait::Kind::EndOfFrame);
    RemoveDestroyed();
    AdvanceLoad();
}

void Scenes::RunStartSteps() {
    // A start step may queue further components, so this repeats until none wait.
    while (!awaitingStart.empty()) {
        for (const auto& component : std::exchange(awaitingStart, {})) {
            if (!component) continue;
            // One that has been switched off since queues again when it is next live.
            component->m_StartQueued = component->m_Live;
            if (!component->m_Live) continue;
            Guard([&] { component->StartStep(); });
            // Joins all three lists whatever steps it has; RunSteps later drops it from those it
            // has no use for.
            for (ComponentList& list : stepping) list.push_back(component);
        }
    }
}

void Scenes::RunFixedSteps() {
    RunStartSteps();
    // The remainder carries over: were the step 0.02, a total of 0.05 would give two steps and
    // leave 0.01.
    for (unsteppedTime += Time::Delta(); unsteppedTime >= Time::FixedStep; unsteppedTime -= Time::FixedStep) {
        Time::m_InFixedStep = true;
        RunSteps(Component::Fixed, &Component::FixedStep);
        Routines::ResumeWaitsFor(Wait::Kind::FixedStep);
        Time::m_InFixedStep = false;
    }
}

// Start steps come first, so a component added during the frame steps is started in time for the
// late steps of the same frame.
void Scenes::RunSteps(Component::Step step, void (Component::*method)()) {
    RunStartSteps();
    std::erase_if(stepping[step],
                  [step](const Component* component) { return !component || !component->m_HasStep[step]; });
    // The list cannot grow under this loop, because new components go to awaitingStart. It needs
    // no null check, because dead handles were just erased and removal waits for the end of the
    // frame.
    for (Component* component : stepping[step]) {
        if (component->m_Live) Guard([=] { (component->*method)(); });
    }
}

void Scenes::RemoveDestroyed() {
    // Finish may doom still more objects or components, so this goes on until both queues stay
    // empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            component->Finish();
            component->EndLife();
            std::erase_if(component->Object().m_Components,
                          [=](const auto& owned) { return owned.get() == component; });
        }
        // Everyone takes their leave before anyone goes, so the callbacks find their neighbours whole.
        const auto doomed = std::exchange(doomedObjects, {});
        for (const SceneObject* object : doomed) {
            if (!object) continue;
            for (Component* component : object->GetAllInChildren<Component>()) component->Finish();
        }
        for (SceneObject* object : doomed) {
            if (!object) continue;
            // Must precede Remove, as the sibling list is reached through the object itself.
            std::erase(object->Siblings(), object);
            Remove(*object);
        }
    }
    Routines::DropEnded();
}

void Scenes::Remove(SceneObject& object) {
    for (SceneObject* child : std::exchange(object.m_Children, {})) Remove(*child);
    // Unlinks the entry first; the object dies with the returned node, when the map no longer
    // lists it.
    objects.extract(&object);
}

void Scenes::TellFocus(bool hasFocus) {
    for (Component* component : ComponentsOnActiveObjects()) Guard([=] { component->OnFocusChanged(hasFocus); });
    for (Component* component : ComponentsOnActiveObjects()) Guard([=] { component->OnPauseChanged(!hasFocus); });
}

void Scenes::TellQuit() {
    for (Component* component : ComponentsOnActiveObjects()) Guard([=] { component->OnQuit(); });
}

// Frees objects at once, so call it between frames and not from a step. It repeats because a
// callback may create new roots as the old ones go.
void Scenes::Clear() {
    pendingLoad.reset();
    while (!roots.empty()) {
        for (SceneObject* root : roots) root->Destroy();
        RemoveDestroyed();
    }
    currentName.clear();
}
