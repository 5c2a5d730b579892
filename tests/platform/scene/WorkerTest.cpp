#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Worker.h"
#include "support/EngineTest.h"

namespace {

class WorkerTest : public EngineTest {};

}  // namespace

TEST_F(WorkerTest, AWaitedTaskGoesBeforeTheTasksToKeepAndSettlingWaitsForThemAll) {
    Component& host = SceneObject::Create("Host").Add<Component>();
    std::mutex lock;
    std::vector<std::string> order;
    const auto note = [&](std::string name, int sleepMs = 0) {
        return [&, name = std::move(name), sleepMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
            const std::lock_guard guard(lock);
            order.push_back(name);
        };
    };
    std::atomic<bool> released = false;
    host.StartRoutine(Worker::Away([&] {
        while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }));
    host.StartRoutine(Worker::Away(note("kept 1"), nullptr, Worker::Lane::Kept));
    // The last of all takes a while, so that settling returns only once the worker has really finished.
    host.StartRoutine(Worker::Away(note("kept 2", 50), nullptr, Worker::Lane::Kept));
    host.StartRoutine(Worker::Away(note("shown")));
    released = true;

    Worker::Settle();
    const std::lock_guard guard(lock);
    EXPECT_EQ(order, (std::vector<std::string>{"shown", "kept 1", "kept 2"}));
}
