/*
 * Shows drop-down banners one after another, the word of the day as a row of letter tiles, and the
 * collected shopping item flying to its counter. ShowNotification and DisplayLetterNotification
 * both add to one queue, and a single routine empties it. FrameStep keeps the banner object
 * visible for as long as that routine runs.
 */
#include "menus/hud/MenuPlay.h"
#include "platform/core/Colour.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"
#include "rewards/wordhunt/DailyTaskManager.h"

namespace {

/// Anchored to the top of the screen. Lowered, it stays between the coins and the horizon.
const Vec2 OrigNotificationPos{0, 130};
const Vec2 NotificationDropDownPos{0, -144};
constexpr float SlideTime = 0.4f;
constexpr float HoldTime = 6;
constexpr float GapTime = 0.8f;

constexpr std::array<const char*, 5> shoppingSprites{"ball", "clover", "pizza", "present", "treasure"};
constexpr float ShoppingIconHoldTime = 1.5f;
constexpr float shoppingSpeed = 0.5f;
const Vec3 ShoppingIconEndScale{0.5f, 0.5f, 1};

}  // namespace

// The drop-down

void MenuPlay::ShowNotification(const std::string& title, const std::string& description) {
    notificationQueue.push_back({title, description});
    // The running routine will reach the new entry by itself. A second one would move the same
    // banner at the same time.
    if (m_DropDown.IsRunning()) return;
    ShowDropDown();
    WoDFront->SetActive(false);
    NotificationDescription->SetActive(true);
}

void MenuPlay::DisplayLetterNotification() {
    // The entry is blank because the letter row is the message; it still gives the banner one turn
    // in the queue.
    notificationQueue.emplace_back();
    if (m_DropDown.IsRunning()) return;
    ShowLetters();
    ShowDropDown();
}

void MenuPlay::ShowDropDown() {
    m_DropDown = StartRoutine(DropDownNotification());
}

Routine MenuPlay::DropDownNotification() {
    while (!notificationQueue.empty()) {
        NotificationTitle->text = notificationQueue.front().Title;
        NotificationDescription->text = notificationQueue.front().Description;
        notificationQueue.pop_front();
        Tween::AnchoredPosition(*NotificationObject, SlideTime, NotificationDropDownPos);
        // The wait covers the slide as well as the hold. With the way back and the gap, one banner
        // takes 0.4 + 6 + 0.4 + 0.8 = 7.6 seconds.
        co_await Seconds(SlideTime + HoldTime);
        Tween::AnchoredPosition(*NotificationObject, SlideTime, OrigNotificationPos);
        co_await Seconds(SlideTime + GapTime);
    }
}

std::optional<float> MenuPlay::DropDownBottom() const {
    // The first test also covers a call made before the widget is bound.
    if (!NotificationObject || !NotificationObject->IsActiveInHierarchy()) return std::nullopt;
    return UiRect::Of(*NotificationObject).WorldCorners()[0].y;
}

void MenuPlay::ResetNotifications() {
    // The routine is stopped first so that it cannot start another slide. The slide in progress is
    // stopped before the position is set, as it would otherwise carry on moving the banner.
    m_DropDown.Stop();
    notificationQueue.clear();
    Tween::StopAll(*NotificationObject);
    UiRect::Of(*NotificationObject).SetAnchoredPosition(OrigNotificationPos);
}

// The word of the day

void MenuPlay::LetterRow::Show(SceneObject& row) {
    const DailyTaskManager& hunt = *DailyTaskManager::Manager;
    // Tiles are rebuilt only when the word changes; otherwise just their lit state is refreshed.
    // Both sides of the comparison are in upper case, since that is how the word is stored.
    if (const std::string current = Strings::ToUpper(hunt.m_CurrentWord); current != word) {
        word = current;
        for (SceneObject* tile : std::exchange(tiles, {})) {
            tile->SetActive(false);
            tile->Destroy();
        }
        for (const char letter : word) {
            tiles.push_back(
                &Layout::Piece("LetterTile", row, Json::Object({{"letter", std::string(1, letter)}})).Root());
        }
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Letters are found from left to right: for a word of four letters and an index of 2,
        // tiles 0 and 1 are lit and tiles 2 and 3 are not.
        const bool found = static_cast<int>(i) < hunt.m_WordLetterIndex;
        tiles[i]->Require("Found").SetActive(found);
        tiles[i]->Require("Missing").SetActive(!found);
    }
    row.SetActive(true);
}

void MenuPlay::ShowLetters() {
    if (!PlayerData::WordAvailable) return;
    NotificationDescription->SetActive(false);
    m_Letters.Show(*WoDFront);
}

void MenuPlay::PauseShowLetters() {
    // The pause screen has a LetterRow of its own, so it keeps its own word and tiles apart from
    // those of the drop-down.
    const bool hasWord = PlayerData::WordAvailable;
    PauseWoDBack->SetActive(hasWord);
    if (!hasWord) return;
    NotificationDescription->SetActive(false);
    m_PauseLetters.Show(*PauseWoDFront);
}

// Shopping items

void MenuPlay::SetShoppingSprite(int index) {
    // The index must be from 0 to 4; at() throws for anything else.
    shoppingIcon->sprite = shoppingAnimationIcon->sprite = shoppingSprites.at(index);
}

void MenuPlay::ShoppingItemCollected() {
    // A second item collected during the flight starts it over, so that two routines never move
    // the same icon.
    shoppingItemCollected.Stop();
    shoppingItemCollected = StartRoutine(ShoppingCollectionAnimation());
}

Routine MenuPlay::ShoppingCollectionAnimation() {
    Image& image = *shoppingAnimationIcon;
    SceneObject& icon = image.Object();
    // Undoes the position, scale and fading left by the previous flight, which may have been
    // stopped halfway.
    icon.SetLocalPosition(Vec3(0));
    icon.SetLocalScale(Vec3(1));
    image.colour = Colour::White;
    icon.SetActive(true);
    co_await Seconds(ShoppingIconHoldTime);

    // t gains 0.5 for each second of Time::Delta, so the flight takes about two seconds.
    for (float t = 0; t < 1; t += shoppingSpeed * Time::Delta()) {
        // Each step starts from the present position, not from the beginning, and covers the
        // fraction t of what is left. At t = 0.5 a remaining distance of 100 becomes 50, so the
        // icon sets off slowly and closes in fast. Scale and colour follow the same pattern.
        icon.SetPosition(Lerp(icon.Position(), shoppingIcon->Object().Position(), t));
        icon.SetLocalScale(Lerp(icon.LocalScale(), ShoppingIconEndScale, t));
        image.colour = Lerp(image.colour, Colour::White.WithAlpha(0), t);
        co_await NextFixedStep();
    }
    icon.SetActive(false);
}
