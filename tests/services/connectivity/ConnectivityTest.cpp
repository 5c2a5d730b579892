/*
 * Flips the offline setting for set spans of time and checks which changes a listener hears.
 */
#include "platform/storage/Settings.h"
#include "services/connectivity/InternetConnectionHandler.h"
#include "support/EngineTest.h"

using ConnectivityTest = EngineTest;

TEST_F(ConnectivityTest, OnlyAChangeThatLastsUntilTheNextLookIsReported) {
    using Status = InternetConnectionHandler::Status;
    std::vector<Status> heard;
    InternetConnectionHandler::AddListener(this, [&](Status status) { heard.push_back(status); });
    // Two seconds offline followed by three online go unreported, while the nine seconds offline
    // give the single NotReachable.
    for (const auto& [offline, seconds] : {std::pair{true, 2.f}, {false, 3.f}, {true, 9.f}}) {
        Settings::Set("offline", offline);
        RunSeconds(seconds);
    }
    EXPECT_FALSE(InternetConnectionHandler::HasInternet());
    // The listener goes before the return online, so that change is not recorded.
    InternetConnectionHandler::RemoveListener(this);
    Settings::Set("offline", false);
    RunSeconds(5);
    EXPECT_EQ(heard, std::vector{Status::NotReachable});
}
