/*
 * Turns each request into a named call through PhoneSystem. General requests go to "MainActivity"
 * by way of CallMainActivityFunction, while those of HouseAds go to "HouseAdManager" through its
 * private Call.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/net/PhoneSystem.h"

/// Calls into the publisher's main activity on a phone. Here each is logged, and has no answer.
class QLAndroidInterface {
public:
    static Json GetMainActivity() { return {}; }
    static Json CallMainActivityFunction(std::string_view functionName, const std::vector<Json>& parameters = {}) {
        return PhoneSystem::Call("MainActivity", functionName, parameters);
    }

    static bool isOnline() { return CallMainActivityFunction("isOnline").AsBool(); }
    static bool IsAndroid4p3() { return CallMainActivityFunction("isAndroidFourPointThree").AsBool(); }
    // Both arguments are ignored: the call carries no parameters, so they have no effect on what
    // is rated.
    static void RateGame(std::string_view /*name*/, std::string_view /*package*/) {
        CallMainActivityFunction("showRate");
    }

    class HouseAds {
    public:
        static void CheckManagerLoaded() { CallMainActivityFunction("getHouseAdManager"); }
        static void ShowMoreGamesInMarketPlace() { Call("showMoreGamesInMarketPlace", {}); }
        static void ShowAppLinkInMarketPlace(std::string_view packageName) {
            Call("showAppLinkInMarketPlace", {packageName});
        }
        // The arguments travel as a plain list without names, so their order is part of the
        // contract: package, referring app, slot.
        static void ShowAppLinkInMarketPlaceWithReferral(std::string_view packageName, std::string_view referralAppName,
                                                         std::string_view adSlotName) {
            Call("showAppLinkInMarketPlaceWithReferral", {packageName, referralAppName, adSlotName});
        }

    private:
        // Requests the manager from the main activity before every call, so no method here depends
        // on an earlier set-up step.
        static void Call(std::string_view method, const std::vector<Json>& arguments) {
            CheckManagerLoaded();
            PhoneSystem::Call("HouseAdManager", method, arguments);
        }
    };

    struct PushNotifications {
        static void Initialize() { CallMainActivityFunction("pushNotificationsInitialize"); }
    };
};
