#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Handle.h"

struct RoutineState;

/// A timed sequence, written as a coroutine. It does nothing until a component starts it (Component::StartRoutine) or
/// another routine awaits it, which runs it as a part of that one. Write routines as member or free functions with
/// by-value parameters, never as lambdas that capture.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        RoutineState* state = nullptr;
        std::exception_ptr exception;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame parent) const;
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// What a routine is waiting for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, OtherRoutine };

    Kind kind = Kind::NextFrame;
    double seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
/// Both wait at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// A routine that has been started. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend class Routines;

    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}

    std::weak_ptr<RoutineState> m_State;
};

/// Runs the started routines, in the order they were started. Game code goes through Component.
class Routines {
public:
    static RoutineHandle Start(const Tracked& host, Routine routine);
    static void StopAll(const Tracked& host);

private:
    friend class Scenes;

    static void ResumeFrameWaits();
    static void ResumeWaitsFor(Wait::Kind kind);
    static void DropEnded();
};
