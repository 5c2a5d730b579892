#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/core/Json.h"

/// Reports what players do: to the analytics host if one is set, otherwise to "analytics.jsonl" in the data folder.
class Analytics {
public:
    static void LogEvent(std::string_view event, std::initializer_list<Json::Member> parameters = {});
    static void LogEvent(std::string_view event, std::string_view parameter, const Json& value);

    /// The standard events "earn_virtual_currency" and "spend_virtual_currency". Their "value" is the amount's decimal
    /// text, as the analytics host expects it.
    static void LogEarn(std::string_view currency, int amount);
    static void LogSpend(std::string_view item, std::string_view currency, int amount);

    /// For the engine: at focus loss and at quit. Otherwise events wait in memory for a moment, and for the whole of a
    /// run.
    static void Flush();
};
