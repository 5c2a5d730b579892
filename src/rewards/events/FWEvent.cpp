/*
 * Loads dated events from JSON and sells their rewards. Each event keeps its token balance and
 * started flag in Preferences under keys that begin with its name, so two events of the same name
 * would share them. A purchase checks the price, hands the reward over through Deliver, then
 * stores the new token balance through SetTokens, which also reports certain balances to
 * analytics.
 */
#include "rewards/events/FWEvent.h"

#include "menus/stack/NMenuManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"
#include "platform/net/Analytics.h"
#include "platform/storage/Preferences.h"
#include "player/state/GameData.h"
#include "profile/CharacterData.h"
#include "profile/HoverboardData.h"
#include "profile/PlayerData.h"
#include "rewards/events/FWEventsManager.h"

namespace {

// A balance is reported only when it lands exactly on one of these: going from 90 to 110 logs
// nothing for 100.
constexpr std::array ReportedBalances{50, 100, 200, 250, 350, 500, 1000, 2500, 5000};

// Text that does not parse gives the default date, 1 January 2021 at 00:00.
FWEvent::Date ReadDate(const Json& text) {
    const auto time = DateTime::Parse(text.AsText());
    return time ? FWEvent::Date::Of(*time) : FWEvent::Date();
}

void LogPurchase(std::string_view what) {
    Analytics::LogEvent("Event", "Purchase", Strings::Replace(what, " ", "_"));
}

// A negative amount takes keys away. GameData holds a copy of the balance, which is brought into
// line here.
void AddKeys(int amount) {
    PlayerData::CurrencyThree += amount;
    GameData::CurrencyThree = PlayerData::CurrencyThree;
}

void Deliver(const FWEvent::Reward& reward) {
    using enum FWEvent::Reward::Type;
    const auto logAmountOf = [&](std::string_view what) { LogPurchase(fmt::format("{}_{}", reward.amount, what)); };
    switch (reward.type) {
        case Character: {
            CharacterData& character = CharacterData::GetDataForType(reward.characterID);
            if (!character.IsUnlocked(0)) {
                character.Unlock(0);
                NMenuManager::Manager->DisplayCharacterSelect();
            }
            return LogPurchase(character.Name);
        }
        case Hoverboard: {
            HoverboardData& board = HoverboardData::GetDataForType(reward.hoverboardID);
            if (!board.IsUnlocked()) board.Unlock();
            return LogPurchase(board.Name);
        }
        case Enemy: return;
        case Keys: AddKeys(reward.amount); return logAmountOf("Keys");
        case Coins: PlayerData::Coins += reward.amount; return logAmountOf("Coins");
        case Gems: PlayerData::Gems += reward.amount; return logAmountOf("Gems");
        case Chest: LogPurchase("Chest"); return NMenuManager::Manager->PopMenu();
        // Only the keys are taken here; Purchase adds the tokens once this returns.
        case EventToken: AddKeys(-reward.cost); return logAmountOf("EventTokens");
        case CharacterTokens:
            // Adding in 64 bits keeps the sum from overflowing before Saturate narrows it.
            PlayerData::CharacterTokens = GameData::CharacterTokens =
                Saturate(std::int64_t{GameData::CharacterTokens} + reward.amount);
            return logAmountOf("CharacterTokens");
    }
}

}  // namespace

FWEvent::Date FWEvent::Date::Of(DateTime time) {
    return {time.Day(), static_cast<Month>(time.Month()), time.Year(), time.Hour(), time.Minute()};
}

// Deliver does not look at the price, so the check has to come first. Tokens bought with keys
// raise the balance by `amount`; other rewards lower it by `cost`, so 250 tokens less a cost of
// 100 leave 150.
void FWEvent::Reward::Purchase() const {
    FWEvent& event = *FWEventsManager::Instance->currentEvent;
    const bool buysTokens = type == Type::EventToken;
    if ((buysTokens ? PlayerData::CurrencyThree.Get() : event.Tokens()) < cost) return;
    Deliver(*this);
    event.SetTokens(Saturate(std::int64_t{event.Tokens()} + (buysTokens ? amount : -cost)));
}

// Members are initialised in the order of their declaration, so the two dates must stay declared
// before the times built from them.
FWEvent::FWEvent(const Json& fields)
    : isGeneric(fields["isGeneric"].AsBool()),
      eventName(fields["eventName"].AsText()),
      startDate(ReadDate(fields["startDate"])),
      endDate(ReadDate(fields["endDate"])),
      startDateTime(startDate.ToDateTime()),
      endDateTime(endDate.ToDateTime()),
      eventIcon(fields["eventIcon"].AsText()),
      mainColour(fields["mainColour"].AsColour()) {
    for (const Json& reward : fields["rewards"].Items()) {
        // The values follow the order of Reward's fields, and the type must be the name of one of
        // its enumerators.
        rewards.push_back({ParseEnum<Reward::Type>(reward["type"].AsText()).value(), reward["amount"].AsInt(),
                           reward["characterID"].AsInt(), reward["hoverboardID"].AsInt(), reward["enemyID"].AsInt(),
                           reward["cost"].AsInt(), reward["icon"].AsText()});
    }
}

int FWEvent::Tokens() const {
    return Preferences::GetInt(eventName + "EventTokens");
}

void FWEvent::SetTokens(int tokens) {
    Preferences::SetInt(eventName + "EventTokens", tokens);
    if (std::ranges::count(ReportedBalances, tokens) > 0) Analytics::LogEvent("Event", "TokensEarned", tokens);
}

bool FWEvent::started() const {
    return Preferences::GetInt(eventName + "_started") != 0;
}

void FWEvent::SetStarted(bool hasStarted) {
    Preferences::SetInt(eventName + "_started", hasStarted);
}

// With the flag cleared, GetCurrentEvent starts the event afresh if it picks it again.
void FWEvent::ResetEvent() {
    SetStarted(false);
    SetTokens(0);
}
