#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/device/Engine.h"
#include "platform/scene/Worker.h"

/// A folder that is deleted, with its content, at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

/// A running engine with an empty scene, its own data folder, seed 1, and the clock at 2026-01-10T12:00:00 UTC.
/// An exception in a callback or routine fails the test.
class EngineTest : public testing::Test, public Tracked {
protected:
    EngineTest();

    const std::filesystem::path& DataFolder() const { return m_Folder.Path(); }

    /// A frame, which ends the test program with a message if it does not come back, as when something spins in it.
    static void RunFrame();
    static void RunFrames(int count);
    static void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false when it does not within that much game time. Game time does not
    /// wait for the worker or a server, so a condition that does is for WaitUntil.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Real time that only a hang takes, however busy the machine is, and still well within a test's own time limit.
    static constexpr float HangSeconds = 300;
    /// As RunUntil for what happens in real time, such as a reply from a server or the worker's work: false only when
    /// it hangs. No wait here is a measurement. Once one wait of a test has hung, the others give up at once, so that
    /// however many it has, the test still ends with its messages before its time limit.
    [[nodiscard]] static bool WaitUntil(const std::function<bool()>& condition);
    /// Runs frames until a task given to the worker's lane now has run, and with it every task given to it before.
    [[nodiscard]] bool WaitThrough(Worker::Lane lane) const;

    /// How many lines of the log contain this text.
    int CountLogged(std::string_view piece) const;
    bool WasLogged(std::string_view piece) const { return CountLogged(piece) > 0; }
    /// The warnings and errors so far.
    const std::vector<std::string>& Complaints() const { return m_Complaints; }
    /// For a test that provokes an exception on purpose.
    void AllowExceptions() { m_ExceptionsAllowed = true; }

private:
    void OnLogged(LogLevel level, const std::string& message);

    std::vector<std::string> m_Log;
    std::vector<std::string> m_Complaints;
    bool m_ExceptionsAllowed = false;
    TemporaryFolder m_Folder;
    Engine m_Engine;
};
