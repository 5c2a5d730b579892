/*
 * Follows objects, components and routines through the engine's frames to see what runs when, and
 * what ends it. Probes and routines append words to one shared trace, which tests compare as a
 * whole, so a wrong order, a repeat and an omission all fail alike. Time passes only as the tests
 * run frames, sixty to the second unless a frame length is given.
 */
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

namespace {

std::string trace;

/// Writes what happens to it into the trace.
class Probe : public Component {
public:
    explicit Probe(std::string name) : m_Name(std::move(name)) {}

    int frames = 0, fixedSteps = 0;
    bool throws = false;

private:
    void Note(const char* what) { trace += fmt::format("{}.{} ", m_Name, what); }
    void CreationStep() override { Note("create"); }
    void StartStep() override { Note("start"); }
    void OnDestroyed() override { Note("gone"); }
    // The comparison adds 1 or 0, so a step counts only if the time delta was the fixed step while
    // it ran.
    void FixedStep() override { fixedSteps += Time::Delta() == Time::FixedStep; }
    void FrameStep() override {
        // Counted before the throw, so a probe that throws still shows how often it was called.
        ++frames;
        if (throws) throw std::runtime_error("probe broke");
    }

    std::string m_Name;
};

// The text is taken by value because the routine is suspended before it uses it; a reference to
// the caller's temporary would be dead by then.
Routine Write(std::string text, float after) {
    co_await Seconds(after);
    trace += text;
}

Routine Sequence() {
    trace += "a";
    co_await Write("b", 1);
    co_await EndOfFrame();
    trace += "c";
}

Routine StopFromInside(Component* host) {
    // This stops the running routine too, but it goes on to its next wait, so "on " is still
    // written and "never" is not. The routine started after the stop must survive it.
    host->StopAllRoutines();
    host->StartRoutine(Write("fresh", 0));
    trace += "on ";
    co_await NextFrame();
    trace += "never";
}

Routine Throw() {
    // The wait puts the throw into a later frame, so it does not happen inside the call that
    // starts the routine.
    co_await NextFrame();
    throw std::runtime_error("routine broke");
}

Routine After(RoutineHandle other) {
    // Waits for a routine that was started on its own, while the next line runs one as a part of
    // this. The exception passes out through that await and ends this routine as well.
    co_await other;
    co_await Throw();
    trace += "never";
}

class SceneTest : public EngineTest {
protected:
    Component& Host() { return SceneObject::Create("Host").Add<Component>(); }
};

}  // namespace

TEST_F(SceneTest, ALoadTakesEffectAtTheFramesEndWithAllCreationStepsBeforeAnyStart) {
    Scenes::Register("test", [] {
        SceneObject::Create("A").Add<Probe>("a");
        SceneObject& hidden = SceneObject::Create("Hidden");
        hidden.Add<Probe>("hidden");
        // Switched off only after the probe was added: it still gets its creation step, but its
        // start waits until the object is shown.
        hidden.SetActive(false);
        SceneObject::Create("B").Add<Probe>("b");
    });
    SceneObject::Create("Old").Add<Probe>("old");
    const Handle kept = &SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    // Only asks for the load. The frame that follows still starts the old probe, then clears the
    // scene and builds the new one.
    Scenes::Load("test");
    EXPECT_EQ(trace, "old.create ");
    RunFrames(1);
    EXPECT_EQ(trace, "old.create old.start old.gone a.create hidden.create b.create a.start b.start ");
    EXPECT_TRUE(kept);

    trace.clear();
    Scenes::FindObject("Hidden")->SetActive(true);
    // The second frame would show a start that was given twice.
    RunFrames(2);
    EXPECT_EQ(trace, "hidden.start ");
}

