#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Worker.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/HeldLane.h"

namespace {

class WorkerTest : public EngineTest {
protected:
    Component& m_Host = SceneObject::Create("Host").Add<Component>();
};

/// Whether the thread sleeps, waiting for something, as the system sees it.
bool IsAsleep(pid_t thread) {
    std::ifstream stat(fmt::format("/proc/self/task/{}/stat", thread));
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    // The state follows the name, which is in brackets and may hold anything.
    const size_t nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && line.compare(nameEnd, 3, ") S") == 0;
}

}  // namespace

TEST_F(WorkerTest, AWaitedTaskAndAnythingShownDoNotWaitBehindCacheWork) {
    std::mutex lock;
    std::vector<std::string> done;
    const auto note = [&](std::string name) {
        return [&, name = std::move(name)] {
            const std::lock_guard guard(lock);
            done.push_back(name);
        };
    };
    const auto file = DataFolder() / "kept.txt";
    HeldLane held(m_Host, Worker::Lane::Kept);
    m_Host.StartRoutine(Worker::Away(note("kept"), nullptr, Worker::Lane::Kept));
    m_Host.StartRoutine(Worker::Write(file, "kept"));
    const RoutineHandle shown = m_Host.StartRoutine(Worker::Away(note("shown")));
    ASSERT_TRUE(WaitUntil([&] { return !shown.IsRunning(); }));
    // Each lane runs its tasks in order, so what went on the shown lane before this task has run too.
    EXPECT_FALSE(Files::Exists(file));
    {
        const std::lock_guard guard(lock);
        EXPECT_EQ(done, (std::vector<std::string>{"shown"}));
    }

    held.Release();
    Worker::Settle();
    EXPECT_EQ(Files::Read(file), "kept");
    const std::lock_guard guard(lock);
    EXPECT_EQ(done, (std::vector<std::string>{"shown", "kept"}));
}

TEST_F(WorkerTest, SettlingWaitsForBothLanesAndForTheTaskThatIsRunning) {
    // The last task of all is held until another thread sleeps in Settle, which then must wait for it.
    HeldLane held(m_Host, Worker::Lane::Kept);
    while (!held.IsHolding()) std::this_thread::yield();

    std::atomic<pid_t> settler = 0;
    std::atomic<bool> hasSettled = false, wasOverWhenSettled = false;
    std::thread settling([&] {
        settler = gettid();
        Worker::Settle();
        wasOverWhenSettled = held.IsOver();
        hasSettled = true;
    });
    // A settle that passes over the lane or the task that is running returns without sleeping.
    while (!hasSettled && (settler == 0 || !IsAsleep(settler))) std::this_thread::yield();
    held.Release();
    settling.join();
    EXPECT_TRUE(wasOverWhenSettled);
}

TEST_F(WorkerTest, SettlingFromATaskOfTheWorkerFailsAtOnce) {
    for (const Worker::Lane lane : {Worker::Lane::Shown, Worker::Lane::Kept}) {
        const auto failure = std::make_shared<std::string>();
        const RoutineHandle task = m_Host.StartRoutine(Worker::Away([] { Worker::Settle(); }, failure, lane));
        ASSERT_TRUE(WaitUntil([&] { return !task.IsRunning(); }));
        EXPECT_TRUE(failure->starts_with("Worker::Settle was called from a task of the worker")) << *failure;
    }
}
