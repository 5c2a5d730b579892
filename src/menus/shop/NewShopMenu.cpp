/*
 * Runs the shop screen, where chests and boosts are paid for from the balances in PlayerData or
 * earned by watching a video. Purchases change PlayerData directly, and the widgets are then
 * refreshed from it, both after a boost is pressed and in every frame while the panel shows. A
 * chest press takes one of three paths: open one that is owned, start a video, or buy one and open
 * it. Opening hands over to the ChestOpening screen and hides the shop.
 */
#include "menus/shop/NewShopMenu.h"

#include "menus/select/MenuCharacterSelect.h"
#include "menus/shop/AnimationClass.h"
#include "menus/shop/BoostPrice.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Colour.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/net/Analytics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"
#include "rewards/chests/ChestOpening.h"
#include "services/adverts/PluginInterface.h"
#include "services/adverts/RewardType.h"
#include "services/adverts/VideoRewardHelper.h"

namespace {

// These values index m_Chests, ChestNames and GameConstants::ChestPrices and are cast to
// ChestOpening::CHESTTYPE, so their order cannot change by itself.
enum ChestKind { CoinChest, VideoChest, GemChest };

constexpr std::array<std::string_view, 3> ChestNames{"coinChest", "adChest", "gemChest"};
constexpr int ExitsBetweenInterstitials = 3;
// Negative, so the pulse shrinks first: an offer at scale 1 goes down to 0.97 and back.
constexpr float PulseChange = -0.03f;

int OwnedChests(int kind) {
    if (kind == CoinChest) return PlayerData::ChestCoinNumber;
    return kind == VideoChest ? PlayerData::ChestAdNumber : PlayerData::ChestGemNumber;
}

// A balance equal to the price is enough for a chest. A video chest has no price and always
// passes.
bool CanAffordChest(int kind) {
    if (kind == CoinChest) return PlayerData::Coins >= GameConstants::ChestPrices[CoinChest];
    return kind == VideoChest || PlayerData::Gems >= GameConstants::ChestPrices[GemChest];
}

Colour PriceColour(bool affordable) {
    return Styles::GetColour(affordable ? "green" : "grey");
}

void WatchVideo(RewardType reward) {
    VideoRewardHelper::Instance()->WatchVideo(reward);
}

}  // namespace

void NewShopMenu::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MenuShop = Load<NewShopMenu>("NewShopMenu");
}

void NewShopMenu::Bind(const Layout& layout) {
    for (const int kind : {CoinChest, VideoChest, GemChest}) {
        const Layout card = layout.Within(ChestNames[kind]);
        // The tag's image and its text are both looked up under the one name, each by the type of
        // its handle.
        card.Bind(m_Chests[kind].priceTag, "PriceTag");
        card.Bind(m_Chests[kind].price, "PriceTag");
        card.Bind(m_Chests[kind].openButton, "OpenButton");
        card.Bind(m_Chests[kind].number, "Number");
        // The kind is captured by value, because the loop variable is gone by the time a click
        // arrives.
        card.OnClick("", this, [this, kind] { OpenChest(kind); });
    }
    layout.Bind(hoverBoardAmountText, "hoverBoardAmountText");
    layout.Bind(scoreBoostAmountText, "scoreBoostAmountText");
    layout.Bind(superboostAmountText, "superboostAmountText");
    // These three are click targets as well, connected below; they are kept here as images so that
    // UpdateBoostAmount can tint them together.
    for (const char* name : {"hoverboardCoinButton", "scoreBoostButton", "superBoostButton"}) {
        m_BoostButtons.push_back(&layout.Get<Image>(name));
    }
    layout.Bind(hoverboardADButton, "hoverboardADButton");
    layout.Bind(ADButtonHolder, "ADButtonHolder");
    layout.Bind(chestOnlyBlocker, "chestOnlyBlocker");
    layout.Bind(shopScrollRect, "shopScrollRect");

    layout.OnClick("homeButton", this, &NewShopMenu::BackButtonOnClick);
    layout.OnClick("characterButton", this, &NewShopMenu::characterPress);
    layout.OnClick("hoverboardButton", this, &NewShopMenu::HoverboardPress);
    layout.OnClick("hoverboardCoinButton", this, &NewShopMenu::HoverboardCoinPress);
    layout.OnClick("hoverboardADButton", this, &NewShopMenu::HoverboardAdPress);
    layout.OnClick("scoreBoostButton", this, &NewShopMenu::ScoreBoostPress);
    layout.OnClick("superBoostButton", this, &NewShopMenu::SuperBoostPress);
    layout.OnClick("coinAdButton", this, &NewShopMenu::CoinAdPress);
    layout.OnClick("gemAdButton", this, &NewShopMenu::GemAdPress);
}

