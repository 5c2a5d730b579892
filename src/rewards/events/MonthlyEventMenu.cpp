#include "rewards/events/MonthlyEventMenu.h"

#include "platform/core/Clock.h"
#include "platform/ui/Ui.h"

MonthlyEventMenu& MonthlyEventMenu::Assemble() {
    const Layout layout = Layout::Load("MonthlyEventMenu");
    auto& menu = layout.Root().Add<MonthlyEventMenu>();
    const DateTime now = Clock::Now();
    const DateTime nextMonth = DateTime(now.Year(), now.Month(), 1).AddDays(31);
    const int daysInMonth = nextMonth.AddDays(-nextMonth.Day()).Day();
    layout.Get<Text>("PopupTimerText").text = fmt::format("{}d {}h", daysInMonth - now.Day(), 24 - now.Hour());
    for (const char* entry : {"TopEntryBttn", "BotEntryBttn"}) layout.OnClick(entry, &menu, [] {});
    layout.OnClick("CloseBttn", &menu, [&menu] { menu.Object().Destroy(); });
    return menu;
}
