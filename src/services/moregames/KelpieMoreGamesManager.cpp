/*
 * Fills the more-games page from a JSON feed. PollFeed runs from creation: it tries the cached
 * feed, otherwise checks every second for a connection to start the download, and once a feed is
 * in, fetches the missing images one by one. Cached and downloaded text both become tiles through
 * SetUp, whose success sets downloadedJson; after that adverts no longer grows. The page also
 * offers a coin reward through MoreGamesFreeCoins, which it updates each frame while showing.
 */
#include "services/moregames/KelpieMoreGamesManager.h"

#include "menus/stack/NMenuManager.h"
#include "platform/net/Http.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Worker.h"
#include "platform/storage/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "profile/QLAppConstants.h"
#include "services/moregames/KelpieMoreGamesRenderer.h"
#include "services/moregames/MoreGamesFreeCoins.h"

namespace {

constexpr const char* LogName = "KTMGManager";
constexpr int FreeCoins = 200;
constexpr float DownloadDelay = 2;
constexpr int FailuresPerLogLine = 11;
/// The tiles beyond the eighth lie on its place; a feed cannot pile up more than this.
constexpr size_t MostTiles = 64;

const Vec2 TilePlaces[] = {{0, 120},   {160, 120},   {-160, -20}, {0, -20},
                           {160, -20}, {-160, -160}, {0, -160},   {160, -160}};

std::filesystem::path jsonCacheFilePath() {
    return QLHouseAd::CacheFolder() / "moreGames.json";
}

QLHouseAd::Shared ReadSlot(const Json& slot) {
    return std::make_shared<QLHouseAd>(QLHouseAd{
        .slotId = slot["slotid"].AsText(),
        .updateTime = slot["updatetime"].AsInt(),
        .adURL = slot["adurl"].AsText(),
        .imageURL = slot["imgurl"].AsText(),
        .HD = slot["hd"].AsBool(),
        .active = slot["active"].AsBool(),
        .defaultAd = slot["defaultad"].AsBool(),
        .x = slot["x"].AsFloat(),
        .y = slot["y"].AsFloat(),
    });
}

}  // namespace

void KelpieMoreGamesManager::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MoreGames = Load<KelpieMoreGamesManager>("MoreGames");
}

void KelpieMoreGamesManager::Bind(const Layout& layout) {
    layout.Bind(adParent, "adParent");
    layout.Bind(m_NoGames, "NoGames");
    freeCoins = &layout.Object("freeCoins").Add<MoreGamesFreeCoins>(layout.Within("freeCoins"), layout.Object("Panel"));
    layout.OnClick("back", this, &KelpieMoreGamesManager::BackButtonOnClick);
    layout.OnClick("ClaimButton", this, &KelpieMoreGamesManager::FreeCoinsOnClick);
}

void KelpieMoreGamesManager::CreationStep() {
    StartRoutine(PollFeed());
}

void KelpieMoreGamesManager::Show() {
    freeCoins->Init(FreeCoins, MoreGamesFreeCoins::RewardType::Coins);
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", "MoreGames");
    IMenu::Show();
    // Read after IMenu::Show, so it holds the top screen as the opening left it. FrameStep hides
    // the page as soon as Top gives another.
    m_Beneath = NMenuManager::Manager->Top();
}

void KelpieMoreGamesManager::FrameStep() {
    if (!IsPanelShowing()) return;
    // The top bar stays in reach, and can lead to another screen.
    if (NMenuManager::Manager->Top() != m_Beneath) return Hide();
    freeCoins->UpdateTime();
    FitBannerSpacers();
}

void KelpieMoreGamesManager::FreeCoinsOnClick() {
    // OnClick makes no check of its own, so a tap during the flight or the wait has to be dropped
    // here.
    if (freeCoins->CanClaim()) StartRoutine(freeCoins->OnClick());
}

void KelpieMoreGamesManager::OnQuit() {
    // Pays a reward whose pictures are still in flight; with none in flight Settle does nothing.
    freeCoins->Settle();
}

Routine KelpieMoreGamesManager::PollFeed() {
    LoadFromCache();
    // Goes round until a feed has been set up. Once the download has started, settingUp stays
    // true, so later rounds do not start another.
    for (; !downloadedJson; co_await Seconds(1)) {
        if (!settingUp && Reachability::IsOnline()) GetMoreGames(true);
    }
    // The list is complete by now, so no push_back can invalidate the inner loop's iterators while
    // it waits for an image. Images that failed are tried again a second after the pass ends.
    for (; std::ranges::any_of(adverts, &QLHouseAd::NeedsImage); co_await Seconds(1)) {
        for (const auto& advert : adverts) {
            if (advert->NeedsImage()) co_await DownloadImageForAdvert(advert);
        }
    }
}

