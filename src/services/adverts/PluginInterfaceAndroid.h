#pragma once

#include <string>
#include <vector>

#include "platform/net/PhoneSystem.h"

/// Calls methods of the phone's own classes by name.
class PluginInterfaceAndroid {
public:
    Json CallStaticNativeCode(const std::string& javaClass, const std::string& functionName,
                              const std::vector<Json>& args = {}) const {
        return PhoneSystem::Call(javaClass, functionName, args);
    }

    /// On the object that the class's static method "instance" gives.
    Json CallNativeCode(const std::string& javaClass, const std::string& functionName,
                        const std::vector<Json>& args = {}) const {
        PhoneSystem::Call(javaClass, "instance");
        return PhoneSystem::Call(javaClass, functionName, args);
    }
};
