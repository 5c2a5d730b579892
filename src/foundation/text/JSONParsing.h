#pragma once

#include <string>
#include <string_view>

#include "platform/core/Json.h"

/// Reads and writes single values in the form that the track documents and the house file use: a point is the text
/// "1.50,0.00,-3.25", and a flag the text "True" or "False".
namespace JSONParsing {

inline bool SafeParse(const Json& node, std::string_view key, bool absent) {
    return node[key].AsBool(absent);
}
inline int SafeParse(const Json& node, std::string_view key, int absent) {
    return node[key].AsInt(absent);
}
inline float SafeParse(const Json& node, std::string_view key, float absent) {
    return node[key].AsFloat(absent);
}
Vec3 SafeParse(const Json& node, std::string_view key, Vec3 absent);

/// Throws a JsonError unless the first three pieces of the text are numbers.
Vec3 JSONToVec3(std::string_view text);
/// With its quotes.
std::string Vec3ToJSON(Vec3 point);

/// Each appends `"key":value`; the caller adds the commas and braces.
void AppendKeyValueJSONPair(std::string_view key, std::string_view value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, const char* value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, Vec3 value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder);

}  // namespace JSONParsing
