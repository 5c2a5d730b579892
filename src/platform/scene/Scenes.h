#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

/// A scene that is on its way; see Scenes::LoadInBackground.
struct SceneLoad {
    /// Stops at 0.9 while activation is held.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The scene on show: it owns every object and steps every component.
///
/// A frame runs start steps, fixed steps, frame steps, routines, late steps and the routines that wait for its end;
/// then what was destroyed goes, and a scene that was asked for is loaded. Components step in the order they started.
class Scenes {
public:
    using Job = std::function<void()>;

    /// `assemble` makes the scene's objects; then all creation steps run, then all start steps, each in the order the
    /// components were added. `preparations` warm caches for a load in the background, one a frame.
    static void Register(std::string name, Job assemble, std::vector<Job> preparations = {});
    /// Takes effect at the frame's end. Throws for a name that is not registered.
    static void Load(const std::string& name);
    static std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
    static const std::string& CurrentName();

    /// Holds back the creation steps of the components added while it lives; the outermost one runs them, in the
    /// order the components were added, as it ends. Whatever builds components opens one: a scene's recipe, a layout,
    /// a template's copy, a screen's `IMenu::Load`, and every static `Assemble` of the game, first thing. So a builder
    /// may fill a component's fields after `Add`, and its creation step still finds them, wherever the builder is
    /// called from: in a recipe, in a later frame's step or callback, or in a test. Outside any assembly, a
    /// component's creation step runs as it is added.
    class Assembly {
    public:
        Assembly();
        ~Assembly();
        Assembly(const Assembly&) = delete;
        Assembly& operator=(const Assembly&) = delete;
    };

    /// Runs `assemble` in an Assembly.
    static void Assemble(const Job& assemble);

    static const std::vector<SceneObject*>& Roots() { return RootList(); }
    static size_t ObjectCount();
    /// The searches take in inactive objects.
    static SceneObject* FindObject(std::string_view name);
    template <class T>
    static T* Find() {
        for (const SceneObject* root : Roots()) {
            if (T* found = root->GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (const SceneObject* root : Roots()) root->Collect(all);
        return all;
    }

    /// For the engine's loop. `beforeSteps` runs once the frame's time is set.
    static void RunFrame(float realDelta, const Job& beforeSteps = {});
    static void TellFocus(bool hasFocus);
    static void TellQuit();
    /// Destroys everything at once, also what is kept across scenes.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;

    static std::vector<SceneObject*>& RootList();
    static SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    static void CreateWhenAssembled(Component& component);
    static void StartLater(Component& component);
    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);

    static void RunStartSteps();
    static void RunFixedSteps();
    static void RunSteps(Component::Step step, void (Component::*method)());
    static void RemoveDestroyed();
    static void Remove(SceneObject& object);
    static void AdvanceLoad();
};