void KelpieMoreGamesManager::GetMoreGames(bool force) {
    LoadFromCache();
    if (force && !downloadedJson && !std::exchange(settingUp, true)) StartRoutine(DownloadFeed());
}

void KelpieMoreGamesManager::LoadFromCache() {
    // Once: a cache that cannot be used has said why, and says it no second time.
    if (downloadedJson || std::exchange(cacheRead, true)) return;
    if (const auto cached = QLHouseAd::ReadCache(jsonCacheFilePath(), "KTMGManager: JSON Cache Not Found"))
        SetUp(*cached);
    // The images are decoded by the poll, a few a frame, from the cache where they are sound.
}

Routine KelpieMoreGamesManager::DownloadFeed() {
    co_await Seconds(DownloadDelay);
    const auto url = Settings::Url("advertHost", "/ad/71.json");
    if (!url) co_return;
    const HttpRequest request = Http::Get(*url, {.sizeLimit = QLHouseAd::LongestFeed});
    co_await request.Finished();
    if (!request.Succeeded()) Log::Info("KTMGManager: {}", request.Error());
    if (!request.Succeeded() || request.Body().empty())
        co_return Log::Error("JSON Source was empty! From link: {}", Url::ForLog(*url));
    // A body that SetUp refuses is not written, so the cache receives only text that has already
    // made a page.
    if (!SetUp(request.Body())) co_return;
    Log::Info("JSON = {}", request.Body());
    co_await Worker::Write(jsonCacheFilePath(), request.Body());
}

bool KelpieMoreGamesManager::SetUp(const std::string& adString) {
    Json feed;
    try {
        feed = Json::Parse(adString);
        if (!feed["slots"].IsArray()) throw JsonError("it has no \"slots\"");
    } catch (const JsonError& error) {
        Log::Warning("KTMGManager: the feed cannot be read: {}", error.what());
        return false;
    }
    for (const Json& slot : feed["slots"].Items()) {
        const auto advert = ReadSlot(slot);
        // Counts the tiles already made, including those from this same feed, so the first of two
        // slots with one adURL wins.
        const bool isNew = std::ranges::count(adverts, advert->adURL, &QLHouseAd::adURL) == 0;
        if (isNew && advert->adURL != QLAppConstants::AndroidPackageName && adverts.size() < MostTiles) AddTile(advert);
    }
    downloadedJson = true;
    return true;
}

void KelpieMoreGamesManager::AddTile(const QLHouseAd::Shared& advert) {
    const Layout tile = Layout::Piece(adverts.empty() ? "GameTileLarge" : "GameTile", *adParent);
    // The count is read before push_back below: the first tile gets place 0, the eighth place 7,
    // and the ninth place 7 again.
    tile.Get<UiRect>().SetAnchoredPosition(TilePlaces[std::min(adverts.size(), std::size(TilePlaces) - 1)]);
    // The picture's size on the canvas, scaled and then rounded up to whole numbers: 75 at a scale
    // of 1.5 is 112.5 and gives 113. A scale below 1 counts as 1.
    const Vec2 drawn = tile.Get<UiRect>("Picture").Size() * std::max(Canvas::Scale(), 1.0f);
    advert->drawnSize = {static_cast<int>(std::ceil(drawn.x)), static_cast<int>(std::ceil(drawn.y))};
    tile.Root().Add<KelpieMoreGamesRenderer>(tile).SetAdvert(advert);
    adverts.push_back(advert);
    m_NoGames->SetActive(false);
}

// Takes the advert by value, so the routine keeps its own share of it across the wait.
Routine KelpieMoreGamesManager::DownloadImageForAdvert(QLHouseAd::Shared advert) {
    const auto error = std::make_shared<std::string>();
    co_await QLHouseAd::GetImage(advert, LogName, error);
    if (advert->image) co_return AdvertImageDownloaded(advert->slotId);
    // Failures of all adverts share one counter, which a success does not reset. The eleventh is
    // logged with its own error, and the count starts over.
    if (++imgDownloadAttempts < FailuresPerLogLine) co_return;
    imgDownloadAttempts = 0;
    Log::Error("KTMGManager: Image Download Error: {}", *error);
}
