#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/helpers/IListExtension.h"
#include "platform/core/Signal.h"

/// The publisher's small shared routines.
namespace KTHelpers {

/// "19.5:9", "16:9", "5:3", "16:10" or "4:3", for a screen held upright.
std::string GetAspectRatio(int screenWidth, int screenHeight);
/// Halves go to the even ten: 15 and 25 both give 20.
int RoundToNearestTen(int value);
constexpr bool IsOdd(int value) {
    return (value & 1) != 0;
}

/// A preference kept as 1 or 0.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

// There is no social sign-in.
inline std::string FacebookID() {
    return {};
}
inline std::string FacebookAccessToken() {
    return {};
}
inline std::string FacebookFriendsID() {
    return {};
}

/// An index drawn in proportion to its weight.
float Choose(std::span<const float> weights);
using IListExtension::Move;

/// The menu stack answers with its forward sound and the settings.
inline Signal<> SettingsRequested;
void SettingsButtonOnClick();

}  // namespace KTHelpers
