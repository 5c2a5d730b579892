#pragma once

#include "platform/scene/Component.h"
#include "services/houseads/QLHouseAd.h"

/// Shows its slot's next advert, on the image of its object, each time it is enabled.
class QLAdRenderer : public Component {
public:
    /// `defaultPackage` is the game that a click leads to while there is no advert.
    QLAdRenderer(std::string slot, std::string defaultPackage)
        : slotName(std::move(slot)), defaultLocationAndroid(std::move(defaultPackage)) {}

    void SetAdvert(QLHouseAd::Shared newAdvert);
    void Click() const;

private:
    void OnEnabled() override;

    std::string slotName, defaultLocationAndroid;
    QLHouseAd::Shared advert;
};
