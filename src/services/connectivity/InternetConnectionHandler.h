#pragma once

#include "foundation/scene/Singleton.h"
#include "platform/core/Signal.h"

/// Looks at the connection every few seconds and tells its listeners when that has changed.
class InternetConnectionHandler : public Singleton<InternetConnectionHandler> {
public:
    enum class Status { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

    static Status internetStatus();
    static bool HasInternet() { return internetStatus() != Status::NotReachable; }

    /// These three do nothing once the application is quitting.
    static void AddListener(const Tracked* listener, Signal<Status>::Handler action);
    static void RemoveListener(const Tracked* listener);
    static void RemoveAllListeners();

private:
    void Constructor() override;
    Routine DetectChangeInInternet();

    Signal<Status> OnInternetChange;
    Status lastInternetStatus = Status::NotReachable;
};
