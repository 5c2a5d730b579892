#pragma once

#include "platform/core/Log.h"
#include "platform/net/Analytics.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/widgets/Image.h"
#include "services/houseads/QLHouseAd.h"

/// One game's tile on the more-games page. It shows the game's image from the next time it is enabled.
class KelpieMoreGamesRenderer : public Component {
public:
    explicit KelpieMoreGamesRenderer(const Layout& tile) {
        tile.Bind(m_Picture, "Picture");
        tile.OnClick("", this, [this] { Click(); });
    }

    void SetAdvert(QLHouseAd::Shared newAdvert) {
        advert = std::move(newAdvert);
        OnEnabled();
    }

    void Click() const {
        Log::Info("MORE GAMES CLICKED");
        if (!advert) return;
        Analytics::LogEvent("More_Games", "Clicked", advert->slotId);
        advert->AdvertPressed();
    }

private:
    void OnEnabled() override {
        if (advert && advert->image) m_Picture->sprite = advert->image;
    }

    QLHouseAd::Shared advert;
    Handle<Image> m_Picture;
};
