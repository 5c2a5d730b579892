/*
 * Gives each test an engine over a temporary folder, under a fixed clock, and collects what is
 * logged. The functions that wait all advance through RunFrame() and its watchdog: RunUntil()
 * counts frames of game time, while WaitUntil() goes by real time.
 */
#include "support/EngineTest.h"

#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Worker.h"
#include "support/Watchdog.h"

namespace {

/// Once one wait of a test has hung, the others give up at once.
bool hasHung = false;

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the folder's name over the six X in place, so the string has to be one that
    // can be changed.
    std::string pattern = std::filesystem::temp_directory_path() / "marigold-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made");
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // What the worker was given to write here lands before the folder goes, not after.
    {
        const Watchdog watchdog("Settling the worker");
        Worker::Settle();
    }
    std::error_code ignored;
    // With an error code a failed removal does not throw, which would end the program from within
    // a destructor.
    std::filesystem::remove_all(m_Path, ignored);
}

// m_Folder is declared before m_Engine, so the folder is there when the engine starts and goes
// only after it.
EngineTest::EngineTest() : m_Engine({.dataFolder = m_Folder.Path(), .seed = 1}) {
    hasHung = false;
    Log::Written.Connect(this, &EngineTest::OnLogged);
    Clock::ReplaceZone({});
    Clock::Replace({2026, 1, 10, 12});
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

void EngineTest::RunFrame() {
    const Watchdog watchdog("A frame");
    Engine::RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / Engine::FrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the count, so it gets a last look after the final frame, and
    // one even with 0 seconds.
    for (int framesLeft = RoundToInt(seconds / Engine::FrameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrame();
    }
    return true;
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition) {
    for (const double deadline = Time::Stopwatch() + HangSeconds; !condition(); RunFrame()) {
        if (hasHung || Time::Stopwatch() > deadline) {
            hasHung = true;
            return false;
        }
        // Leaves the processor to the worker between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool EngineTest::WaitThrough(Worker::Lane lane) const {
    const RoutineHandle task = Routines::Start(*this, Worker::Away([] {}, nullptr, lane));
    return WaitUntil([&] { return !task.IsRunning(); });
}

int EngineTest::CountLogged(std::string_view piece) const {
    return static_cast<int>(
        std::ranges::count_if(m_Log, [=](const auto& line) { return Strings::Contains(line, piece); }));
}

void EngineTest::OnLogged(LogLevel level, const std::string& message) {
    m_Log.push_back(message);
    // Exceptions land here even when allowed, as allowing them only keeps the test from failing.
    if (level != LogLevel::Info) m_Complaints.push_back(message);
    if (level == LogLevel::Exception && !m_ExceptionsAllowed) ADD_FAILURE() << "Exception: " << message;
}
