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
    void Add(Worker::Task task, Worker::Lane lane) {
        {
            const std::lock_guard lock(m_Lock);
            Queue(lane).push_back(std::move(task));
        }
        m_Woken.notify_all();
    }

    void Settle() {
        std::unique_lock lock(m_Lock);
        m_Woken.wait(lock, [this] { return !m_IsRunning && m_Shown.empty() && m_Kept.empty(); });
    }

private:
    static std::shared_ptr<Thread> Start() {
        auto thread = std::make_shared<Thread>();
        std::thread([thread] { thread->Run(); }).detach();
        return thread;
    }

    std::deque<Worker::Task>& Queue(Worker::Lane lane) { return lane == Worker::Lane::Shown ? m_Shown : m_Kept; }

    [[noreturn]] void Run() {
        for (;;) {
            Worker::Task task;
            {
                std::unique_lock lock(m_Lock);
                m_IsRunning = false;
                m_Woken.notify_all();
                m_Woken.wait(lock, [this] { return !m_Shown.empty() || !m_Kept.empty(); });
                auto& tasks = m_Shown.empty() ? m_Kept : m_Shown;
                task = std::move(tasks.front());
                tasks.pop_front();
                m_IsRunning = true;
            }
            task();
        }
    }

    std::mutex m_Lock;
    /// Wakes the worker for a new task, and those who settle once it is idle.
    std::condition_variable m_Woken;
    std::deque<Worker::Task> m_Shown;
    std::deque<Worker::Task> m_Kept;
    bool m_IsRunning = false;
};

/// What the frame learns of a task's end. The worker writes it before it sets `isDone`, and not after.
struct Outcome {
    std::atomic<bool> isDone = false;
    /// Copying it cannot throw, so a task that failed for want of memory is still reported.
    std::exception_ptr exception;
};

}  // namespace

Routine Worker::Away(Task task, std::shared_ptr<std::string> failure, Lane lane) {
    const auto outcome = std::make_shared<Outcome>();
    Thread::Instance().Add(
        [task = std::move(task), outcome]() noexcept {
            try {
                task();
            } catch (...) {
                outcome->exception = std::current_exception();
            }
            outcome->isDone.store(true, std::memory_order_release);
        },
        lane);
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
    co_await Away([failure, file, content = std::move(content)] { *failure = Files::WriteAway(file, content); },
                  nullptr, Lane::Kept);
    if (*failure) Log::Error("{}", **failure);
}

void Worker::Settle() {
    Thread::Instance().Settle();
}
