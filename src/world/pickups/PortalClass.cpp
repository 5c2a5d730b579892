/*
 * Shows, moves and hides the portal, and gives it a look by switching on one of its children,
 * which are named after the themes.
 */
#include "world/pickups/PortalClass.h"

#include "platform/core/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "world/track/enCellTheme.h"

void PortalClass::SetType(PortalType destination) {
    type = destination;
    // A value without a name is stored, but the look stays as it was.
    if (EnumName(destination).empty()) return;
    for (const enCellTheme theme : EnumValues<enCellTheme>()) {
        Object().Require(EnumName(theme)).SetActive(theme == static_cast<enCellTheme>(destination));
    }
}

void PortalClass::PlaceAt(Vec3 position) {
    Object().SetPosition(position);
    Object().SetActive(true);
}

void PortalClass::Park() {
    Object().SetActive(false);
}
