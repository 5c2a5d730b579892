#pragma once

#include <string>
#include <string_view>

#include "foundation/debug/EditorDebug.h"
#include "foundation/debug/TypeName.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/SceneObject.h"

/// Odds and ends about time, layers, children and enumerations.
namespace Generic {

enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };

constexpr int Platform() {
    return 0;
}

/// "01h02m05s"; whole days are left out.
std::string SecondsToTimeFormat(float seconds);
/// Undoes JSON's escaping of slashes.
std::string FixURL(std::string_view url);
float GetDT(UpdateMode mode);

/// Of the direct children only.
void SetLayer(const SceneObject& parent, int layer);
void DestroyChildren(const SceneObject* parent);

/// Looks the component up once, and remembers it in `member`.
template <class T>
T* GetComponentOfType(const SceneObject& item, Handle<T>& member) {
    if (!member) member = item.Get<T>();
    return member;
}

template <class Enum>
std::vector<Enum> GetEnumValues() {
    return EnumValues<Enum>();
}

/// Passes the fields of a record's `ToJson()` to the debug log.
template <class Record>
void PrintObject(const Record& record) {
    EditorDebug::Log("Contents of type {0}:\n", PlainTypeName(typeid(Record)));
    const auto fields = record.ToJson();
    for (const std::string& name : fields.Keys()) EditorDebug::Log("{0}: {1}", name, fields[name].Dump());
}

}  // namespace Generic
