#pragma once

#include "platform/storage/Settings.h"

/// Whether the device is connected. A desktop counts as online unless the setting "offline" says otherwise.
class Reachability {
public:
    static bool IsOnline() { return !Settings::GetBool("offline"); }
};
