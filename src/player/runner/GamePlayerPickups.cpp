/*
 * Finds what the runner can reach, takes it off the track and credits it to the run, the profile
 * or the current event. UpdatePickups makes one pass over coins, rings, cards, shopping items, the
 * daily letter and power-ups for a given position, while flying coins and event tokens have checks
 * of their own. Objects are dropped from their lists in the same step that takes them, so nothing
 * is counted twice. The HUD's shopping counter is shared by shopping items and time chests, and
 * StartCounter lets just one routine drive it at a time.
 */
#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Time.h"
#include "platform/net/Analytics.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerPowerups.h"
#include "player/runner/Reach.h"
#include "player/state/GameData.h"
#include "player/state/Progress.h"
#include "player/state/RunLookups.h"
#include "profile/CharacterData.h"
#include "profile/PlayerData.h"
#include "rewards/events/FWEventsManager.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "world/coins/Coin.h"
#include "world/coins/CoinCircleGenerator.h"
#include "world/coins/GameCoinManager.h"
#include "world/pickups/ShoppingItem.h"
#include "world/run/csVeskRun.h"
#include "world/track/stCell.h"

namespace {

constexpr float ScorePerCoin = 10;
constexpr float MagnetPullSpeed = 20;
/// Leeway for a coin that lies exactly on the surface.
constexpr float CoinDepth = 0.05f;
constexpr int CardsPerChest = 10;
/// A shopping item that is this far behind has been missed.
constexpr float MissedDistance = 2;
constexpr int ChestSprite = 4;
/// The HUD's counter shows the old count while the icon flies to it, and then the new one.
constexpr float OldCountSeconds = 2, NewCountSeconds = 1.5f;

/// The cell behind the runner, the runner's own and the one ahead; any may be none.
std::array<std::shared_ptr<stCell>, 3> NearbyCells() {
    const auto cell = GameData::PlayerCurrentCell;
    if (!cell) return {};
    return {cell->Previous(), cell, cell->GetNextCell()};
}

/// Destroys and drops the objects within reach, drops those that are gone, and says how many were within reach.
int TakeWithinReach(std::vector<Handle<SceneObject>>& objects, Vec3 position, Vec3 reach) {
    int taken = 0;
    // The test also destroys and counts, which works because std::erase_if calls it exactly once
    // for each element.
    std::erase_if(objects, [&](SceneObject* object) {
        if (!object) return true;
        if (!Reach::IsWithin(position, object->Position(), reach)) return false;
        object->Destroy();
        ++taken;
        return true;
    });
    return taken;
}

/// Counts something on the HUD's shopping counter.
Routine ShowCount(int sprite, std::string before, std::string after) {
    Hud().shoppingValue->text = before;
    Hud().SetShoppingSprite(sprite);
    Hud().shoppingHolder->SetActive(true);
    co_await Seconds(OldCountSeconds);
    Hud().shoppingValue->text = after;
    co_await Seconds(NewCountSeconds);
    Hud().shoppingHolder->SetActive(false);
}

}  // namespace

void GamePlayer::UpdatePickups(Vec3 position) {
    UpdateCoins(position);
    UpdateCoinRings(position);
    CheckCollectable(position);
    CheckShoppingListItems(position);
    CheckDailyLetter(position);
    playerPowerups->UpdatePowerUpCollisions(position);
}

void GamePlayer::UpdateCoins(Vec3 position) {
    for (const auto& cell : NearbyCells()) CheckCoins(position, cell.get());
}

// A flying runner takes nothing from the ground list; the coins laid in the air are in
// m_FlyingCoins.
void GamePlayer::CheckCoins(Vec3 position, stCell* cell) {
    if (cell && currentPlayerState != PlayerState::Flying) CollectCoins(position, cell->m_Coins);
}

void GamePlayer::CheckFlyingCoins(Vec3 position, stCell* cell) {
    if (cell) CollectCoins(position, cell->m_FlyingCoins);
}

void GamePlayer::CollectCoins(Vec3 position, std::vector<Handle<Coin>>& coins) {
    bool collected = false;
    // Walks backwards, so an erase shifts only the coins that have already been looked at.
    for (size_t i = coins.size(); i-- > 0;) {
        Coin* coin = coins[i];
        if (!coin || !coin->IsActive) continue;
        // A runner on a roof must not reach the coins below it.
        if (Reach::IsWithin(position, coin->Position, Reach::Coins) &&
            (position.y <= coin->Position.y + CoinDepth || !IsOnGround())) {
            coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(i));
            CollectCoin(*coin);
            collected = true;
        } else if (GameData::MagnetTimeRemaining > 0 && Reach::IsWithin(position, coin->Position, Reach::Magnet)) {
            coin->Position = MoveTowards(coin->Position, position, MagnetPullSpeed * Time::Delta());
            coin->Magnetised = true;
        }
    }
    // One sound for the whole pass, however many coins were taken.
    if (collected) GameAudioController::PlayCoin(true);
}

// The coin must already be off its cell's list. It is destroyed last, because its value and
// position are read before that.
void GamePlayer::CollectCoin(Coin& coin) {
    GameData::AddCoinsToRun(coin.MonetaryValue);
    if (currentPlayerState == PlayerState::Flying)
        Progress::Add(MissionType::CollectCoinsWithGlider, coin.MonetaryValue);
    NMenuManager::Manager->UpdateCoinDisplay();
    GameData::CoinHUDString = std::to_string(GameData::CoinsCollectedOnRun);
    // The score grows by the same 10 whatever the coin is worth.
    GameData::AddScoreToRun(ScorePerCoin);
    RunnerEffects::BurstAt(effects.CoinParticles, coin.Position);
    CoinManager->DestroyCoin(&coin, CoinDestroyReason::PLAYER_PICKUP);
}

