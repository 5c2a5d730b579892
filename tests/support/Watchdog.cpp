#include "support/Watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <pthread.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define MARIGOLD_WATCHED_SLOWLY 1
#endif
#endif

#ifdef MARIGOLD_WATCHED_SLOWLY
const int Watchdog::LimitSeconds = 300;
#else
const int Watchdog::LimitSeconds = 30;
#endif

namespace {

using Clock = std::chrono::steady_clock;

/// A process forked from a test has no watchdog's thread, and may start none, so it is left to limits of its own.
bool isForked = false;
[[maybe_unused]] const int forkWatched = pthread_atfork(nullptr, nullptr, [] { isForked = true; });

/// What is watched now, if anything, and until when; one thing at a time, as the tests run on one thread.
struct Watch {
    std::mutex lock;
    const char* what = nullptr;
    Clock::time_point deadline;
};

Watch& TheWatch() {
    // Left to the end of the program, so that its thread never sees it go. It looks once a second, which a frame or a
    // settle does not notice.
    static Watch* const watch = [] {
        auto* made = new Watch;
        std::thread([made] {
            for (;; std::this_thread::sleep_for(std::chrono::seconds(1))) {
                const std::lock_guard lock(made->lock);
                if (!made->what || Clock::now() < made->deadline) continue;
                std::fprintf(stderr, "%s has not come back in %d s, so the test hangs, and is ended here.\n",
                             made->what, Watchdog::LimitSeconds);
                std::fflush(stderr);
                std::abort();
            }
        }).detach();
        return made;
    }();
    return *watch;
}

}  // namespace

Watchdog::Watchdog(const char* what) {
    if (isForked) return;
    Watch& watch = TheWatch();
    const std::lock_guard lock(watch.lock);
    watch.what = what;
    watch.deadline = Clock::now() + std::chrono::seconds(LimitSeconds);
}

Watchdog::~Watchdog() {
    if (isForked) return;
    Watch& watch = TheWatch();
    const std::lock_guard lock(watch.lock);
    watch.what = nullptr;
}
