/*
 * Lets the player pick a year and month of birth from two snapping lists and turns them into an
 * age. StartStep builds the rows from ShowAge and isVerticalAlone, so both must be set before it
 * runs. Row clicks, the up and down buttons and drags only change YearSelected and MonthSelected;
 * FrameStep then eases the lists towards them. The okay button stores the age through
 * StorePlayersAge, and ClosePopup leads on to the consent form.
 */
#include "services/age/AgePage.h"

#include "menus/stack/NMenuManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"
#include "services/age/PlayersAge.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr int MinYear = 1900;
constexpr int MaxYear = 2019;
/// The row for no year comes right after this one's.
constexpr int YearBeforeGap = 2003;
// 2003 + 1 - 1900 = 104: the year 2003 is row 103, the gap row 104, and 2004 row 105.
constexpr int GapRow = YearBeforeGap + 1 - MinYear;
constexpr const char* GapText = "- - - -";
constexpr std::array Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr float RowHeight = 80;
constexpr int PaddingRows = 2;
constexpr float SnapPerFrame = 0.26f;

// Both special values lie below MinYear, so they cannot collide with a real year.
bool IsYear(int selection) {
    return selection != AgePage::NothingChosen && selection != AgePage::NoYear;
}

// Years after the gap are pushed down by one: 1990 gives row 90, 2004 gives 104 + 1 = 105. Either
// special value gives the gap row.
int RowOfYear(int year) {
    return IsYear(year) ? year - MinYear + (year > YearBeforeGap ? 1 : 0) : GapRow;
}

// The reverse of RowOfYear for real years: row 105 gives 1900 + 105 - 1 = 2004. The gap row itself
// also gives 2004, so a drag always ends on a year. The clamp catches a list pulled past its ends,
// as row -2 gives 1900.
int YearOfRow(int row) {
    return std::clamp(MinYear + row - (row > GapRow ? 1 : 0), MinYear, MaxYear);
}

int NearestRow(const UiRect& list) {
    return RoundToInt(list.AnchoredPosition().y / RowHeight);
}

// Covers `share` of the remaining distance: 1 jumps straight there, while 0.26 moves a list at 0
// that is bound for 800 to 208, and to about 362 on the next call.
void MoveToRow(UiRect& list, int row, float share) {
    const Vec2 position = list.AnchoredPosition();
    list.SetAnchoredPosition({position.x, Lerp(position.y, static_cast<float>(row) * RowHeight, share)});
}

}  // namespace

AgePage& AgePage::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("AgePage");
    auto& page = layout.Root().Add<AgePage>();
    layout.Bind(page.AgePageParent, "AgePageParent");
    layout.Bind(page.errorText, "errorText");
    layout.Bind(page.m_MonthColumn, "Month");
    layout.Bind(page.Content, "Year/Content");
    layout.Bind(page.MonthContent, "Month/Content");
    page.OkayBttn = &layout.OnClick("OkayBttn", &page, &AgePage::OkayButtonPressed);
    page.BindList(layout, "Year", &AgePage::YearBttnPressed);
    page.BindList(layout, "Month", &AgePage::MonthBttnPressed);
    return page;
}

// Relies on the layout's naming: the list "Year" needs controls called "YearUp" and "YearDown".
// Both lists share one dragging flag, so a drag on either stops the snapping of both.
void AgePage::BindList(const Layout& layout, const std::string& list, void (AgePage::*step)(const std::string&)) {
    layout.OnClick(fmt::format("{}Up", list), this, std::bind_front(step, this, "up"));
    layout.OnClick(fmt::format("{}Down", list), this, std::bind_front(step, this, "down"));
    auto& view = layout.Get<ScrollView>(list);
    view.onBeginDrag.Connect(this, &AgePage::Dragging);
    view.onEndDrag.Connect(this, [this, months = list == "Month"] { EndDragging(months); });
}

