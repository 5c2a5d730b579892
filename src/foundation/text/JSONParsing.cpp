/*
 * Converts points to and from text and appends key and value pairs to a string under construction.
 * The AppendKeyValueJSONPair overloads turn their value into finished JSON text and end in
 * AppendPair, which quotes the key.
 */
#include "foundation/text/JSONParsing.h"

#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace JSONParsing {
namespace {

void AppendPair(std::string_view key, std::string_view valueText, std::string& builder) {
    builder += fmt::format("{}:{}", Json::Quote(key), valueText);
}

std::string TwoDecimals(float value) {
    const std::string text = fmt::format("{:.2f}", value);
    // A small negative such as -0.004 rounds to "-0.00", so the sign is dropped here.
    return text == "-0.00" ? "0.00" : text;
}

}  // namespace

Vec3 SafeParse(const Json& node, std::string_view key, Vec3 absent) {
    // Only a missing key yields the fallback; text that is there but is no point throws.
    return node.Has(key) ? JSONToVec3(node[key].AsText()) : absent;
}

Vec3 JSONToVec3(std::string_view text) {
    const auto pieces = Strings::Split(text, ',');
    const auto number = [&](size_t index) {
        // "1,2" throws for want of a third piece, while "1,2,3,4" reads as 1, 2, 3.
        const auto value = index < pieces.size() ? Strings::ParseFloat(pieces[index]) : std::nullopt;
        if (!value) throw JsonError(fmt::format("{} is not a point of three numbers", Json::Quote(text)));
        return *value;
    };
    return {number(0), number(1), number(2)};
}

std::string Vec3ToJSON(Vec3 point) {
    return fmt::format("\"{},{},{}\"", TwoDecimals(point.x), TwoDecimals(point.y), TwoDecimals(point.z));
}

void AppendKeyValueJSONPair(std::string_view key, std::string_view value, std::string& builder) {
    AppendPair(key, Json::Quote(value), builder);
}

// Without this overload a string literal would pick the bool one, because pointer to bool is a
// built-in conversion and the one to string_view is not.
void AppendKeyValueJSONPair(std::string_view key, const char* value, std::string& builder) {
    AppendPair(key, Json::Quote(value), builder);
}

void AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder) {
    AppendPair(key, std::to_string(value), builder);
}

void AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder) {
    // JSON has no number for infinity or NaN, so these are written as 0.
    AppendPair(key, fmt::format("{:.7g}", std::isfinite(value) ? value : 0), builder);
}

void AppendKeyValueJSONPair(std::string_view key, Vec3 value, std::string& builder) {
    AppendPair(key, Vec3ToJSON(value), builder);
}

void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder) {
    AppendKeyValueJSONPair(key, value ? "True" : "False", builder);
}

}  // namespace JSONParsing
