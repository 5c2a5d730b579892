/*
 * Drives coroutines from a list of started states, each holding a stack of nested routines.
 * Awaiting a routine pushes its frame on the stack, while awaiting a Wait records what has to
 * happen first. The resume passes pick the states whose wait is due and run them on to their next
 * wait. Ended states stay in the list until DropEnded, so a pass can go by index while routines
 * start others.
 */
#include "platform/scene/Routine.h"

#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Time.h"

struct RoutineState {
    RoutineState(Tracked::Life hostLife, Routine routine) : host(std::move(hostLife)), root(std::move(routine)) {}

    bool IsRunning() const { return !stopped && *host && !calls.empty(); }

    Tracked::Life host;
    Routine root;
    /// The root and the routines it is awaiting, innermost last. Each frame owns the next.
    std::vector<Routine::Frame> calls;
    Wait wait;
    int waitingSinceFrame = 0;
    // Has a meaning only while the wait's kind is OtherRoutine.
    RoutineHandle awaited;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RoutineState>> started;

/// Runs a routine up to its next wait, stepping into and out of the routines that it awaits.
void Resume(RoutineState& state) {
    while (!state.calls.empty()) {
        const Routine::Frame frame = state.calls.back();
        frame.resume();
        if (!frame.done()) {
            // The same frame on top means a real wait. Another one on top is a routine just
            // awaited, which the loop starts at once.
            if (state.calls.back() == frame) return;
            continue;
        }
        state.calls.pop_back();
        // Only the root's exception is reported here. An inner one is rethrown in the routine that
        // awaited it, which may catch it.
        if (state.calls.empty() && frame.promise().exception) ReportException(frame.promise().exception);
        if (state.stopped) return;
    }
}

template <class Predicate>
void ResumeWhere(Predicate isDue) {
    // Routines started along the way have run up to their first wait already.
    for (size_t i = 0, count = started.size(); i < count; ++i) {
        // The reference stays good if a started routine makes the list grow, as the list holds
        // pointers and the state itself does not move.
        RoutineState& state = *started[i];
        if (state.IsRunning() && isDue(state)) Resume(state);
    }
}

bool CountDown(RoutineState& state, float elapsed) {
    // Forgives the rounding of frame times, so that a second is 60 frames and not 61.
    constexpr double Slack = 1e-5;
    state.wait.seconds -= elapsed;
    return state.wait.seconds <= Slack;
}

}  // namespace

void Routine::await_suspend(Frame parent) const {
    m_Frame.promise().state = parent.promise().state;
    m_Frame.promise().state->calls.push_back(m_Frame);
}

void Routine::await_resume() const {
    if (m_Frame.promise().exception) std::rethrow_exception(m_Frame.promise().exception);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().state->wait = *this;
    frame.promise().state->waitingSinceFrame = Time::FrameCount();
}

bool RoutineHandle::IsRunning() const {
    const auto state = m_State.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto state = m_State.lock()) state->stopped = true;
}

void RoutineHandle::await_suspend(Routine::Frame frame) const {
    Wait{Wait::Kind::OtherRoutine}.await_suspend(frame);
    frame.promise().state->awaited = *this;
}

RoutineHandle Routines::Start(const Tracked& host, Routine routine) {
    // Taken before the move below, which leaves the routine's own handle null.
    const Routine::Frame frame = routine.m_Frame;
    const auto state = std::make_shared<RoutineState>(host.GetLife(), std::move(routine));
    frame.promise().state = state.get();
    state->calls.push_back(frame);
    started.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Routines::StopAll(const Tracked& host) {
    const Tracked::Life life = host.GetLife();
    for (const auto& state : started) state->stopped |= state->host == life;
}

void Routines::ResumeFrameWaits() {
    ResumeWhere([](RoutineState& state) {
        // Tested before the frame check, so the waiting routine can go on in the very pass in
        // which the other ended, if it comes later in the list.
        if (state.wait.kind == Wait::Kind::OtherRoutine) return !state.awaited.IsRunning();
        // A wait begun in this frame is not counted down yet, so the time that passed before it
        // began is not taken off.
        if (state.waitingSinceFrame == Time::FrameCount()) return false;
        switch (state.wait.kind) {
            case Wait::Kind::NextFrame: return true;
            case Wait::Kind::Seconds: return CountDown(state, Time::Delta());
            case Wait::Kind::RealSeconds: return CountDown(state, Time::RealDelta());
            default: return false;
        }
    });
}

void Routines::ResumeWaitsFor(Wait::Kind kind) {
    // Has no frame check: a wait for the frame's end that began earlier in this frame is due in
    // this one.
    ResumeWhere([kind](const RoutineState& state) { return state.wait.kind == kind; });
}

// Letting go of a state destroys its root coroutine, and with it the routines that one still
// holds. Handles then find no state and report that it is not running.
void Routines::DropEnded() {
    std::erase_if(started, [](const auto& state) { return !state->IsRunning(); });
}
