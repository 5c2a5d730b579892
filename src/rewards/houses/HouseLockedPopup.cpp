/*
 * Builds the popup from its layout and fills it with the locked house's name and picture and the
 * name of the house to build first.
 */
#include "rewards/houses/HouseLockedPopup.h"

#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "rewards/houses/FernwayRunHouses.h"

HouseLockedPopup& HouseLockedPopup::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("HouseLockedPopup");
    auto& popup = layout.Root().Add<HouseLockedPopup>();
    layout.Bind(popup.EnvironmentIcon, "EnvironmentIcon");
    layout.Bind(popup.UnlockName, "UnlockName");
    layout.Bind(popup.BuildToUnlock, "BuildToUnlock");
    // Closing destroys the object, so the reference that Assemble returned must not be used
    // afterwards.
    layout.OnClick("CloseButton", &popup, [&popup] { popup.Object().Destroy(); });
    return popup;
}

void HouseLockedPopup::AssignHouseDetails(const FernwayRunHouses& house, const FernwayRunHouses& prevHouse) const {
    UnlockName->text = house.houseName;
    // A previous house named "Mill" gives "BUILD MILL TO UNLOCK".
    BuildToUnlock->text = fmt::format("BUILD {} TO UNLOCK", Strings::ToUpper(prevHouse.houseName));
    EnvironmentIcon->sprite = house.HouseShowcase;
}
