#pragma once

#include <span>
#include <string_view>

#include "platform/device/Application.h"

/// Devices that misreport their screen density or need special handling. `model` must match a row exactly.
class DeviceProfiles {
public:
    struct Device {
        std::string_view Name;
        float DPI = 0;
        bool IsDeviceHighEnd = false;
        bool ThrottleLowFrameRate = false;
    };

    static const std::span<const Device> Profiles;

    /// The screen's own density for a device that is not listed.
    static float GetDeviceDPI(std::string_view model = Application::DeviceModel());
    static bool IsCurrentDeviceHighEnd(std::string_view model = Application::DeviceModel());
    static bool IsCurrentDeviceRequiringFPSThrottle(std::string_view model = Application::DeviceModel());
};
