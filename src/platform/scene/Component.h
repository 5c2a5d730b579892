#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Routine.h"

class SceneObject;

/// A piece of behaviour on a scene object, added with SceneObject::Add and gone with that object.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet known inside the constructor.
    SceneObject& Object() const { return *m_Object; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy. Only then do the start step and the later ones run.
    bool IsLive() const { return m_Live; }
    /// Removes this component at the frame's end.
    void DestroyComponent();

    /// Runs the routine at once, up to its first wait. It goes on while the object is inactive, and ends with this
    /// component.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() { Routines::StopAll(*this); }

protected:
    /// Runs as soon as the component is added, active or not. Inside a Scenes::Assembly (a scene's recipe, a
    /// layout, a template's copy, a static `Assemble`) it waits until the outermost one is complete, so that fields
    /// can be wired first.
    virtual void CreationStep() {}
    /// Runs once, when the component is first live, before any of its other steps.
    virtual void StartStep() {}
    /// A component that does not override one of these three is not asked again, so an override must not call them.
    virtual void FixedStep() { m_HasStep[Fixed] = false; }
    virtual void FrameStep() { m_HasStep[Frame] = false; }
    /// After every frame step and the routines.
    virtual void LateStep() { m_HasStep[Late] = false; }

    /// Follow IsLive, from the creation step on.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Just before the component goes, while its object and that object's children are still whole.
    virtual void OnDestroyed() {}

    /// Losing focus also pauses the application, as on a phone. These three reach components on active objects.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Scenes;

    enum Step { Fixed, Frame, Late, StepCount };

    void RunCreationStep();
    void RefreshLive();
    void Finish();

    SceneObject* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Live = false;
    bool m_Created = false;
    bool m_ToldEnabled = false;
    bool m_StartQueued = false;
    bool m_HasStep[StepCount] = {true, true, true};
};
