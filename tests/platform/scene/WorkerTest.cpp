#include <chrono>
#include <mutex>
#include <thread>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Worker.h"
#include "support/EngineTest.h"
#include "support/HeldLane.h"

namespace {

class WorkerTest : public EngineTest {};

}  // namespace

TEST_F(WorkerTest, AWaitedTaskDoesNotWaitBehindCacheWorkAndSettlingWaitsForBoth) {
    Component& host = SceneObject::Create("Host").Add<Component>();
    std::mutex lock;
    std::vector<std::string> done;
    const auto note = [&](std::string name, int sleepMs = 0) {
        return [&, name = std::move(name), sleepMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
            const std::lock_guard guard(lock);
            done.push_back(name);
        };
    };
    const auto isDone = [&](std::string_view name) {
        const std::lock_guard guard(lock);
        return std::ranges::find(done, name) != done.end();
    };
    HeldLane held(host, Worker::Lane::Kept);
    host.StartRoutine(Worker::Away(note("kept"), nullptr, Worker::Lane::Kept));
    host.StartRoutine(Worker::Away(note("shown")));
    const bool isShownAtOnce = WaitUntil([&] { return isDone("shown"); });
    held.Release();
    EXPECT_TRUE(isShownAtOnce);

    // The last of all takes a while, so that settling returns only once the worker has really finished.
    host.StartRoutine(Worker::Away(note("shown later", 50)));
    Worker::Settle();
    const std::lock_guard guard(lock);
    EXPECT_EQ(done, (std::vector<std::string>{"shown", "kept", "shown later"}));
}
