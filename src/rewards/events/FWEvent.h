#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Json.h"

/// A dated live event, with its own balance of tokens and the rewards that they buy. Its times are local.
class FWEvent {
public:
    struct Date {
        enum class Month {
            January = 1,
            February,
            March,
            April,
            May,
            June,
            July,
            August,
            September,
            October,
            November,
            December
        };

        int day = 1;
        Month month = Month::January;
        int year = 2021, hour = 0, minute = 0;

        static Date Of(DateTime time);
        DateTime ToDateTime(int second = 0) const { return {year, static_cast<int>(month), day, hour, minute, second}; }
    };

    struct Reward {
        enum class Type { Character, Hoverboard, Enemy, Keys, Coins, Gems, Chest, EventToken, CharacterTokens };

        Type type = Type::Coins;
        int amount = 0, characterID = 0, hoverboardID = 0, enemyID = 0;
        /// In the current event's tokens; for a reward of tokens, in keys.
        int cost = 0;
        std::string icon;

        /// Does nothing when the player cannot pay.
        void Purchase() const;
    };

    /// From an entry of "data/events.json".
    explicit FWEvent(const Json& fields);

    bool isGeneric;
    /// Also the start of its stored keys.
    std::string eventName;
    Date startDate, endDate;
    DateTime startDateTime, endDateTime;
    bool finished = false;
    std::vector<Reward> rewards;
    std::string eventIcon;
    Colour mainColour;

    int Tokens() const;
    void SetTokens(int tokens);
    bool started() const;
    void SetStarted(bool hasStarted);
    void ResetEvent();
};
