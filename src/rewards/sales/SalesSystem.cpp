/*
 * Keeps a randomly picked character and currency pack on sale and refreshes their remaining times
 * on every step. An empty place is filled by PickSale, which also sets the end time; the time left
 * is first worked out on the step after that.
 */
#include "rewards/sales/SalesSystem.h"

#include <fmt/format.h>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace {

template <class Item>
std::optional<Item> PickSale(const std::vector<Item>& items, DateTime& end) {
    // With nothing to pick, the end time is left as it was and the next step tries again.
    if (items.empty()) return std::nullopt;
    const Item& item = Random::Pick(items);
    end = Clock::Now().AddSeconds(item.Timer);
    return item;
}

/// "-1.02:03:04.5000000"; the days and the fraction only where there are any.
std::string SpanText(TimeSpan span) {
    const TimeSpan length = std::max(span, -span);
    // Milliseconds are padded to three digits and followed by four zeros: 45 becomes ".0450000".
    const auto fraction = length.TotalMilliseconds() % 1000;
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", span < TimeSpan() ? "-" : "",
                       length.Days() > 0 ? fmt::format("{}.", length.Days()) : "", length.Hours(), length.Minutes(),
                       length.Seconds(), fraction > 0 ? fmt::format(".{:03}0000", fraction) : "");
}

}  // namespace

void SalesSystem::FrameStep() {
    SaleCharacterControl();
    SaleCurrencyControl();
    CharacterSaleTimeLeftInspector = SpanText(CharacterSaleTimeLeft);
    CurrencySaleTimeLeftInspector = SpanText(CurrencySaleTimeLeft);
}

void SalesSystem::SaleCharacterControl() {
    if (!CurrentSaleCharacter) {
        CurrentSaleCharacter = SelectNewSaleCharacter();
        return;
    }
    CharacterSaleTimeLeft = CharacterEndTime - Clock::Now();
    // Only empties the place; the next step picks the new sale, which may be the same character
    // again.
    if (CharacterSaleTimeLeft < TimeSpan()) CurrentSaleCharacter.reset();
}

void SalesSystem::SaleCurrencyControl() {
    if (CurrentSaleCurrency) {
        // Nothing empties this place, so after the end time the span turns negative and its text
        // gains a minus sign.
        CurrencySaleTimeLeft = CurrencyEndTime - Clock::Now();
    } else {
        CurrentSaleCurrency = SelectNewSaleCurrency();
    }
}

std::optional<SaleCharacter> SalesSystem::SelectNewSaleCharacter() {
    return PickSale(SaleCharacters, CharacterEndTime);
}

std::optional<SaleCurrency> SalesSystem::SelectNewSaleCurrency() {
    return PickSale(SaleCurrencies, CurrencyEndTime);
}
