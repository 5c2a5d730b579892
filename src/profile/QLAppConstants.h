#pragma once

#include <optional>
#include <string>

#include "platform/storage/Settings.h"

/// How the application is known to the store and to the publisher's servers.
class QLAppConstants {
public:
    static constexpr const char* appReferralName = "Marigold run";
    static constexpr const char* AndroidPackageName = "com.kelpiesoft.marigoldrungame";
    static constexpr const char* AndroidPackageId = "com/kelpiesoft/marigoldrungame/";
    static constexpr bool CompileForAmazonAppStore = false;
    static inline int PreferredPicSize = 64;

    /// None while the host is not set.
    static std::optional<std::string> AppPHPBackendURL() { return Settings::Url("studioHost", "/api"); }
    static std::optional<std::string> AndroidHouseAdLink() { return Settings::Url("advertHost", "/ad/56.json/true"); }
};
