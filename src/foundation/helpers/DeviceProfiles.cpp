/*
 * Looks a device up by name in a fixed table; an unlisted one gets the screen's density and
 * neither flag.
 */
#include "foundation/helpers/DeviceProfiles.h"

#include "platform/device/Screen.h"

namespace {

// Name, density, high end, throttle. Flags left out are false, so throttling alone needs the third
// value written out.
constexpr DeviceProfiles::Device KnownDevices[] = {
    {"Macmini5,1", 0, true},
    {"asus Nexus 7", 75, true},
    {"Sony Ericsson ST25i", 282.622f},
    {"samsung GT-I9000", 235.3703f},
    {"motorola MotoA953", 144, false, true},
    {"samsung GT-I9300", 200, true},
    {"samsung GT-I9100", 300, true},
};

DeviceProfiles::Device Find(std::string_view model) {
    const auto found = std::ranges::find(KnownDevices, model, &DeviceProfiles::Device::Name);
    // The name of an unlisted device only borrows `model`, so callers take single values from the
    // result and keep no Device.
    return found == std::end(KnownDevices) ? DeviceProfiles::Device{model, Screen::Dpi()} : *found;
}

}  // namespace

const std::span<const DeviceProfiles::Device> DeviceProfiles::Profiles = KnownDevices;

float DeviceProfiles::GetDeviceDPI(std::string_view model) {
    return Find(model).DPI;
}

bool DeviceProfiles::IsCurrentDeviceHighEnd(std::string_view model) {
    return Find(model).IsDeviceHighEnd;
}

bool DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle(std::string_view model) {
    return Find(model).ThrottleLowFrameRate;
}
