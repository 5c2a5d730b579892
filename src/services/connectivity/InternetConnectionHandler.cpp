/*
 * Polls the connection in an endless routine and raises OnInternetChange only when the status
 * differs from the last one seen. Constructor takes the first reading before the routine starts,
 * so that reading raises nothing. A new listener is not told the current status on joining.
 */
#include "services/connectivity/InternetConnectionHandler.h"

#include "foundation/debug/FileLogger.h"
#include "platform/core/EnumNames.h"
#include "platform/net/Reachability.h"

namespace {

constexpr float PollSeconds = 4;

}  // namespace

// Any connection counts as the local area network; the carrier status is not reported here.
InternetConnectionHandler::Status InternetConnectionHandler::internetStatus() {
    return Reachability::IsOnline() ? Status::ReachableViaLocalAreaNetwork : Status::NotReachable;
}

void InternetConnectionHandler::AddListener(const Tracked* listener, Signal<Status>::Handler action) {
    if (!Quitting()) Instance()->OnInternetChange.Connect(listener, std::move(action));
}

void InternetConnectionHandler::RemoveListener(const Tracked* listener) {
    if (!Quitting()) Instance()->OnInternetChange.Disconnect(listener);
}

void InternetConnectionHandler::RemoveAllListeners() {
    if (!Quitting()) Instance()->OnInternetChange.DisconnectAll();
}

void InternetConnectionHandler::Constructor() {
    Object().KeepAcrossScenes();
    lastInternetStatus = internetStatus();
    StartRoutine(DetectChangeInInternet());
}

Routine InternetConnectionHandler::DetectChangeInInternet() {
    while (true) {
        // A connection that drops and returns between two polls goes unnoticed.
        co_await Seconds(PollSeconds);
        const Status now = internetStatus();
        if (now == lastInternetStatus) continue;
        FileLogger::LogToFile("Internet changed to: {}", EnumName(now));
        lastInternetStatus = now;
        OnInternetChange.Raise(now);
    }
}
