#pragma once

#include "platform/scene/Component.h"

class Image;
class Text;
struct FernwayRunHouses;

/// Names the house that must be built before a locked one opens.
class HouseLockedPopup : public Component {
public:
    static HouseLockedPopup& Assemble();

    void AssignHouseDetails(const FernwayRunHouses& house, const FernwayRunHouses& prevHouse) const;

private:
    Handle<Image> EnvironmentIcon;
    Handle<Text> UnlockName, BuildToUnlock;
};

/// These mark the objects of a screen that show the houses: their list, and one of them.
class HouseHolderUI : public Component {};
class HousesMainMenuUIItem : public Component {};
