#pragma once

#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Log.h"

/// Calls into the phone's own system. A desktop has none, so each call is logged and its answer is absent.
class PhoneSystem {
public:
    /// The arguments stay out of the log, since they may hold secrets.
    static Json Call(std::string_view className, std::string_view member, const std::vector<Json>& /*arguments*/ = {}) {
        Log::Info("PhoneSystem: {}.{} is not available on this device", className, member);
        return {};
    }

    /// The version number of the phone's system; 0 when it cannot be read.
    static int SdkLevel() { return Call("android.os.Build$VERSION", "SDK_INT").AsInt(); }
};
