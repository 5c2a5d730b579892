/*
 * Works out the days and hours left in the month once, when the popup starts, and rebuilds the
 * timer line from those two labels every frame.
 */
#include "rewards/events/MonthlyEventMenu.h"

#include "platform/core/Clock.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"

MonthlyEventMenu& MonthlyEventMenu::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("MonthlyEventMenu");
    auto& menu = layout.Root().Add<MonthlyEventMenu>();
    layout.Bind(menu.DaysLeft, "DaysLeft");
    layout.Bind(menu.HoursLeft, "HoursLeft");
    layout.Bind(menu.PopupTimerText, "PopupTimerText");
    for (const char* entry : {"TopEntryBttn", "BotEntryBttn"}) layout.OnClick(entry, &menu, [] {});
    layout.OnClick("CloseBttn", &menu, [&menu] { menu.Object().Destroy(); });
    return menu;
}

void MonthlyEventMenu::StartStep() {
    const DateTime now = Clock::Now();
    // The first plus 31 days always falls in the next month, and going back by its day number
    // gives this month's last day. For February 2023 that is 4 March, then 28 February; on the
    // 10th, 18 days are left.
    const DateTime nextMonth = DateTime(now.Year(), now.Month(), 1).AddDays(31);
    const int daysInMonth = nextMonth.AddDays(-nextMonth.Day()).Day();
    DaysLeft->text = std::to_string(daysInMonth - now.Day());
    HoursLeft->text = std::to_string(24 - now.Hour());
}

void MonthlyEventMenu::FrameStep() {
    PopupTimerText->text = fmt::format("{}d {}h", DaysLeft->text, HoursLeft->text);
}
