#pragma once

#include <string>

#include "platform/core/Json.h"
#include "services/adverts/KelpieAdManager.h"

class PluginInterfaceAndroid;

/// The hub through which the game reaches the adverts and the phone's own system.
class PluginInterface {
public:
    /// Made on first use, on an object that outlives scene loads.
    static KelpieAdManager* AdsInstance();
    static PluginInterfaceAndroid& Instance();

    /// Values of the resource "Keys", by a path such as "BaseLibrary/AndroidPackage".
    static std::string GetKey(const std::string& path);
    static std::vector<Json> GetArray(const std::string& path);
    static std::string GetPackageName() { return GetKey("BaseLibrary/AndroidPackage"); }

private:
    static const Json& FindKey(const std::string& path, bool logSteps);

    static inline Handle<KelpieAdManager> adInstance;
    static inline Json mKeys;
};