// Videos pay long after their buttons were pressed.
void NewShopMenu::FrameStep() {
    if (!IsPanelShowing()) return;
    UpdateBoostAmount();
    UpdateChests();
}

void NewShopMenu::Show() {
    const bool inTutorial = !PlayerData::CompletedChestTutorial;
    // Tops the count up to one and no further: 0 becomes 1, while 2 stays 2. Reopening the shop
    // during the tutorial therefore does not pile up free chests.
    if (inTutorial && PlayerData::ChestAdNumber <= 0) PlayerData::ChestAdNumber = 1;
    shopScrollRect->ScrollToStart();  // The chests lead the list, and the chests button comes here for them.
    // The list is locked only after it has been moved to its start, which keeps the chests in view
    // for the whole tutorial.
    shopScrollRect->SetEnabled(!inTutorial);
    chestOnlyBlocker->SetActive(inTutorial);
    UpdateBoostAmount();
    IMenu::Show();
    Analytics::LogEvent("Menu", "Shop_Viewed", 1);

    // The shop can be shown again while its pulses still run, and a second pulse on the same
    // widget would fight the first over its scale. The new ones start after IMenu::Show because a
    // pulse ends as soon as it finds its object inactive in the hierarchy.
    StopAllRoutines();
    for (SceneObject* offer : {hoverboardADButton, ADButtonHolder}) {
        offer->SetLocalScale(Vec3(1));  // A pulse that was stopped halfway has left it smaller.
        StartRoutine(AnimationClass::ObjectPulse(offer, PulseChange, 0));
    }
    UpdateChests();
}

void NewShopMenu::UpdateBoostAmount() {
    hoverBoardAmountText->text = std::to_string(PlayerData::Hoverboard);
    scoreBoostAmountText->text = std::to_string(PlayerData::ScoreBoost);
    superboostAmountText->text = std::to_string(PlayerData::SuperBoost);
    // All three boosts cost the same, so one test colours every button: green from 501 coins, grey
    // at 500 or fewer.
    for (Image* button : m_BoostButtons) button->colour = PriceColour(CanAffordBoost(PlayerData::Coins));
}

void NewShopMenu::UpdateChests() {
    for (const int kind : {CoinChest, VideoChest, GemChest}) {
        const ChestCard& card = m_Chests[kind];
        const int owned = OwnedChests(kind);
        // The two conditions are exact opposites, so a card shows either its open button or its
        // price tag.
        card.openButton->SetActive(owned > 0);
        card.priceTag->SetActive(owned <= 0);
        card.number->text = std::to_string(owned);
        // A video chest has no price to print or to colour, so its tag keeps what the layout gave
        // it.
        if (kind == VideoChest) continue;
        card.priceTag->colour = PriceColour(CanAffordChest(kind));
        card.price->text = Strings::Grouped(GameConstants::ChestPrices[kind]);
    }
}

void NewShopMenu::BackButtonOnClick() {
    PlayerData::ShopInter += 1;
    auto& interstitial = PluginInterface::AdsInstance()->Interstitial;
    // The exit is counted before this test, so exits 1 to 3 pass without an advert and the 4th may
    // show one. If none is ready the count is kept and goes on rising, and the next exit with a
    // ready advert shows it and starts again from 0.
    if (interstitial.IsReady() && PlayerData::ShopInter > ExitsBetweenInterstitials) {
        PlayerData::ShopInter = 0;
        interstitial.Show();
    }
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->ClearToMainMenu();
    StopAllRoutines();
    Hide();
}