void GamePlayer::UpdateCoinRings(Vec3 position) {
    for (const auto& cell : NearbyCells()) {
        if (!cell) continue;
        for (const auto& ring : cell->m_CoinCircles) {
            if (!ring->active || !Reach::IsWithin(glm::abs(position), glm::abs(ring->GetRingPos()), Reach::CoinRings))
                continue;
            ring->CollectAllCoins(*CoinManager);
            RunnerEffects::Burst(effects.CoinParticles);
        }
    }
}

void GamePlayer::CheckCollectable(Vec3 position) {
    // Each card is credited by itself, so a full chest is noticed even when several cards are
    // taken in one pass.
    for (int cards = TakeWithinReach(TutorialCards, position, Reach::ChestCards); cards > 0; --cards)
        CollectChestCard();
}

void GamePlayer::CollectChestCard() {
    ++PlayerData::CurrentChestCards;
    GameAudioController::PlayChestCardPickup();
    globalTimePlayed = 0;
    // The tenth card completes the chest: the pause button comes back and the count starts again
    // from nought.
    if (PlayerData::CurrentChestCards >= CardsPerChest) {
        Hud().ShowPause();
        Hud().PauseButton->Object().SetActive(true);
        PlayerData::CurrentChestCards = 0;
        if (veskRunClass->TUTORIAL_SELECTION == 0) Analytics::LogEvent("tutorial_steps", "step", "ChestGet");
        if (veskRunClass->TUTORIAL_SELECTION == 1) Analytics::LogEvent("tutorial_steps_1", "step", "ChestGet");
    }
    NMenuManager::Manager->UpdateCoinDisplay();
}

void GamePlayer::CheckShoppingListItems(Vec3 position) {
    std::erase_if(veskRunClass->activeShoppingItems, [&](const ShoppingItem* item) {
        if (!item) return true;
        const Vec3 place = item->Object().Position();
        if (Reach::IsWithin(position, place, Reach::ShoppingItems)) {
            // The item is credited and its counter started, then it is destroyed below together
            // with the missed ones. An item at z 100 is kept until the runner is past 102.
            StartCounter(WaitForShoppingItem(item->shoppingID));
        } else if (position.z <= place.z + MissedDistance) {
            return false;
        }
        item->Object().Destroy();
        return true;
    });
}

void GamePlayer::TimeChestAnimation() {
    StartCounter(WaitForTimeChest());
}

void GamePlayer::StartCounter(Routine counter) {
    Hud().ShoppingItemCollected();
    // An older counter left running would overwrite the new text and hide the holder too early.
    // Stopping it loses no reward, since the profile was changed before the routine began.
    m_ShoppingRoutine.Stop();
    m_ShoppingRoutine = StartRoutine(std::move(counter));
    GameAudioController::PlayEventTokenPickup();
}

// Not a coroutine itself, so the profile is updated at the call and only the display waits. The
// count goes straight to the target: from 2 with a target of 5, the HUD shows "2/5" and then
// "5/5".
Routine GamePlayer::WaitForShoppingItem(int shoppingID) {
    const int target = Hud().shoppingTargets.at(shoppingID);
    const int before = PlayerData::GetShoppingItem(shoppingID);
    PlayerData::SetShoppingItem(shoppingID, target);
    return ShowCount(shoppingID, fmt::format("{0}/{1}", before, target),
                     fmt::format("{0}/{1}", PlayerData::GetShoppingItem(shoppingID), target));
}

// Credits the chest at the call, like WaitForShoppingItem. For a character that doubles chests, a
// count of 3 shows "3" and then "5".
Routine GamePlayer::WaitForTimeChest() {
    const int before = PlayerData::ChestAdNumber;
    PlayerData::ChestAdNumber += CharacterData::Selected().doublesChests ? 2 : 1;
    return ShowCount(ChestSprite, std::to_string(before), std::to_string(PlayerData::ChestAdNumber));
}

void GamePlayer::CheckDailyLetter(Vec3 position) {
    if (!thisDailyLetter || !Reach::Touches(position, *thisDailyLetter)) return;
    // Forgotten at the first touch, so later passes cannot award it again. If the current cell
    // does not list the letter, it is dropped without an award.
    const auto letter = std::exchange(thisDailyLetter, nullptr);
    if (std::ranges::count(GameData::PlayerCurrentCell->PowerUps, letter) == 0) return;

    DailyTaskManager::Manager->AwardLetter();
    veskRunClass->SpawnedDailyLetter = false;
    GameAudioController::PlayPickupLetter();
    dailyLetterTimePlayed = 0;
    DailyTaskManager::Manager->KillLetter();
}

void GamePlayer::CheckEventTokens(Vec3 position) {
    // Each token gets its own routine, so tokens taken together are all credited, one by one.
    for (int tokens = TakeWithinReach(veskRunClass->eventTokensActive, position, Reach::EventTokens); tokens > 0;
         --tokens) {
        Hud().PlayEventTokenCollected();
        StartRoutine(WaitForToken());
        CollectablePopParticle.Instantiate(PlayerTransform);
        GameAudioController::PlayEventTokenPickup();
    }
}

Routine GamePlayer::WaitForToken() {
    co_await Seconds(OldCountSeconds);
    // Looked up after the wait, as the event may have ended by then; the token is then not
    // credited, but the display is still put right.
    if (const auto& event = FWEventsManager::Instance->currentEvent)
        event->SetTokens(Saturate(std::int64_t{event->Tokens()} + 1));
    Hud().eventTokenAnim->SetActive(false);
    Hud().UpdateEventTokenDisplay();
}
