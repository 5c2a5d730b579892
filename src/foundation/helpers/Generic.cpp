/*
 * Formats time, picks the frame time for an update mode, and acts on a parent's direct children
 * without touching the parent itself.
 */
#include "foundation/helpers/Generic.h"

#include "platform/core/DateTime.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"

namespace Generic {

std::string SecondsToTimeFormat(float seconds) {
    // The sign is dropped: -3725 reads 01h02m05s, as 3725 does.
    const TimeSpan span = TimeSpan::FromSeconds(std::abs(seconds));
    return fmt::format("{:02}h{:02}m{:02}s", span.Hours(), span.Minutes(), span.Seconds());
}

std::string FixURL(std::string_view url) {
    return Strings::Replace(url, "\\/", "/");
}

float GetDT(UpdateMode mode) {
    // AnimatePhysics gets the fixed step however long the frame took; UnscaledTime falls to the
    // default.
    switch (mode) {
        case UpdateMode::Normal: return Time::Delta();
        case UpdateMode::AnimatePhysics: return Time::FixedStep;
        default: return Time::RealDelta();
    }
}

void SetLayer(const SceneObject& parent, int layer) {
    for (SceneObject* child : parent.Children()) child->layer = layer;
}

void DestroyChildren(const SceneObject* parent) {
    // A null parent is reported and otherwise ignored.
    if (!parent) return EditorDebug::LogWarning("QLUtils:/ DestroyChildren [transform == null]");
    for (SceneObject* child : parent->Children()) child->Destroy();
}

}  // namespace Generic
