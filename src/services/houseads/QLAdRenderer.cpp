/*
 * Fetches its slot's next advert on each enabling and shows the picture; a click is logged and
 * opens that advert, or the default package's store page if there is none.
 */
#include "services/houseads/QLAdRenderer.h"

#include "platform/net/Analytics.h"
#include "platform/ui/widgets/Image.h"
#include "profile/QLAppConstants.h"
#include "services/houseads/QLHouseAdManager.h"

void QLAdRenderer::OnEnabled() {
    QLHouseAdManager& adverts = *QLHouseAdManager::Instance();
    const auto next = adverts.GetAdFromSlot(slotName);
    // An advert for this very game is passed over by asking the slot once more; the second answer
    // is taken whatever it is.
    SetAdvert(next && next->adURL == QLAppConstants::AndroidPackageName ? adverts.GetAdFromSlot(slotName) : next);
}

void QLAdRenderer::SetAdvert(QLHouseAd::Shared newAdvert) {
    advert = std::move(newAdvert);
    if (advert && advert->image) Object().GetOrAdd<Image>().sprite = advert->image;
}

void QLAdRenderer::Click() const {
    if (!advert) return QLHouseAdInterface::OpenStorePage(defaultLocationAndroid);
    Analytics::LogEvent("houseads", "clicked", advert->slotId);
    advert->AdvertPressed();
}
