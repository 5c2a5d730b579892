#include "platform/scene/Worker.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace {

/// The thread and its queue. It keeps itself alive through its own share of this state, and touches nothing else.
class Thread {
public:
    static Thread& Instance() {
        static const std::shared_ptr<Thread> thread = Start();
        return *thread;
    }

    /// The task must not throw.
    void Add(Worker::Task task) {
        {
            const std::lock_guard lock(m_Lock);
            m_Tasks.push_back(std::move(task));
        }
        m_Woken.notify_one();
    }

private:
    static std::shared_ptr<Thread> Start() {
        auto thread = std::make_shared<Thread>();
        std::thread([thread] { thread->Run(); }).detach();
        return thread;
    }

    [[noreturn]] void Run() {
        for (;;) {
            Worker::Task task;
            {
                std::unique_lock lock(m_Lock);
                m_Woken.wait(lock, [this] { return !m_Tasks.empty(); });
                task = std::move(m_Tasks.front());
                m_Tasks.pop_front();
            }
            task();
        }
    }

    std::mutex m_Lock;
    std::condition_variable m_Woken;
    std::deque<Worker::Task> m_Tasks;
};

/// What the frame learns of a task's end. The worker writes it before it sets `isDone`, and not after.
struct Outcome {
    std::atomic<bool> isDone = false;
    /// Copying it cannot throw, so a task that failed for want of memory is still reported.
    std::exception_ptr exception;
};

}  // namespace

Routine Worker::Away(Task task, std::shared_ptr<std::string> failure) {
    const auto outcome = std::make_shared<Outcome>();
    Thread::Instance().Add([task = std::move(task), outcome]() noexcept {
        try {
            task();
        } catch (...) {
            outcome->exception = std::current_exception();
        }
        outcome->isDone.store(true, std::memory_order_release);
    });
    while (!outcome->isDone.load(std::memory_order_acquire)) co_await NextFrame();
    if (!outcome->exception) co_return;
    std::string reason = DescribeException(outcome->exception);
    if (failure) {
        *failure = std::move(reason);
    } else {
        Log::Error("A task away from the frame failed: {}", reason);
    }
}

Routine Worker::Write(std::filesystem::path file, std::string content) {
    const auto failure = std::make_shared<std::optional<std::string>>();
    // Syncing the file alone can take longer than a frame.
    co_await Away([failure, file, content = std::move(content)] { *failure = Files::WriteAway(file, content); });
    if (*failure) Log::Error("{}", **failure);
}
