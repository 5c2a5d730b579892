/*
 * Classifies screen shapes, rounds to tens, keeps flags as integers in Preferences, draws weighted
 * indices, and turns a click on the settings button into a logged event and a raised signal.
 */
#include "foundation/helpers/KTHelpers.h"

#include <numeric>

#include "platform/net/Analytics.h"
#include "platform/storage/Preferences.h"

namespace KTHelpers {

std::string GetAspectRatio(int screenWidth, int screenHeight) {
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (ratio >= 1.87f) return "19.5:9";
    if (ratio >= 1.74f) return "16:9";
    if (ratio > 1.6f) return "5:3";
    return ratio == 1.6f ? "16:10" : "4:3";
}

int RoundToNearestTen(int value) {
    return TruncateToInt(std::nearbyint(value / 10.0) * 10);
}

bool GetBool(std::string_view key, bool defaultValue) {
    return Preferences::GetInt(key, defaultValue) == 1;
}

void SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value);
}

// Subtracts the weights from the draw until it falls below zero: weights 1 and 3 with a draw of 2
// leave 1, then -2, so index 1 wins.
float Choose(std::span<const float> weights) {
    float draw = std::accumulate(weights.begin(), weights.end(), 0.0f) * Random::Value();
    size_t chosen = 0;
    for (size_t i = 0; i < weights.size() && draw >= 0; ++i) {
        // The index moves on only to a positive weight, so entries of zero are passed over; when
        // all are zero, index 0 stands.
        if (weights[i] > 0) chosen = i;
        draw -= weights[i];
    }
    return static_cast<float>(chosen);
}

void SettingsButtonOnClick() {
    Analytics::LogEvent("MenuOptions");
    SettingsRequested.Raise();
}

}  // namespace KTHelpers
