#pragma once

#include <vector>

#include "menus/stack/IMenu.h"
#include "services/houseads/QLHouseAd.h"

class MoreGamesFreeCoins;

/// The page of the publisher's other games, with a gift of coins. Their feed is fetched once and then kept for good.
class KelpieMoreGamesManager : public IMenu {
public:
    static void Assemble();

    Signal<const std::string&> advertImageDownloaded;

    const std::vector<QLHouseAd::Shared>& Adverts() const { return adverts; }

    void Show() override;
    void BackButtonOnClick() { Hide(); }
    void FreeCoinsOnClick();
    /// Reads the cache; with `force`, downloads the feed if there was none.
    void GetMoreGames(bool force);

private:
    void Bind(const Layout& layout) override;
    void CreationStep() override;
    void FrameStep() override;
    void OnQuit() override;

    void AdvertImageDownloaded(const std::string& slotId) const { advertImageDownloaded.Raise(slotId); }
    Routine PollFeed();
    void LoadFromCache();
    Routine DownloadFeed();
    /// Makes the tiles; false, with nothing changed, for a text that is no feed.
    bool SetUp(const std::string& adString);
    void AddTile(const QLHouseAd::Shared& advert);
    Routine DownloadImageForAdvert(QLHouseAd::Shared advert);

    Handle<SceneObject> adParent, m_NoGames;
    Handle<MoreGamesFreeCoins> freeCoins;
    /// The top screen when the page was opened.
    Handle<IMenu> m_Beneath;

    std::vector<QLHouseAd::Shared> adverts;
    bool downloadedJson = false;
    /// The cache has been read, or found missing or unfit.
    bool cacheRead = false;
    /// The one download of this screen's life has been started.
    bool settingUp = false;
    int imgDownloadAttempts = 0;
};