void NewShopMenu::characterPress() {
    NMenuManager::Manager->DisplayCharacterSelect();
}

void NewShopMenu::HoverboardPress() {
    // The select screen is displayed first, and BikesOnClick then acts on that open screen.
    NMenuManager::Manager->DisplayCharacterSelect();
    NMenuManager::Manager->m_MenuCharacterSelect->BikesOnClick();
}

void NewShopMenu::OpenChest(int chestTypeID) {
    // Other numbers are turned away here, before the kind is used as an index into the prices or
    // cast to a chest type.
    if (chestTypeID < CoinChest || chestTypeID > GemChest) return;
    if (OwnedChests(chestTypeID) > 0) {
        ShowChestScreen(chestTypeID);
        Analytics::LogEvent("Chests", chestTypeID == GemChest ? "Gem_Chest_Open_Earned" : "Coin_Chest_Open_Earned", 1);
    } else if (chestTypeID == VideoChest) {
        Analytics::LogEvent("Chests", "AD_Chest_Attempted", 1);
        // Nothing opens on this path. The chest has to be credited first; UpdateChests then shows
        // its open button, and a second press opens it.
        WatchVideo(RewardType::ADCHEST);
    } else if (PayForChest(chestTypeID)) {
        ShowChestScreen(chestTypeID);
    }
}

// Adds the chest to the owned count and takes its price, or changes nothing and returns false.
// Every kind but the coin chest is charged as a gem chest, so OpenChest has to send the video
// chest another way before it calls this.
bool NewShopMenu::PayForChest(int chestTypeID) {
    if (!CanAffordChest(chestTypeID)) {
        Log::Info("TOO POOR");
        GameAudioController::PlayStandardUIClick();
        return false;
    }
    if (chestTypeID == CoinChest) {
        // The bought chest joins the owned ones, and this class does not take it off again when
        // the chest screen opens.
        PlayerData::ChestCoinNumber += 1;
        PlayerData::Coins -= GameConstants::ChestPrices[CoinChest];
        Analytics::LogEvent("Coin_Chest_Bought");
    } else {
        PlayerData::ChestGemNumber += 1;
        PlayerData::Gems -= GameConstants::ChestPrices[GemChest];
        Analytics::LogEvent("Gem_Chest_Bought");
    }
    return true;
}

void NewShopMenu::ShowChestScreen(int chestTypeID) {
    ChestOpening& screen = *NMenuManager::Manager->chestOpeningPopup;
    // The type is set before Show, so that the screen already knows its chest when it starts.
    screen.chestType = static_cast<ChestOpening::CHESTTYPE>(chestTypeID);
    screen.Show();
    Hide();
}

// Takes the coins only; the caller adds its boost when this returns true. With 501 coins it pays
// and leaves 1, with 500 it refuses and leaves the balance alone.
bool NewShopMenu::PayForBoost() {
    if (!CanAffordBoost(PlayerData::Coins)) return false;
    PlayerData::Coins -= BoostPrice;
    return true;
}

void NewShopMenu::HoverboardCoinPress() {
    if (PayForBoost()) PlayerData::Hoverboard += 1;
    // Runs after a refusal too, which does no harm because it only copies PlayerData into the
    // widgets.
    UpdateBoostAmount();
}

void NewShopMenu::ScoreBoostPress() {
    if (PayForBoost()) PlayerData::ScoreBoost += 1;
    UpdateBoostAmount();
}

void NewShopMenu::SuperBoostPress() {
    if (PayForBoost()) PlayerData::SuperBoost += 1;
    UpdateBoostAmount();
}

void NewShopMenu::HoverboardAdPress() {
    // As with the other two video buttons, no reward is given here; FrameStep shows the new boost
    // counts when they change.
    WatchVideo(RewardType::hoverboardFree);
}

void NewShopMenu::CoinAdPress() {
    WatchVideo(RewardType::basicCoins);
}

void NewShopMenu::GemAdPress() {
    WatchVideo(RewardType::basicGem);
}
