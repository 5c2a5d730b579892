#pragma once

#include <optional>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"
#include "rewards/sales/SaleItem.h"

/// Keeps one character and one currency pack on sale, each picked by chance. The currency's sale never ends.
class SalesSystem : public Component {
public:
    std::vector<SaleCharacter> SaleCharacters;
    std::vector<SaleCurrency> SaleCurrencies;

    std::optional<SaleCharacter> CurrentSaleCharacter;
    std::optional<SaleCurrency> CurrentSaleCurrency;
    DateTime CharacterEndTime, CurrencyEndTime;
    TimeSpan CharacterSaleTimeLeft, CurrencySaleTimeLeft;
    std::string CharacterSaleTimeLeftInspector, CurrencySaleTimeLeftInspector;

    void SaleCharacterControl();
    void SaleCurrencyControl();
    /// Each also sets its sale's end; none when its list is empty.
    std::optional<SaleCharacter> SelectNewSaleCharacter();
    std::optional<SaleCurrency> SelectNewSaleCurrency();

private:
    void FrameStep() override;
};