TEST_F(SceneTest, ABackgroundLoadWaitsAtNineTenthsUntilItIsAllowed) {
    int prepared = 0;
    Scenes::Register("slow", [] {}, {[&] { ++prepared; }, [&] { ++prepared; }});
    const auto load = Scenes::LoadInBackground("slow");
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(prepared, 2);
    // Both preparations are over, yet progress must stay here while activation is held back.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::CurrentName(), "");
    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->isDone);
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndEndsHandlesSubscriptionsAndRoutines) {
    SceneObject& parent = SceneObject::Create("Parent");
    const Handle probe = &SceneObject::Create("Child", &parent).Add<Probe>("child");
    Signal<> signal;
    signal.Connect(probe, [] { trace += "heard "; });
    probe->StartRoutine(Write("late", 1));
    parent.Destroy();
    // A second call before the frame's end must change nothing: the trace has "child.gone" once.
    parent.Destroy();
    signal.Raise();
    EXPECT_TRUE(probe);
    // The routine was due after one second, so two seconds without "late" show that it ended with
    // its component.
    RunSeconds(2);
    signal.Raise();
    EXPECT_EQ(trace, "child.create heard child.start child.gone ");
    EXPECT_FALSE(probe);
    // A handle to something destroyed turns false, and using it throws instead of reaching freed
    // memory.
    EXPECT_THROW(probe->IsLive(), std::logic_error);
    EXPECT_EQ(Scenes::ObjectCount(), 0u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndChildrenFollowTheirParent) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    SceneObject& child = SceneObject::Create("Child");
    child.SetPosition({5, 0, 0});
    child.SetParent(&parent);
    // The child is 4 along x from the parent, whose quarter turn makes world x its own z axis, and
    // whose scale of 2 halves the distance: (0, 0, 2). Its local scale halves likewise to keep its
    // world size.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-4f);
    EXPECT_LT(glm::distance(child.Forward(), Axis::Forward), 1e-4f);
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));
    parent.Move({0, 3, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(5, 3, 0)), 1e-4f);
    parent.SetActive(false);
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(child.IsActiveInHierarchy());
}

TEST_F(SceneTest, StepsFollowScaledTimeAndOneThatThrowsDoesNotStopTheOthers) {
    AllowExceptions();
    SceneObject::Create("Broken").Add<Probe>("broken").throws = true;
    const Probe& probe = SceneObject::Create("Sound").Add<Probe>("sound");
    Time::Scale = 0.5f;
    // At half speed 61 frames come to about 0.508 s, and 25 steps in that time match a fixed step
    // of 0.02 s. The odd frame keeps the sum clear of the exact boundary at 0.5 s, where rounding
    // could decide the count.
    RunFrames(61);
    EXPECT_EQ(probe.frames, 61);
    EXPECT_EQ(probe.fixedSteps, 25);
    EXPECT_EQ(CountLogged("probe broke"), 61);
    // A frame of three seconds is cut to the longest one allowed.
    Engine::RunFrame(3);
    EXPECT_EQ(Time::RealDelta(), Time::LongestFrame);
}

TEST_F(SceneTest, ARoutineRunsAtOnceAndWaitsOutItsParts) {
    const RoutineHandle routine = Host().StartRoutine(Sequence());
    RunFrames(59);
    EXPECT_EQ(trace, "a");
    // The wait of one second ends in the 60th frame, and the wait for that frame's end is over
    // within it, so "b" and "c" arrive together.
    RunFrames(1);
    EXPECT_EQ(trace, "abc");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, RoutinesCanBeStoppedFromInsideThemselves) {
    Component& host = Host();
    // Even a wait of zero seconds suspends, so this routine is still unfinished when the next one
    // stops them all.
    host.StartRoutine(Write("old", 0));
    host.StartRoutine(StopFromInside(&host));
    RunFrames(3);
    EXPECT_EQ(trace, "on fresh");
}

TEST_F(SceneTest, AnExceptionEndsTheRoutineThatAwaitedIt) {
    AllowExceptions();
    Component& host = Host();
    // The inner routine ends at 0.5 s, so nothing can have been thrown by 0.4 s, and by 0.8 s the
    // failure is logged once.
    host.StartRoutine(After(host.StartRoutine(Write("first", 0.5f))));
    RunSeconds(0.4f);
    EXPECT_FALSE(WasLogged("routine broke"));
    RunSeconds(0.4f);
    EXPECT_EQ(CountLogged("routine broke"), 1);
    EXPECT_EQ(trace, "first");
}

TEST_F(SceneTest, ATemplatesCopyIsCompleteBeforeItsCreationStepsRun) {
    const Template base("Thing", [](SceneObject& root) { root.Add<Probe>("thing"); });
    const Template extended = base.With([](SceneObject&) { trace += "extra "; });
    EXPECT_EQ(extended.Instantiate({1, 2, 3}).Position(), Vec3(1, 2, 3));
    // The added step runs after the base's and before any creation step, though the base had
    // already added the probe by then.
    EXPECT_EQ(trace, "extra thing.create ");
    EXPECT_NE(base.Id(), extended.Id());
    EXPECT_FALSE(Template::Load("No/Such/Model"));
    EXPECT_TRUE(WasLogged("No/Such/Model"));
}
