/*
 * Checks the weekend sale's calendar at fixed moments, the timers of single sales as the clock
 * moves on, and the opening and closing of the offer popups. The first two tests work without
 * launching the game; the last one plays it through its menus.
 */
#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Clock.h"
#include "rewards/sales/MenuSalePopup.h"
#include "rewards/sales/SaleManager.h"
#include "rewards/sales/SalesSystem.h"

using SalesTest = GameTest;

TEST_F(SalesTest, TheWeekendsCalendar) {
    // 10 January 2026 is a Saturday. At noon the sale has until Sunday midnight, 1 day 12 hours,
    // and the next starts the Saturday after, in 6 days 12 hours. On Monday the end already means
    // that of the coming weekend, 7 days away.
    const std::tuple<DateTime, bool, const char*, const char*> days[] = {
        {{2026, 1, 10, 12}, true, "1 DAYS 12:00:00", "6 DAYS 12:00:00"},
        {{2026, 1, 11, 18}, true, "0 DAYS 06:00:00", "5 DAYS 06:00:00"},
        {{2026, 1, 12}, false, "7 DAYS 00:00:00", "5 DAYS 00:00:00"},
    };
    for (const auto& [now, isSaleDay, untilEnd, untilNext] : days) {
        Clock::Replace(now);
        EXPECT_EQ(SaleManager::IsSaleDay(), isSaleDay);
        EXPECT_EQ(SaleManager::TimeUntilSaleEnd(), untilEnd);
        EXPECT_EQ(SaleManager::TimeUntilNextSale(), untilNext);
    }
}

TEST_F(SalesTest, ACharacterSaleIsRenewedButACurrencySaleNeverEnds) {
    auto& sales = SceneObject::Create("Sales").Add<SalesSystem>();
    RunFrames(2);
    EXPECT_FALSE(sales.CurrentSaleCharacter);

    SaleItem item{.Days = 1, .Hours = 2};
    // The lists below take copies of the item, so its seconds have to be worked out first.
    item.CalculateTimeInSeconds();
    sales.SaleCharacters = {{item}};
    sales.SaleCurrencies = {{item}};
    RunFrames(2);
    // The sale lasts 26 hours, so 27 put it one hour past its end. The character sale starts again
    // at its full length, counted from now and not from the old end, while the currency sale runs
    // on to minus one hour.
    Clock::Advance(27 * 3600);
    RunFrames(3);
    EXPECT_TRUE(sales.CharacterSaleTimeLeftInspector.starts_with("1.01:59:59."))
        << sales.CharacterSaleTimeLeftInspector;
    EXPECT_TRUE(sales.CurrencySaleTimeLeftInspector.starts_with("-01:00:00.")) << sales.CurrencySaleTimeLeftInspector;
}

TEST_F(SalesTest, TheOfferPopupsOpenAndCloseOnce) {
    LaunchAsRegular();
    MenuSalePopup::Assemble().Panel->SetActive(true);
    // Two days on from Saturday noon is Monday noon, 4 days 12 hours before the next sale.
    Play(
        "expect Ends in 1 DAYS 11:59:\nclock 172800\nexpect Starts in 4 DAYS 11:59:\ncheck\ntap CloseBttn\n"
        "absent SALE!");
    NMenuManager::Manager->DisplayDaredevilPopup(true);
    // The second Escape comes while the popup is closing and must not act on the main menu behind
    // it.
    Play("wait 1\nexpect DAREDEVIL PACK\ncheck\nkey Escape\nkey Escape\nwait 1\nassert menu = MenuMain2");
}
