/*
 * Reports exceptions to the log, and shows recently added lines in a text on the screen. Both
 * DumpException methods share one routine and differ only in the writer they pass, which gives the
 * message once or twice. The text's layout is loaded when Instance first needs it, and each added
 * line rebuilds the whole text.
 */
#include "foundation/debug/QLDebug.h"

#include "foundation/debug/TypeName.h"
#include "platform/ui/Ui.h"

namespace {

// The type named is that of the object actually thrown, provided it was caught by reference, since
// typeid looks up the dynamic type of a polymorphic class.
void WriteInfo(const std::exception& exception, int messageLines) {
    std::string text;
    for (int line = 0; line < messageLines; ++line) text += fmt::format("Message: {}\n", exception.what());
    // A standard exception does not record where it was thrown.
    Log::Error("{}Exception Type: {}\nSource: \nStrackTrace: \nTargetSite: ", text, FullTypeName(typeid(exception)));
}

void Dump(const std::exception& exception, void (*writeInfo)(const std::exception&)) {
    Log::Write(LogLevel::Exception, Log::Format("{}", exception.what()));
    Log::Warning("--------- Outer Exception Data ---------");
    writeInfo(exception);
    try {
        // Throws only if the exception carries a nested one, so the catch below is the normal way
        // to reach it. One level is unwrapped; deeper ones are not reported.
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        Log::Warning("--------- Inner Exception Data ---------");
        writeInfo(inner);
    }
}

}  // namespace

void QLDebug::DumpException(const std::exception& exception) {
    Dump(exception, WriteExceptionInfo);
}

void QLDebug::WriteExceptionInfo(const std::exception& exception) {
    WriteInfo(exception, 1);
}

QLDebug* QLDebug::Instance() {
    if (!m_Instance) {
        const Layout layout = Layout::Load("QLDebug");
        m_Instance = &layout.Root().Add<QLDebug>();
        // UpdateLogText writes through this handle, so it is bound before a caller gets the
        // instance.
        layout.Bind(m_Instance->m_TextComponent, "LogText");
    }
    return m_Instance;
}

void QLDebug::AddLog(std::string line) {
    m_LogList.push_back(std::move(line));
    // One line comes in and at most one goes out: with 50 held, the next one drops the oldest.
    if (m_LogList.size() > MAX_LOGS) m_LogList.pop_front();
    UpdateLogText();
}

void QLDebug::UpdateLogText() {
    std::string text;
    for (const std::string& line : m_LogList) text.append(line).push_back('\n');
    m_TextComponent->text = std::move(text);
}

void QLSharedScripts::QLDebug::DumpException(const std::exception& exception) {
    Dump(exception, WriteExceptionInfo);
}

void QLSharedScripts::QLDebug::WriteExceptionInfo(const std::exception& exception) {
    WriteInfo(exception, 2);
}
