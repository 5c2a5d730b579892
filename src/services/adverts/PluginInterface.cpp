/*
 * Gives access to the one advert manager, the one object for phone calls, and the values of a JSON
 * resource. The resource is read at the first lookup and kept in mKeys for later ones.
 */
#include "services/adverts/PluginInterface.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Resources.h"
#include "services/adverts/PluginInterfaceAndroid.h"

KelpieAdManager* PluginInterface::AdsInstance() {
    if (!adInstance) {
        SceneObject& object = SceneObject::Create("KelpieAdManager");
        object.KeepAcrossScenes();
        adInstance = &object.Add<KelpieAdManager>();
    }
    return adInstance;
}

PluginInterfaceAndroid& PluginInterface::Instance() {
    static PluginInterfaceAndroid instance;
    return instance;
}

std::string PluginInterface::GetKey(const std::string& path) {
    return FindKey(path, false).AsText();
}

std::vector<Json> PluginInterface::GetArray(const std::string& path) {
    return FindKey(path, true).Items();
}

const Json& PluginInterface::FindKey(const std::string& path, bool logSteps) {
    if (!mKeys.Exists()) {
        mKeys = Resources::ReadJson("data/Keys.json");
        // The names only: the values may be secrets.
        Log::Info("PluginInterface: keys of {}", fmt::join(mKeys.Keys(), ", "));
    }
    const Json* node = &mKeys;
    for (const std::string& step : Strings::Split(path, '/')) {
        if (logSteps) Log::Info("PluginInterface: {}", step);
        // Each step goes one level down, so "BaseLibrary/AndroidPackage" takes "BaseLibrary" from
        // the root and "AndroidPackage" from that. Only the pointer moves; the result refers into
        // mKeys, which must therefore stay unchanged while it is used.
        node = &(*node)[step];
    }
    return *node;
}
