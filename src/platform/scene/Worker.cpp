#include "platform/scene/Worker.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace {

/// Whether this thread is one of the worker's.
thread_local bool isWorker = false;

/// A thread and its queue. It keeps itself alive through its own share of this state, and touches nothing else.
class Thread {
public:
    /// Each lane has a thread of its own.
    static Thread& Of(Worker::Lane lane) {
        static const std::shared_ptr<Thread> shown = Start(), kept = Start();
        return lane == Worker::Lane::Shown ? *shown : *kept;
    }

    /// The task must not throw.
    void Add(Worker::Task task) {
        {
            const std::lock_guard lock(m_Lock);
            m_Tasks.push_back(std::move(task));
        }
        m_Woken.notify_all();
    }

    void Settle() {
        std::unique_lock lock(m_Lock);
        m_Woken.wait(lock, [this] { return !m_IsRunning && m_Tasks.empty(); });
    }

private:
    static std::shared_ptr<Thread> Start() {
        auto thread = std::make_shared<Thread>();
        std::thread([thread] { thread->Run(); }).detach();
        return thread;
    }

    [[noreturn]] void Run() {
        isWorker = true;
        for (;;) {
            Worker::Task task;
            {
                std::unique_lock lock(m_Lock);
                m_IsRunning = false;
                m_Woken.notify_all();
                m_Woken.wait(lock, [this] { return !m_Tasks.empty(); });
                task = std::move(m_Tasks.front());
                m_Tasks.pop_front();
                m_IsRunning = true;
            }
            task();
        }
    }

    std::mutex m_Lock;
    /// Wakes the thread for a new task, and those who settle once it is idle.
    std::condition_variable m_Woken;
    std::deque<Worker::Task> m_Tasks;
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
    Thread::Of(lane).Add([task = std::move(task), outcome]() noexcept {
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

Routine Worker::Write(std::filesystem::path file, std::string content, std::shared_ptr<bool> written) {
    return Write(
        std::move(file), [content = std::move(content)]() mutable { return std::move(content); }, std::move(written));
}

Routine Worker::Write(std::filesystem::path file, std::function<std::string()> make, std::shared_ptr<bool> written) {
    const auto failure = std::make_shared<std::optional<std::string>>();
    if (!written) written = std::make_shared<bool>();
    *written = false;
    // Syncing the file alone can take longer than a frame.
    co_await Away(
        [failure, written, file, make = std::move(make)]() mutable {
            // What made the content goes here and now, before the frame hears of the end: what it shares with the
            // frame is then let go on the frame's thread.
            const std::string content = std::exchange(make, nullptr)();
            if (content.empty()) return;
            *failure = Files::WriteAway(file, content);
            *written = !*failure;
        },
        nullptr, Lane::Kept);
    if (*failure) Log::Error("{}", **failure);
}

void Worker::Settle() {
    if (isWorker)
        throw std::logic_error("Worker::Settle was called from a task of the worker, which would wait for itself");
    // A task gives no other task, so once each thread has settled, both have.
    Thread::Of(Lane::Shown).Settle();
    Thread::Of(Lane::Kept).Settle();
}