void AgePage::StartStep() {
    // The extra blank row for isVerticalAlone shifts every year down by one. FrameStep adds the
    // same offset and EndDragging takes it off, so the three must stay in step.
    AddBlankRows(*Content, PaddingRows + YearRowOffset());
    const int thisYear = Clock::Now().Year();
    for (int year = MinYear; year <= MaxYear; ++year) {
        // The name keeps the year even when the label shows an age, because SelectedAge parses the
        // name. The gap row's name is no number, which is how it becomes NoYear.
        AddRow(*Content, std::to_string(year), std::to_string(ShowAge ? thisYear - year : year), &AgePage::SelectedAge);
        if (year == YearBeforeGap) AddRow(*Content, GapText, GapText, &AgePage::SelectedAge);
    }
    // Jumps to row 102, a little short of the gap; FrameStep eases the rest of the way.
    MoveToRow(*Content, GapRow - PaddingRows, 1);

    m_MonthColumn->SetActive(!ShowAge);
    if (ShowAge) return;
    AddBlankRows(*Content, PaddingRows);
    AddBlankRows(*MonthContent, PaddingRows);
    for (size_t month = 0; month < Months.size(); ++month) {
        // The names count from 0, and SelectedMonth adds the 1.
        AddRow(*MonthContent, std::to_string(month), Months[month], &AgePage::SelectedMonth);
    }
    AddBlankRows(*MonthContent, PaddingRows);
}

void AgePage::AddRow(UiRect& list, const std::string& name, const std::string& label,
                     void (AgePage::*select)(const SceneObject&)) {
    const Layout row = Layout::Piece("AgeRow", list.Object(), Json::Object({{"name", name}, {"label", label}}));
    row.OnClick("", this, [this, select, &object = row.Root()] { (this->*select)(object); });
}

void AgePage::AddBlankRows(UiRect& list, int count) {
    for (int row = 0; row < count; ++row)
        UiRect::Of(SceneObject::Create("Blank", &list.Object())).SetSize(Vec2(RowHeight));
}

int AgePage::YearRowOffset() const {
    return isVerticalAlone ? 1 : 0;
}

void AgePage::FrameStep() {
    // Only the gap row disables the button. It stays usable before any choice, so that pressing it
    // can show the error text.
    OkayBttn->interactable = YearSelected != NoYear;
    // Snapping during a drag would pull the list away from the player's finger.
    if (dragging) return;
    if (!ShowAge) MoveToRow(*MonthContent, MonthSelected - 1, SnapPerFrame);
    MoveToRow(*Content, RowOfYear(YearSelected) + YearRowOffset(), SnapPerFrame);
}

void AgePage::SelectedAge(const SceneObject& row) {
    YearSelected = Strings::ParseInt(row.name).value_or(NoYear);
}

void AgePage::SelectedMonth(const SceneObject& row) {
    MonthSelected = Strings::ParseInt(row.name).value_or(0) + 1;
}

// With no year selected, "up" enters at 2004 and "down" at 2003, the two sides of the gap.
// Otherwise it moves by one year and stops at 1900 and 2019.
void AgePage::YearBttnPressed(const std::string& direction) {
    if (direction == "up")
        YearSelected = IsYear(YearSelected) ? std::min(YearSelected + 1, MaxYear) : YearBeforeGap + 1;
    if (direction == "down") YearSelected = IsYear(YearSelected) ? std::max(YearSelected - 1, MinYear) : YearBeforeGap;
}

void AgePage::MonthBttnPressed(const std::string& direction) {
    // The comparisons count as 0 or 1, so "up" adds one and "down" takes one off; December and
    // January are the ends, without wrapping round.
    MonthSelected = std::clamp(MonthSelected + (direction == "up") - (direction == "down"), 1, 12);
}

void AgePage::EndDragging(bool months) {
    if (months) {
        MonthSelected = std::clamp(NearestRow(*MonthContent) + 1, 1, 12);
    } else {
        YearSelected = YearOfRow(NearestRow(*Content) - YearRowOffset());
    }
    dragging = false;
}

// In June 2024, a birth in May 2010 gives 14, and one in June 2010 gives 2024 - 2010 - 1 = 13.
void AgePage::OkayButtonPressed() {
    if (YearSelected == NothingChosen) return errorText->SetActive(true);
    const DateTime today = Clock::Now();
    // The month of birth counts as not yet reached.
    StorePlayersAge(today.Year() - YearSelected - (MonthSelected >= today.Month() ? 1 : 0));
    ClosePopup();
}

void AgePage::ShowPopup() {
    AgePageParent->SetActive(true);
}

// Marks the age as assigned but stores none, so StorePlayersAge has to come first, as it does in
// OkayButtonPressed.
void AgePage::ClosePopup() {
    PlayerData::AssignedAge = true;
    AgePageParent->SetActive(false);
    csVeskRun::Instance->IsInvincible = true;
    NMenuManager::Manager->DisplayConsentForm();
}
