#pragma once

#include <deque>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"

class Text;

/// The general log facade. Its one instance shows the latest lines that were added to it on the screen.
class QLDebug : public Component {
public:
    static constexpr size_t MAX_LOGS = 50;

    static void Log(const auto& output) { ::Log::Info("{}", output); }
    static void LogWarning(const auto& output) { ::Log::Warning("{}", output); }
    static void LogError(const auto& output) { ::Log::Error("{}", output); }

    // Channels that are switched off, but for the network's errors.
    static void LogUIAction(const auto& /*output*/) {}
    static void LogIOAction(const auto& /*output*/) {}
    static void LogUnitTest(const auto& /*output*/) {}
    static void LogNetworkAction(const auto& output, bool error = false) {
        if (error) ::Log::Warning("[Network]{}", output);
    }

    /// Reports the exception and the one nested in it, if any.
    static void DumpException(const std::exception& exception);
    static void WriteExceptionInfo(const std::exception& exception);

    static QLDebug* Instance();
    void AddLog(std::string line);

private:
    void UpdateLogText();

    static inline Handle<QLDebug> m_Instance;
    std::deque<std::string> m_LogList;
    Handle<Text> m_TextComponent;
};

namespace QLSharedScripts {

/// The facade of the scripts shared between games, whose plain lines are switched off too.
class QLDebug {
public:
    static void Log(const auto& /*output*/) {}
    static void LogUIAction(const auto& /*output*/) {}
    static void LogIOAction(const auto& /*output*/) {}
    static void LogUnitTest(const auto& /*output*/) {}
    static void LogNetworkAction(const auto& output, bool error = false) { ::QLDebug::LogNetworkAction(output, error); }

    static void DumpException(const std::exception& exception);
    static void WriteExceptionInfo(const std::exception& exception);
};

}  // namespace QLSharedScripts
